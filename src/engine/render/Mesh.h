#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/MemoryUse.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

/// Triangles, clockwise when seen from the front. Renderers and colliders share a mesh, and go empty if it is
/// destroyed.
class Mesh : public Asset {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;  ///< one for each vertex
    std::vector<Vec2> uvs;      ///< one for each vertex, or none
    std::vector<Pixel>
        colors;  ///< one for each vertex, or none: a quarter of the memory of `Color`, and all a screen shows
    std::vector<std::uint32_t> triangles;

    /// Call after changing the lists: it measures the bounds, counts their memory and tells whoever has cached the old
    /// shape.
    void Commit();
    void RecalculateNormals();
    void Clear();

    const Bounds& LocalBounds() const { return bounds; }
    /// Changes with every `Commit`.
    std::uint32_t Version() const { return version; }

private:
    Bounds bounds;
    std::uint32_t version = 0;
    MemoryUse::Share held{MemoryUse::Owner::Meshes};
};
