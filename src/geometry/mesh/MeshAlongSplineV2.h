#pragma once

#include <vector>

#include "geometry/mesh/Tiler.h"

class MeshBender;
class SplineColliderContainer;

/// The order of the templates along the spline. `STARTEND` opens with the first, fills with the second, and closes
/// with the last.
enum class PREFAB_MODE { ORDER, YOYO, RANDOM, STARTEND };

/// A look for a row of tiles. The arm upgrades' skins derive from it.
struct TileSkin {
    std::vector<Ref<Object>> armsGameObjects;
    PREFAB_MODE prefabOrder = PREFAB_MODE::ORDER;
    std::vector<Ref<Material>> armsMaterials;
    std::vector<Color> armsColors;  ///< none, or one for each material
    Vec3 armScale{1};
};

/// Turns a spline into solid geometry: a row of bent tiles, each with a collider of its own. Arms and ground are both
/// made this way.
///
/// A tile is a child with a `MeshRenderer` and a `MeshBender`; its collider is on a child of that.
class MeshAlongSplineV2 : public Tiler {
public:
    std::vector<Ref<Object>> meshPrefab;  ///< each has a `MeshRenderer` whose mesh runs along x
    PREFAB_MODE prefabMode = PREFAB_MODE::ORDER;
    bool convexColliders = false;
    bool isTrigger = false;
    bool castShadows = false;
    bool receiveShadows = true;
    bool copyLayerFromPrefab = false;
    bool updateSpline = false;
    float posPrecision = 0.5f;  ///< the grids of `ApplyGrid`
    float dirPrecision = 0.05f;
    Ref<MeshBender> meshBenderPrefab;
    Ref<SplineColliderContainer> meshColliderPrefab;

    // One entry for each tile. A tile that was cut off leaves empty entries.
    std::vector<int> prefabIndex;
    std::vector<Ref<MeshBender>> meshBender;
    std::vector<Ref<Mesh>> sharedMeshes;
    std::vector<Ref<SplineColliderContainer>> meshCollider;
    std::vector<Ref<Object>> prefabsOverMesh;

    /// Lays the whole row anew. The tiles take their shape on their next frame, and the colliders just after.
    void FastInit(bool updateColliders, Ref<MeshBender> benderTemplate = nullptr,
                  Ref<SplineColliderContainer> colliderTemplate = nullptr);
    void UpdateMeshPrefab();
    void CheckSplineLengthChange();
    void UpdateMeshes();
    void UpdateColliders();

    /// Keeps the first `index` tiles.
    void DestroyObjects(int index);
    /// Cuts off the tile whose collider is on `colliderObject`.
    void DestroySharedMeshAndCollider(Ref<Object> colliderObject);

    /// Takes the other's spline and settings, but for the shadows, and rebuilds.
    void CopySplineAndMesh(const MeshAlongSplineV2& other, bool colliderUpdate);
    /// Changes the skin's templates themselves; the next build shows it.
    void UpdateSkin(const TileSkin& skin);
    /// Flattens the spline and snaps it to the grids.
    void ApplyGrid();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ChooseTemplates(float splineLength);
    void LayTile(std::size_t tile, const SourceMesh& source, float start);
    void AttachCollider(std::size_t tile);
    void Wrap(std::size_t tile, Vec3 centre);
    Routine UpdateCollidersNextFrame();

    std::vector<float> lengths;  ///< one for each template
    RoutineHandle colliderRoutine;
};
