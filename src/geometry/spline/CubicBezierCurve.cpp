#include "geometry/spline/CubicBezierCurve.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {
constexpr int StepCount = 30;
}

CubicBezierCurve::CubicBezierCurve(std::shared_ptr<SplineNode> start, std::shared_ptr<SplineNode> end) {
    ConnectStart(std::move(start));
    ConnectEnd(std::move(end));
}

void CubicBezierCurve::ConnectStart(std::shared_ptr<SplineNode> node) { Connect(n1, n1Changed, std::move(node)); }
void CubicBezierCurve::ConnectEnd(std::shared_ptr<SplineNode> node) { Connect(n2, n2Changed, std::move(node)); }

void CubicBezierCurve::Connect(std::shared_ptr<SplineNode>& end, Subscription& subscription,
                               std::shared_ptr<SplineNode> node) {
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
    samples.clear();
    Changed.Raise();
}

Vec3 CubicBezierCurve::GetInverseDirection() const { return 2.f * n2->Position() - n2->Direction(); }

Vec3 CubicBezierCurve::GetLocation(float t) const {
    const float u = 1 - t;
    return n1->Position() * (u * u * u) + n1->Direction() * (3 * u * u * t) + GetInverseDirection() * (3 * u * t * t) +
           n2->Position() * (t * t * t);
}

Vec3 CubicBezierCurve::GetTangent(float t) const {
    const float u = 1 - t;
    return Math::Normalize(n1->Position() * (-u * u) + n1->Direction() * (3 * u * u - 2 * u) +
                           GetInverseDirection() * (2 * t - 3 * t * t) + n2->Position() * (t * t));
}

Vec3 CubicBezierCurve::GetUp(float t) const { return Math::Lerp(n1->Up(), n2->Up(), t); }
Vec2 CubicBezierCurve::GetScale(float t) const { return Math::Lerp(n1->Scale(), n2->Scale(), t); }
float CubicBezierCurve::GetRoll(float t) const { return Math::Lerp(n1->Roll(), n2->Roll(), t); }

const std::vector<CurveSample>& CubicBezierCurve::Samples() const {
    if (!samples.empty()) return samples;
    samples.reserve(StepCount + 1);
    float length = 0;
    Vec3 previous = GetLocation(0);
    for (int step = 0; step <= StepCount; ++step) {
        const float t = static_cast<float>(step) / StepCount;
        const Vec3 location = GetLocation(t);
        length += glm::distance(previous, location);
        samples.push_back({location, GetTangent(t), GetUp(t), GetScale(t), GetRoll(t), length, t});
        previous = location;
    }
    return samples;
}

CurveSample CubicBezierCurve::GetSample(float t) const {
    if (t < 0 || t > 1) throw std::invalid_argument(fmt::format("Time must be between 0 and 1 (was {}).", t));
    return Interpolate(&CurveSample::timeInCurve, t);
}

CurveSample CubicBezierCurve::GetSampleAtDistance(float d) const {
    if (d < 0 || d > Length()) {
        throw std::invalid_argument(fmt::format(
            "Distance must be positive and less than curve length. Length = {}, given distance was {}", Length(), d));
    }
    return Interpolate(&CurveSample::distanceInCurve, d);
}

CurveSample CubicBezierCurve::Interpolate(float CurveSample::*key, float value) const {
    const std::vector<CurveSample>& all = Samples();
    const auto next = std::ranges::partition_point(all, [&](const CurveSample& s) { return !(s.*key >= value); });
    if (next == all.end()) throw std::runtime_error("Can't find curve samples.");
    if (next == all.begin()) return *next;
    const CurveSample& previous = *std::prev(next);
    return CurveSample::Lerp(previous, *next, Math::InverseLerp(previous.*key, (*next).*key, value));
}
