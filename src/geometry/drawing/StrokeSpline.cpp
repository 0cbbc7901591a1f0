/*
 * Fits an existing spline to a stroke by trimming surplus nodes, moving the rest and adding what
 * is missing, then smoothing.
 */
#include "geometry/drawing/StrokeSpline.h"

#include "engine/scene/Object.h"
#include "geometry/spline/SplineSmoother.h"

void WriteStroke(Spline& spline, const std::vector<Vec3>& points, float lift) {
    // With five nodes and three points the last two nodes go; the trim never leaves fewer than
    // two.
    const int count = static_cast<int>(points.size());
    while (spline.NodeCount() > std::max(count, 2)) spline.RemoveNode(spline.Node(spline.NodeCount() - 1));

    int index = 0;
    for (const Vec3& point : points) {
        const Vec3 position(point.x, point.z + lift, point.y);
        SplineNode& node = index < spline.NodeCount() ? spline.Node(index) : spline.AddNode({position, position});
        node.SetPosition(position);
        node.SetUp(Math::Up);
        ++index;
    }
    spline.Owner().SetLocalEuler({-90, 0, 0});
    spline.Owner().Get<SplineSmoother>()->SmoothAll();
}
