#pragma once

#include "engine/scene/Component.h"

/// Marks a screen's way back: the back key presses it while it is the frontmost button that a touch would reach.
class BackKeyButton : public Component {
public:
    /// Whether it is a way back just now; a button that also opens what it closes says no while that is shut.
    virtual bool IsWayBack() const { return true; }
};
