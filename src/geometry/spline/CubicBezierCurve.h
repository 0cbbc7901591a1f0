#pragma once

#include <memory>
#include <vector>

#include "geometry/spline/CurveSample.h"
#include "geometry/spline/SplineNode.h"

/// The stretch of a spline between two nodes.
///
/// A stroke moves every node three times before anyone asks for a length, so the samples are taken on first use. Only
/// their distances are kept: the rest of a sample is worked out again from its time, to the same bits, and a course
/// has a thousand curves.
class CubicBezierCurve {
public:
    CubicBezierCurve(std::shared_ptr<SplineNode> start, std::shared_ptr<SplineNode> end);
    CubicBezierCurve(const CubicBezierCurve&) = delete;
    ~CubicBezierCurve() { Disconnect(); }

    void ConnectStart(std::shared_ptr<SplineNode> node);
    void ConnectEnd(std::shared_ptr<SplineNode> node);
    /// Stops following its nodes.
    void Disconnect();

    /// The end node's control point, mirrored through that node.
    Vec3 GetInverseDirection() const;
    Vec3 GetLocation(float t) const;
    Vec3 GetTangent(float t) const;
    Vec3 GetUp(float t) const;
    Vec2 GetScale(float t) const;
    float GetRoll(float t) const;

    float Length() const { return Distances().back(); }
    /// Both throw outside the curve.
    CurveSample GetSample(float t) const;
    CurveSample GetSampleAtDistance(float d) const;

    Event<> Changed;

private:
    void Connect(std::shared_ptr<SplineNode>& end, Subscription& subscription, std::shared_ptr<SplineNode> node);
    void Invalidate();
    const std::vector<float>& Distances() const;
    CurveSample SampleAt(std::size_t step) const;
    /// Between the two samples whose `key` encloses `value`.
    template <class Key>
    CurveSample Interpolate(Key key, float value) const;

    std::shared_ptr<SplineNode> n1, n2;
    Subscription n1Changed{}, n2Changed{};
    mutable std::vector<float> distances;  ///< of each sample from the start; empty while out of date
};
