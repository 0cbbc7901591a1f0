/*
 * Works out what a tile takes from its template: its length, its prepared mesh, its collider's
 * label and the placing of its wrapper. `TileLength` and `TileSource` use the same rotation and
 * scale, but only the mesh and the wrapper take in `stretchRatio`.
 */
#include "geometry/mesh/Tiler.h"

#include <bit>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float ShortestTile = 0.05f;
}

int Tiler::ToLayer(LayerMask mask) {
    // The highest set bit decides: a mask of binary 1010 has a bit width of 4, which gives layer
    // 3.
    return mask <= 0 ? Layer::Count - 1 : static_cast<int>(std::bit_width(static_cast<unsigned>(mask))) - 1;
}

void Tiler::DestroyParentSpline() { Destroy(std::exchange(parentSpline, nullptr)); }

Ref<Mesh> Tiler::MeshOf(const Object& prefab) { return prefab.GetInChildren<MeshRenderer>(Search::All)->mesh; }

Ref<Material> Tiler::MaterialOf(const Object& prefab) { return prefab.GetInChildren<Renderer>(Search::All)->material; }

Ref<PhysicsMaterial> Tiler::PhysicMaterialFor(const Object& prefab) const {
    const Ref<Collider> collider = prefab.GetInChildren<Collider>(Search::All);
    return collider && collider->material ? collider->material : physicMaterial;
}

float Tiler::TileLength(const Object& prefab) const {
    // A quarter turn about y points this along z, so the mesh's z size counts as its length.
    const Vec3 orientation = prefab.LocalRotation() * Math::Euler(rotation) * Math::Right;
    const float size = glm::dot(MeshOf(prefab)->LocalBounds().Size(), glm::abs(orientation));
    return std::max(ShortestTile, meshShift + size * scale.x * prefab.LocalScale().x);
}

SourceMesh Tiler::TileSource(const Object& prefab) const {
    return SourceMesh::Build(MeshOf(prefab))
        .Rotate(prefab.LocalRotation() * Math::Euler(rotation))
        .Scale(Vec3(stretchRatio, 1, 1) * scale * prefab.LocalScale());
}

void Tiler::LabelCollider(Object& holder) const {
    holder.SetLayer(ToLayer(layerForColliders));
    holder.tag = meshShift > 0 ? tagIfMeshShiftPositive : tagForCollider;
}

void Tiler::PlaceWrapper(Object& wrapper, Vec3 centre) const {
    const Quat turn = Owner().Rotation();
    wrapper.SetLocalPosition(centre);
    // Undoes the owner's turn.
    wrapper.SetLocalRotation(glm::inverse(turn));
    wrapper.SetLocalScale(glm::abs(turn * (Vec3(stretchRatio, 1, 1) * scale)));
}
