/*
 * Passes a component's switching, routines and move watching on to `World`, `Routines` and its
 * owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Routines.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) != on && owner) World::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

void Component::StopAllRoutines() { Routines::StopAllOf(*this); }

// The object's flag lets `Object::Moved` skip its component loop.
void Component::WatchMoves() { state.watchesMoves = owner->watchesMoves = true; }
