/*
 * Draws random numbers from named shuffled bags or from the engine's stream; a bag is made when
 * its name is first asked for.
 */
#include "framework/util/QvRandom.h"

#include <numeric>

Random100::Random100() {
    std::iota(list.begin(), list.end(), 0);
    Shuffle();
}

void Random100::Shuffle() { QvRandom::Shuffle(list); }

int Random100::GetInt() {
    // The step comes before the read, so the first draw is list[1], and list[0] comes last of the
    // 101.
    count = (count + 1) % length;
    return list[count];
}

int QvRandom::GetRandom100(const std::string& bagName) {
    Ref<Random100>& bag = dicRandom100[bagName];
    if (!bag) bag = Assets::Make<Random100>();
    return bag->GetInt();
}

Vec3 QvRandom::RandomEulerAngles() {
    // 0 to 100 becomes 0 to 360 degrees in steps of 3.6.
    const auto angle = [] { return static_cast<float>(GetRandom100("randomQuaternion")) * 3.6f; };
    return {angle(), angle(), angle()};
}

Vec3 QvRandom::GetRandomVector3(float x, float y, float z) {
    return {Random::Value() * x, Random::Value() * y, Random::Value() * z};
}

float QvRandom::RandomValue() {
    // A float holds 24 bits exactly; with more, the largest would round up to 1.
    return static_cast<float>(Random::Shared().Bits() >> 8) * 0x1p-24f;
}
