/*
 * Turns the control points below an object into a smooth road that can be asked for a point at a
 * distance and drawn as a line. INIT collects the points and measures each stretch between
 * neighbours; PointAt uses those lengths to find the stretch and evaluates the curve there.
 * UpdateLine draws from samples that are kept until the step changes. The lengths date from INIT,
 * while the curve reads the points' present positions.
 */
#include "devtools/RoadPath.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace Sastrel {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the way between.
float RoadPath::CatmullInterpolate(float p0, float p1, float p2, float p3, float t) {
    return p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
}

void RoadPath::INIT() {
    if (!roadPathPointList.empty()) return;
    roadPathPointList = Owner().GetAllInChildren<RoadPathPoint>();
    // Clearing the list lets a later INIT try again, since a filled list makes it return at once.
    if (roadPathPointList.size() < 2 || pathPrecision < 1) return roadPathPointList.clear();

    startPosition = roadPathPointList.front()->Owner().Position();
    endPosition = roadPathPointList.back()->Owner().Position();
    roadLength = 0;
    for (std::size_t stretch = 0; stretch + 1 < roadPathPointList.size(); ++stretch) Measure(stretch);
}

Vec3 RoadPath::Evaluate(std::size_t stretch, float t) const {
    const auto point = [this](std::size_t index) { return roadPathPointList[index]->Owner().Position(); };
    const Vec3 p1 = point(stretch), p2 = point(stretch + 1);
    // The first and last stretches lack an outer neighbour, so one is mirrored: points at 0 and 10
    // get a p0 of -10.
    const Vec3 p0 = stretch > 0 ? point(stretch - 1) : 2.f * p1 - p2;
    const Vec3 p3 = stretch + 2 < roadPathPointList.size() ? point(stretch + 2) : 2.f * p2 - p1;
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) result[axis] = CatmullInterpolate(p0[axis], p1[axis], p2[axis], p3[axis], t);
    return result;
}

void RoadPath::Measure(std::size_t stretch) {
    RoadPathPoint& point = *roadPathPointList[stretch];
    point.segmentsPositions = {Evaluate(stretch, 0)};
    point.segmentsLength.clear();
    point.splinePortionLength = 0;
    for (int k = 1; k <= pathPrecision; ++k) {
        const Vec3 sample = Evaluate(stretch, static_cast<float>(k) / static_cast<float>(pathPrecision));
        point.splinePortionLength +=
            point.segmentsLength.emplace_back(glm::distance(point.segmentsPositions.back(), sample));
        point.segmentsPositions.push_back(sample);
    }
    roadLength += point.splinePortionLength;
}

Vec3 RoadPath::PointAt(float distance) const {
    if (distance < 0) return startPosition;
    for (std::size_t stretch = 0; stretch + 1 < roadPathPointList.size(); ++stretch) {
        const float length = roadPathPointList[stretch]->splinePortionLength;
        // With stretches of 10 and 20, a distance of 15 becomes 5 into the second, so t = 0.25. A
        // stretch of no length is passed over and never divides.
        if (distance < length) return Evaluate(stretch, distance / length);
        distance -= length;
    }
    return endPosition;
}

void RoadPath::SampleLine(float step) {
    linerendererPrecision = step;
    lineSegmentPoints.clear();
    for (int k = 0; static_cast<float>(k) * step < roadLength; ++k) {
        const float distance = static_cast<float>(k) * step;
        lineSegmentPoints.push_back({PointAt(distance), distance});
    }
    // The end is added apart because the steps seldom land on it: a length of 10 in steps of 4
    // gives 0, 4, 8 and then 10.
    if (roadLength > 0) lineSegmentPoints.push_back({endPosition, roadLength});
}

void RoadPath::UpdateLine(float start, float end, float step) {
    // Written as a negation so that a NaN step is turned away too.
    if (!(step > 0) || !line) return;
    if (step != linerendererPrecision) SampleLine(step);

    std::vector<Vec3> points{PointAt(start)};
    for (const LineSegmentPoint& sample : lineSegmentPoints) {
        if (sample.distance > start && sample.distance < end) points.push_back(sample.pos);
    }
    if (line->material) line->OwnMaterial()->textureScale = Vec2(2 * points.size(), 1);
    line->Owner().SetActive(points.size() > 1);
    if (points.size() > 1) line->positions = std::move(points);
}

}  // namespace Sastrel
