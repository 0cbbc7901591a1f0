#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Makes room on the home screen for the cross-promotion tile.
// TODO: all but the hook.
class ResizeCrossPromo : public Component {
public:
    static inline Event<bool> PushItemEvent;
};
