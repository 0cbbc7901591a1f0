/*
 * Joins two spline nodes by a cubic curve and answers queries for a sample on it, by time or by
 * distance. The curve listens to both nodes, and a change in either clears its distance table and
 * raises its own `Changed`. The table is filled again when next needed, by adding up 30 straight
 * steps. Both kinds of query share `Interpolate`, which finds the neighbouring steps and blends
 * their samples.
 */
#include "geometry/spline/CubicBezierCurve.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr std::size_t StepCount = 30;

float TimeOf(std::size_t step) { return static_cast<float>(step) / StepCount; }

}  // namespace

CubicBezierCurve::CubicBezierCurve(std::shared_ptr<SplineNode> start, std::shared_ptr<SplineNode> end) {
    // The end node is not set yet when this invalidates the curve, so `Invalidate` must not
    // compute anything from the nodes.
    ConnectStart(std::move(start));
    ConnectEnd(std::move(end));
}

void CubicBezierCurve::ConnectStart(std::shared_ptr<SplineNode> node) { Connect(n1, n1Changed, std::move(node)); }
void CubicBezierCurve::ConnectEnd(std::shared_ptr<SplineNode> node) { Connect(n2, n2Changed, std::move(node)); }

void CubicBezierCurve::Connect(std::shared_ptr<SplineNode>& end, Subscription& subscription,
                               std::shared_ptr<SplineNode> node) {
    // Stops the old node from invalidating this curve. The new node must not be null, and its
    // handler holds a plain `this`, so the subscription has to end before the curve does.
    if (end) end->Changed.Unsubscribe(subscription);
    end = std::move(node);
    subscription = end->Changed.Subscribe([this] { Invalidate(); });
    Invalidate();
}

void CubicBezierCurve::Disconnect() {
    n1->Changed.Unsubscribe(n1Changed);
    n2->Changed.Unsubscribe(n2Changed);
}

void CubicBezierCurve::Invalidate() {
    // Cleared before the event, so that a listener that samples the curve gets fresh distances.
    distances.clear();
    Changed.Raise();
}

// Mirrors the end node's handle through the node to get the incoming one: a node at 10 with its
// direction at 12 gives 8.
Vec3 CubicBezierCurve::GetInverseDirection() const { return 2.f * n2->Position() - n2->Direction(); }

Vec3 CubicBezierCurve::GetLocation(float t) const {
    const float u = 1 - t;
    return n1->Position() * (u * u * u) + n1->Direction() * (3 * u * u * t) + GetInverseDirection() * (3 * u * t * t) +
           n2->Position() * (t * t * t);
}

Vec3 CubicBezierCurve::GetTangent(float t) const {
    const float u = 1 - t;
    // The weights are a third of the true derivative's, which normalizing makes irrelevant.
    return Math::Normalize(n1->Position() * (-u * u) + n1->Direction() * (3 * u * u - 2 * u) +
                           GetInverseDirection() * (2 * t - 3 * t * t) + n2->Position() * (t * t));
}

Vec3 CubicBezierCurve::GetUp(float t) const { return Math::Lerp(n1->Up(), n2->Up(), t); }
Vec2 CubicBezierCurve::GetScale(float t) const { return Math::Lerp(n1->Scale(), n2->Scale(), t); }
float CubicBezierCurve::GetRoll(float t) const { return Math::Lerp(n1->Roll(), n2->Roll(), t); }

const std::vector<float>& CubicBezierCurve::Distances() const {
    // Empty means out of date. A filled table has 31 entries and starts with 0.
    if (!distances.empty()) return distances;
    distances.reserve(StepCount + 1);
    float length = 0;
    Vec3 previous = GetLocation(0);
    for (std::size_t step = 0; step <= StepCount; ++step) {
        const Vec3 location = GetLocation(TimeOf(step));
        length += glm::distance(previous, location);
        distances.push_back(length);
        previous = location;
    }
    return distances;
}

CurveSample CubicBezierCurve::SampleAt(std::size_t step) const {
    const float t = TimeOf(step);
    return {GetLocation(t), GetTangent(t), GetUp(t), GetScale(t), GetRoll(t), Distances()[step], t};
}

CurveSample CubicBezierCurve::GetSample(float t) const {
    if (t < 0 || t > 1) throw std::invalid_argument(fmt::format("Time must be between 0 and 1 (was {}).", t));
    return Interpolate(TimeOf, t);
}

CurveSample CubicBezierCurve::GetSampleAtDistance(float d) const {
    if (d < 0 || d > Length()) {
        throw std::invalid_argument(fmt::format(
            "Distance must be positive and less than curve length. Length = {}, given distance was {}", Length(), d));
    }
    return Interpolate([this](std::size_t step) { return Distances()[step]; }, d);
}

template <class Key>
CurveSample CubicBezierCurve::Interpolate(Key key, float value) const {
    // The first step whose key reaches the value.
    std::size_t next = 0;
    // Bisection. A NaN passes the callers' range checks but fails each comparison here, so it ends
    // at 31 and throws below.
    for (std::size_t beyond = StepCount + 1; next < beyond;) {
        const std::size_t middle = (next + beyond) / 2;
        if (key(middle) >= value) {
            beyond = middle;
        } else {
            next = middle + 1;
        }
    }
    if (next > StepCount) throw std::runtime_error("Can't find curve samples.");
    if (next == 0) return SampleAt(next);
    // The key before `next` is below the value, so the interval has a width even where distances
    // repeat. A time of 0.05 lies halfway between steps 1 and 2.
    return CurveSample::Lerp(SampleAt(next - 1), SampleAt(next), Math::InverseLerp(key(next - 1), key(next), value));
}
