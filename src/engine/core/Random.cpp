/*
 * Turns a 64-bit state into random integers, floats and points. Everything draws on `Bits`, which
 * advances the state, so the same seed and the same order of calls repeat the same results.
 */
#include "engine/core/Random.h"

std::uint32_t RandomSource::Bits() {
    // SplitMix64: any seed is a good one, neighbours included.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// 24 bits fit a float exactly, and dividing by their maximum lets 1 come up.
float RandomSource::Value() { return static_cast<float>(Bits() >> 8) / 0xffffff; }

int RandomSource::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Scales 32 bits to the span: for 0 to 6, the middle value 0x80000000 gives 3. A reversed
    // range counts down, so 5 to 2 gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * Bits() >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

float RandomSource::Range(float low, float high) { return Math::Lerp(low, high, Value()); }

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Math::Pi);
    // The root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so an even z gives even cover.
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Math::Pi);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

RandomSource& Random::Shared() {
    static RandomSource shared;
    return shared;
}
