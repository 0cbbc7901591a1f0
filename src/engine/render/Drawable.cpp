/*
 * Registers running drawables in one shared vector, where each remembers its index so that removal
 * needs no search.
 */
#include "engine/render/Drawable.h"

namespace {

std::vector<Drawable*> running;
std::uint64_t lastSerial = 0;

}  // namespace

const std::vector<Drawable*>& Drawable::All() { return running; }

void Drawable::OnEnable() {
    serial = ++lastSerial;
    place = running.size();
    running.push_back(this);
}

void Drawable::OnDisable() {
    if (place >= running.size() || running[place] != this) return;
    // The last entry fills the gap, so order isn't kept.
    running[place] = running.back();
    running[place]->place = place;
    running.pop_back();
}
