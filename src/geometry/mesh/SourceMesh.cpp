/*
 * Bakes a mesh's rotated, scaled and moved geometry on first use, with the sorted distinct x
 * positions of its vertices.
 */
#include "geometry/mesh/SourceMesh.h"

#include "geometry/mesh/MeshUtility.h"

const SourceMesh::Data& SourceMesh::Built() const {
    const ::Mesh& original = *mesh;
    if (std::exchange(data->built, true)) return *data;

    // An odd number of negative axes mirrors the mesh and flips its winding: (-1, 1, 1) needs
    // reversed triangles, (-1, -1, 1) does not.
    const bool mirrored = ((scale.x < 0) != (scale.y < 0)) != (scale.z < 0);
    data->triangles = mirrored ? MeshUtility::GetReversedTriangles(original) : original.triangles;

    const glm::mat3 turn = glm::mat3_cast(rotation);
    std::vector<float>& rings = data->rings;
    for (std::size_t i = 0; i < original.vertices.size(); ++i) {
        const Vec3 position = turn * original.vertices[i] * scale + translation;
        data->vertices.push_back({position, turn * original.normals.at(i) * scale});
        rings.push_back(position.x);
    }
    if (rings.empty()) return *data;

    std::ranges::sort(rings);
    rings.erase(std::unique(rings.begin(), rings.end()), rings.end());
    for (const MeshVertex& vertex : data->vertices) {
        // Finds an exact match, since each x came from this list. It must run before `minX` is
        // subtracted from the rings.
        const auto ring = std::ranges::lower_bound(rings, vertex.position.x);
        data->ringOfVertex.push_back(static_cast<std::uint32_t>(ring - rings.begin()));
    }
    data->minX = rings.front();
    data->length = rings.back() - rings.front();
    for (float& ring : rings) ring -= data->minX;
    return *data;
}
