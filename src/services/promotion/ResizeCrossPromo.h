#pragma once

#include "engine/core/Event.h"

/// Where the screens tell the publisher's cross-promotion widget, which only phones have, to get out of their way.
class ResizeCrossPromo {
public:
    /// False asks for its tile to be hidden.
    static inline Event<bool> PushItemEvent;
};
