/*
 * Works out a node's control point again whenever that node changes, and those of all nodes on
 * enabling or on SmoothAll(). It listens to each node and also to the list, so that nodes added
 * later are followed and removed ones let go.
 */
#include "geometry/spline/SplineSmoother.h"

#include "engine/scene/Object.h"

Ref<Spline> SplineSmoother::Spline() {
    if (!spline) spline = Owner().Get<::Spline>();
    return spline;
}

void SplineSmoother::OnEnable() {
    if (!Spline()) return;
    spline->NodeListChanged.Subscribe(this, &SplineSmoother::OnNodeListChanged);
    for (int i = 0; i < spline->NodeCount(); ++i) spline->Node(i).Changed.Subscribe(this, &SplineSmoother::SmoothNode);
    SmoothAll();
}

void SplineSmoother::OnDisable() {
    if (!spline) return;
    spline->NodeListChanged.UnsubscribeAll(this);
    for (int i = 0; i < spline->NodeCount(); ++i) spline->Node(i).Changed.UnsubscribeAll(this);
}

void SplineSmoother::OnNodeListChanged(::Spline&, const ::Spline::NodeListChange& change) {
    for (SplineNode* node : change.newItems) node->Changed.Subscribe(this, &SplineSmoother::SmoothNode);
    for (SplineNode* node : change.removedItems) node->Changed.UnsubscribeAll(this);
}

void SplineSmoother::SmoothAll() {
    if (!Spline()) return;
    for (int i = 0; i < spline->NodeCount(); ++i) SmoothNodeAt(i);
}

void SplineSmoother::SmoothNode(SplineNode& node) {
    if (const int index = Spline() ? spline->IndexOf(node) : -1; index >= 0) SmoothNodeAt(index);
}

void SplineSmoother::SmoothNodeAt(int index) {
    SplineNode& node = spline->Node(index);
    const Vec3 position = node.Position();
    // At either end of the spline the index is clamped to the node itself, so that difference is
    // zero and the mean is half the distance to the one neighbour.
    const Vec3 fromPrevious = position - spline->Node(std::max(index - 1, 0)).Position();
    const Vec3 fromNext = position - spline->Node(std::min(index + 1, spline->NodeCount() - 1)).Position();
    // For nodes at x = 0, 4 and 10, the middle one heads along +x with a mean distance of 5. A
    // curvature of 0.3 puts its control point 1.5 further on, at 5.5.
    const Vec3 heading = Math::Normalize(Math::Normalize(fromPrevious) - Math::Normalize(fromNext));
    const float meanDistance = (glm::length(fromPrevious) + glm::length(fromNext)) * 0.5f;
    const Vec3 direction = position + heading * meanDistance * curvature;
    // Setting it brings us back here, and only an equal value ends that. NaN never is.
    if (Math::IsFinite(direction)) node.SetDirection(direction);
}
