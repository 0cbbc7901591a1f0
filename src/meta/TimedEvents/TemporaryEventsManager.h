#pragma once

#include "framework/components/SingletonMB.h"

enum class TemporaryEventType { GOLD_BONUS, SPEED_BONUS, FREE_SKIN, NONE };

/// Runs the timed events.
// TODO: the events themselves.
class TemporaryEventsManager : public MorvekPackages::Tech::SingletonMB<TemporaryEventsManager> {
public:
    bool IsEventActif(TemporaryEventType) const { return false; }
};
