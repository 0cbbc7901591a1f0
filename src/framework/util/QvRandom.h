#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Assets.h"

/// The numbers 0 to 100 in a shuffled order, which repeats. Unlike dice, it has no streaks.
class Random100 : public Asset {
public:
    static constexpr int length = 101;

    Random100();

    void Shuffle();
    int GetInt();
    float GetFloat() { return static_cast<float>(GetInt()); }

private:
    std::array<int, length> list{};
    int count = 0;
};

/// Random picks. All come from the engine's seeded stream, so that a run can be repeated.
struct QvRandom {
    /// The next number of the bag of that name.
    static int GetRandom100(const std::string& bagName);
    static Vec3 RandomEulerAngles();
    static Quat RandomQuaternion() { return Math::Euler(RandomEulerAngles()); }
    static Quat randomQuaternion() { return RandomQuaternion(); }
    static Vec3 GetRandomVector3(float scale) { return GetRandomVector3(scale, scale, scale); }
    static Vec3 GetRandomVector3(float x, float y, float z);

    /// These three exclude their upper end.
    static float RandomValue();
    static float RandomRange(float min, float max) { return min + (max - min) * RandomValue(); }
    static int RandomRange(int min, int max) { return Random::Range(min, max); }

    template <class List>
    static void Shuffle(List& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[RandomRange(0, n)], list[n - 1]);
    }

private:
    static inline std::map<std::string, Ref<Random100>> dicRandom100;
};
