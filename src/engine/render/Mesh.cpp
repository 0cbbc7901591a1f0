/*
 * Keeps what is derived from a mesh's lists in step with them: bounds, memory count and version.
 * The lists are public and can be edited freely, but nothing derived follows until `Commit`.
 */
#include "engine/render/Mesh.h"

namespace {

template <typename T>
std::int64_t BytesOf(const std::vector<T>& list) {
    // Counts capacity, not size, so a cleared list still counts the memory it keeps.
    return static_cast<std::int64_t>(list.capacity() * sizeof(T));
}

}  // namespace

void Mesh::Commit() {
    ++version;
    Vec3 min = vertices.empty() ? Vec3(0) : vertices.front();
    Vec3 max = min;
    for (const Vec3& vertex : vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    bounds = Bounds::FromMinMax(min, max);
    held.Set(BytesOf(vertices) + BytesOf(normals) + BytesOf(uvs) + BytesOf(colors) + BytesOf(triangles));
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The cross product is as long as twice the triangle's area, so large triangles sway a
        // shared corner more.
        const Vec3 weighted = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const std::uint32_t corner : {a, b, c}) normals[corner] += weighted;
    }
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? Math::Up : glm::normalize(normal);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    Commit();
}
