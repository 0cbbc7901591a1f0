/*
 * Chooses a recorded arm shape that suits the ground and writes it into a spline for tiling. Init
 * turns the feature into allowed types, PickRandomArm draws a shape, and DrawSpline varies its
 * points before the mesh is built. The list of unused indices belongs to the caller and shrinks
 * with each draw from it, so passing the same list again avoids repeats while suitable entries
 * last.
 */
#include "race/arms/ArmShape.h"

#include <numeric>

#include "engine/core/Random.h"
#include "geometry/drawing/StrokeSpline.h"
#include "geometry/mesh/MeshAlongSpline.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/mesh/PrefabAlongSpline.h"
#include "geometry/spline/SplineSmoother.h"

namespace {

// The order matters: tunnels and climbing features win over `canGoFast`, so a WALL gives CLIMB
// alone even then.
std::vector<ARM_TYPE> TypesFor(const std::string& feature, bool canGoFast) {
    using enum ARM_TYPE;
    if (feature == "TUNNEL") return {CRAWL};
    if (feature == "MOUNTAIN" || feature == "WALL" || feature == "STAIR") return {CLIMB};
    if (canGoFast) return {NORMAL, CLIMB, FAST};
    if (feature == "OBSTACLE" || feature == "SLOPE" || feature == "DOTTED" || feature == "WATER")
        return {NORMAL, CLIMB};
    return {NORMAL, CLIMB, CRAWL};
}

bool TossCoin() { return Random::Range(0, 2) == 0; }

}  // namespace

void ArmShape::Init(const std::optional<std::string>& portionFeature, std::vector<int>* indexList, bool canGoFast) {
    meshAlongSpline->castShadows = castShadows;
    meshAlongSpline->receiveShadows = receiveShadows;
    if (!portionFeature || !indexList) return meshAlongSpline->FastInit(false);

    if (const ArmShapeList* shape = PickRandomArm(TypesFor(*portionFeature, canGoFast), *indexList)) {
        // The smoothing is set before DrawSpline, because that call ends by building the mesh.
        splineSmoother->curvature = shape->smoothing;
        DrawSpline(shape->vector3List, *spline, *meshAlongSpline, shape->armType == ARM_TYPE::CLIMB);
    }
}

const ArmShapeList* ArmShape::PickRandomArm(const std::vector<ARM_TYPE>& armTypes, std::vector<int>& indexList) const {
    const std::vector<ArmShapeList>& shapes = ArmList->armShapeList;
    std::vector<int> everyIndex(shapes.size());
    std::iota(everyIndex.begin(), everyIndex.end(), 0);

    const ArmShapeList* candidate = nullptr;
    // The caller's bag is tried first, then a full local one. A draw is removed even when its type
    // is wrong, so both loops end. With no match the last draw is returned, or null if both bags
    // were empty.
    for (std::vector<int>* bag : {&indexList, &everyIndex}) {
        while (!bag->empty()) {
            const auto drawn = bag->begin() + Random::Range(0, static_cast<int>(bag->size()));
            candidate = &shapes.at(static_cast<std::size_t>(*drawn));
            bag->erase(drawn);
            if (std::ranges::count(armTypes, candidate->armType) > 0) return candidate;
        }
    }
    return candidate;
}

void ArmShape::DrawSpline(const std::vector<Vec3>& wayPoints, Spline& tmpSpline, MeshAlongSplineV2& tmpMeshAlongSpline,
                          bool dontRevert) {
    Vec2 mirror(1);
    bool swapAxes = false;
    if (randomOrientation) {
        if (TossCoin()) mirror.x = -1;
        // Mirroring both ways is a half turn, which leaves a hook curving as it did.
        if (dontRevert) {
            mirror.y = mirror.x;
        } else {
            if (TossCoin()) mirror.y = -1;
            swapAxes = TossCoin();
        }
    }

    // Taking the absolute value keeps the range below in order for a negative ratio.
    const float jitter = std::abs(splineDeformRatio);
    std::vector<Vec3> points;
    for (const Vec3& wayPoint : wayPoints) {
        Vec3 point = Owner().ToLocal(wayPoint);
        if (swapAxes) std::swap(point.x, point.y);
        // After a swap, x holds the old y and so takes the mirror meant for y. Without jitter, (3,
        // 1) under a mirror of (-1, 1) becomes (1, -3).
        point.x = (point.x + Random::Range(-jitter, jitter)) * (swapAxes ? mirror.y : mirror.x);
        point.y = (point.y + Random::Range(-jitter, jitter)) * (swapAxes ? mirror.x : mirror.y);
        points.push_back(point);
    }
    WriteStroke(tmpSpline, points, meshNormalShift);
    tmpMeshAlongSpline.FastInit(false);
}

void ArmShape::Clear() {
    const auto clear = [](const auto& tilers) {
        for (const auto& tiler : tilers) {
            tiler->DestroyObjects(0);
            tiler->DestroyParentSpline();
        }
    };
    clear(Owner().GetAllInChildren<MeshAlongSplineV2>());
    clear(Owner().GetAllInChildren<MeshAlongSpline>());
    for (const auto& sower : Owner().GetAllInChildren<PrefabAlongSpline>()) sower->DestroyAll();
}
