#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
// Vectors start as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

/// Unlike std::clamp, it accepts crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
    requires std::is_class_v<T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) { return from + (to - from) * t; }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

/// `t` is clamped to 0..1.
template <class T>
    requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Along the shorter arc; `t` is clamped.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Where `value` lies between the two, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shorter turn from one angle to the other, -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
bool Approximately(float a, float b);
/// Truncates toward zero, stopping at the ends of int; NaN is 0.
int SaturateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// A vector of length 1e-5 or less normalises to zero.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
/// 0..180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Each angle reads 0 to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Maps +z to `forward`. A zero `forward` gives the identity, and an `up` parallel to it is replaced.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace Math
