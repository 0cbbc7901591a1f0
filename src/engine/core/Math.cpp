/*
 * Implements the vector, angle and rotation helpers, with a defined result where plain formulas
 * would divide by zero or lose their direction. Directions pass through one normalising helper
 * that gives zero for very short input, and the rotation builders test for that zero and fall back
 * to the identity. Angles are degrees at the interface and radians inside.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Math {
namespace {

constexpr float ShortestVector = 1e-5f;

template <class V>
V NormalizeOrZero(V v) {
    const float length = glm::length(v);
    return length > ShortestVector ? v / length : V(0);
}

/// Rounding noise just below zero must read 0, not 359.9999.
float ReadAngle(double radians) {
    const auto degrees = static_cast<float>(radians * RadToDeg);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // -30 in a length of 360 gives 330. A tiny negative value can round up to 360 itself, which
    // the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when `maxStep` is negative: the first one fails then, and the
    // division would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 at 1000, but next to nothing around zero,
    // so 0 and 1e-7 differ.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)) + std::numeric_limits<float>::min();
}

int SaturateToInt(double value) {
    // NaN fails both comparisons in `Clamp`, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) { return SaturateToInt(std::nearbyint(value)); }

Vec2 Normalize(Vec2 v) { return NormalizeOrZero(v); }
Vec3 Normalize(Vec3 v) { return NormalizeOrZero(v); }

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the cosine of parallel vectors just past 1, where `acos` gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * RadToDeg;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // `m[2]` is where +z ends up. This root is never negative, so pitch stays within 90 degrees of
    // level: `Euler(100, 0, 0)` reads back as 80, 180, 180, the same rotation.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = ReadAngle(std::atan2(-m[2][1], cosPitch));
    // Looking straight up or down, yaw and roll are one turn: give it all to yaw.
    if (cosPitch < 1e-5) return {pitch, ReadAngle(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ReadAngle(std::atan2(m[2][0], m[2][2])), ReadAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalize(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalize(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalize(glm::cross(Normalize(up), forward));
    // `up` is zero or parallel to `forward`, so it can't settle the roll.
    if (right == Vec3(0)) return FromToRotation(Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalize(from);
    to = Normalize(to);
    if (from == Vec3(0) || to == Vec3(0)) return {};
    const float cosine = glm::dot(from, to);
    // Opposite vectors leave both the cross product and 1 + cosine near zero. Any perpendicular
    // axis will do; crossing with the world axis that `from` isn't close to keeps it from
    // vanishing.
    if (cosine < -0.999999f) return AngleAxis(180, glm::cross(std::abs(from.x) < 0.9f ? Right : Up, from));
    // Normalising this yields half the angle: at 90 degrees, w is 1 and the axis has length 1, so
    // w becomes 0.707, the cosine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Math
