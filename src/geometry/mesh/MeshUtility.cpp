/*
 * Holds small helpers that overwrite a mesh's data in place, flip its triangles, and copy or clear
 * scene objects.
 */
#include "geometry/mesh/MeshUtility.h"

namespace {

template <class T>
void Assign(std::vector<T>& target, std::optional<std::vector<T>>& given, const std::vector<T>& fallback) {
    if (given) {
        target = std::move(*given);
    } else {
        target = fallback;
    }
}

}  // namespace

// Lists given in `changes` are moved into the target, and the others are copied from `source`. The
// commit follows once all five are in place.
void MeshUtility::Update(Ref<Mesh> target, const Mesh& source, Changes changes) {
    if (!target) return;
    Assign(target->vertices, changes.vertices, source.vertices);
    Assign(target->normals, changes.normals, source.normals);
    Assign(target->uvs, changes.uvs, source.uvs);
    Assign(target->colors, changes.colors, source.colors);
    Assign(target->triangles, changes.triangles, source.triangles);
    target->Commit();
}

std::vector<std::uint32_t> MeshUtility::GetReversedTriangles(const Mesh& mesh) {
    std::vector<std::uint32_t> triangles = mesh.triangles;
    // Swapping two corners turns a triangle's winding, so (0, 1, 2) becomes (1, 0, 2). An
    // incomplete group at the end stays as it is.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
    return triangles;
}

Ref<Object> UOUtility::Instantiate(Ref<Object> original, Ref<Object> parent) {
    const Ref<Object> copy = ::Instantiate(original, parent);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(Quat());
    copy->SetLocalScale(Vec3(1));
    return copy;
}

void UOUtility::DestroyChildren(Ref<Object> object) {
    for (const Ref<Object>& child : object->Children()) Destroy(child);
}
