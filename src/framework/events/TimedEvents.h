#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Channels.h"

/// The timed events as the racers and the coins see them: they rank below the events' manager, and only ask which
/// event is on. None while no manager is awake.
class TimedEvents : public Component {
public:
    static Ref<TimedEvents> Current() { return current; }
    virtual bool IsEventActif(TemporaryEventType type) const = 0;

protected:
    static inline Ref<TimedEvents> current;
};
