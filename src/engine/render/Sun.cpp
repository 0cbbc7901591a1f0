/*
 * Keeps the enabled suns in order, so that disabling the last brings back the one enabled before
 * it.
 */
#include "engine/render/Sun.h"

namespace {

std::vector<Sun*> running;

}  // namespace

Daylight Sun::Current() {
    if (running.empty()) return {};
    Daylight light = running.back()->light;
    light.direction = running.back()->Owner().Forward();
    return light;
}

void Sun::OnEnable() { running.push_back(this); }

void Sun::OnDisable() { std::erase(running, this); }
