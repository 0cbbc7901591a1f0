#include "engine/physics/backend/HullCache.h"

#include <algorithm>
#include <tuple>

namespace Physics::Backend {
namespace {

/// Enough for a bent tile with rounded edges, whose top must meet the next tile's exactly.
constexpr std::size_t MostPointsKeptWhole = 64;

void RemoveDuplicates(std::vector<Vec3>& points) {
    std::ranges::sort(points, {}, [](Vec3 p) { return std::tuple(p.x, p.y, p.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

/// The outermost point in each of 98 directions, which are spread to suit a long or flat shape.
std::vector<Vec3> Extremes(const std::vector<Vec3>& points, Vec3 extents) {
    const Vec3 spread = 1.f / glm::max(extents, Vec3(1e-4f));
    std::vector<Vec3> extremes;
    // Half the cells of a 5 x 5 x 5 grid; the other half are their opposites.
    for (int cell = 0; cell < 125 / 2; ++cell) {
        const glm::ivec3 offset = glm::ivec3(cell % 5, cell / 5 % 5, cell / 25) - 2;
        if (!glm::any(glm::equal(glm::abs(offset), glm::ivec3(2)))) continue;
        const Vec3 direction = Vec3(offset) * spread;
        const auto ends = std::ranges::minmax(points, {}, [&](Vec3 p) { return glm::dot(p, direction); });
        extremes.insert(extremes.end(), {ends.min, ends.max});
    }
    RemoveDuplicates(extremes);
    return extremes;
}

std::vector<Vec3> Reduce(const Mesh& mesh) {
    std::vector<Vec3> points = mesh.vertices;
    std::erase_if(points, [](Vec3 p) { return !Math::IsFinite(p); });
    RemoveDuplicates(points);
    return points.size() <= MostPointsKeptWhole ? points : Extremes(points, mesh.LocalBounds().extents);
}

}  // namespace

const std::vector<Vec3>& HullCache::PointsOf(Ref<Mesh> mesh) {
    if (entries.size() >= nextSweepAt) ForgetDestroyed();
    Entry& entry = entries[mesh.Key()];
    if (!entry.mesh || entry.version != mesh->Version()) entry = {mesh, mesh->Version(), Reduce(*mesh)};
    return entry.points;
}

void HullCache::ForgetDestroyed() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second.mesh; });
    nextSweepAt = 2 * entries.size() + 64;
}

}  // namespace Physics::Backend
