#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"
#include "geometry/mesh/SourceMesh.h"

class Material;
class PhysicsMaterial;
class Spline;

/// What both kinds of tiler share: how a template becomes a tile, and how its collider is labelled.
class Tiler : public Component {
public:
    Ref<Spline> spline;      ///< this object's, when none is given
    Ref<Material> material;  ///< overrides the templates' own
    float meshShift = 0;     ///< added to each tile's length: below 0 they overlap, above 0 they leave gaps
    Vec3 rotation;           ///< of every template's mesh
    Vec3 scale{1};
    bool stretchMeshes = false;  ///< so that the tiles cover the whole spline

    LayerMask layerForColliders = 0;
    std::string tagForCollider = "Untagged";
    std::string tagIfMeshShiftPositive = "Untagged";
    Ref<PhysicsMaterial> physicMaterial;  ///< for templates whose collider has none

    Ref<Object> prefabToAddOverMesh;  ///< a wrapper made round every tile
    Ref<Object> parentSpline;         ///< goes when the tiler does
    bool isInit = false;

    /// The highest layer in the mask; 31 for a mask of 0 or less.
    static int ToLayer(LayerMask mask);
    void DestroyParentSpline();

protected:
    static Ref<Mesh> MeshOf(const Object& prefab);
    static Ref<Material> MaterialOf(const Object& prefab);
    Ref<PhysicsMaterial> PhysicMaterialFor(const Object& prefab) const;
    /// Never below 0.05, so that a row always ends.
    float TileLength(const Object& prefab) const;
    SourceMesh TileSource(const Object& prefab) const;
    void LabelCollider(Object& holder) const;
    /// Aligns the wrapper with the world, round the tile whose middle is at `centre`.
    void PlaceWrapper(Object& wrapper, Vec3 centre) const;

    float stretchRatio = 1;
};
