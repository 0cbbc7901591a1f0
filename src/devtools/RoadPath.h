#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

class LineRenderer;

namespace Sastrel {

/// A road of one of the studio's other games.
class Road : public Component {
public:
    Ref<LineRenderer> line;
    Vec3 direction, startPosition, endPosition;
    float roadLength = 0;
    float roadPourcentCompletedByPlayer = 0;

    virtual void INIT() {}
};

/// A control point, with the samples of the stretch that begins at it.
class RoadPathPoint : public Component {
public:
    std::vector<Vec3> segmentsPositions;
    std::vector<float> segmentsLength;
    float splinePortionLength = 0;
};

struct LineSegmentPoint {
    Vec3 pos;
    float distance = 0;
};

/// A Catmull-Rom road through the `RoadPathPoint`s below it. With fewer than two, or no precision, it has no length.
class RoadPath : public Road {
public:
    int pathPrecision = 10;  ///< pieces to a stretch

    static float CatmullInterpolate(float p0, float p1, float p2, float p3, float t);

    void INIT() override;
    Vec3 PointAt(float distance) const;
    /// Shows the road between two distances, with a point every `step`.
    void UpdateLine(float start, float end, float step);

private:
    void OnWake() override { INIT(); }

    Vec3 Evaluate(std::size_t stretch, float t) const;
    void Measure(std::size_t stretch);
    void SampleLine(float step);

    std::vector<Ref<RoadPathPoint>> roadPathPointList;
    std::vector<LineSegmentPoint> lineSegmentPoints;
    float linerendererPrecision = 0;
};

}  // namespace Sastrel
