#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace Physics::Backend {

/// The few vertices of each mesh that its hull needs. Copies of an arm share their meshes, and so this work.
class HullCache {
public:
    const std::vector<Vec3>& PointsOf(Ref<Mesh> mesh);

private:
    struct Entry {
        Ref<Mesh> mesh;
        std::uint32_t version = 0;
        std::vector<Vec3> points;
    };

    void ForgetDestroyed();

    std::unordered_map<std::uint64_t, Entry> entries;
    std::size_t nextSweepAt = 0;
};

}  // namespace Physics::Backend
