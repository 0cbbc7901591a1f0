#pragma once

#include "geometry/spline/Spline.h"

/// Places each node's control point from its neighbours, so that the spline has no corners.
class SplineSmoother : public Component {
public:
    Ref<::Spline> spline;
    float curvature = 0.3f;

    /// The given spline, or else this object's.
    Ref<::Spline> Spline();
    void SmoothAll();
    void SmoothNode(SplineNode& node);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeListChanged(::Spline& sender, const ::Spline::NodeListChange& change);
    void SmoothNodeAt(int index);
};
