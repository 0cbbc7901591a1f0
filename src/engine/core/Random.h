#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A seeded stream of random numbers, the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Bits();
    /// 0 to 1, both included.
    float Value();
    /// `low` included, `high` excluded; `low` when they are equal.
    int Range(int low, int high);
    /// Both included.
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The stream that the game's rules share. What only affects the picture keeps a `RandomSource` of its own.
namespace Random {

RandomSource& Shared();
inline void Seed(std::uint64_t seed) { Shared() = RandomSource(seed); }
inline float Value() { return Shared().Value(); }
inline int Range(int low, int high) { return Shared().Range(low, high); }
inline float Range(float low, float high) { return Shared().Range(low, high); }

}  // namespace Random
