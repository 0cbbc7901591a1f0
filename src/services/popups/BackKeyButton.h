#pragma once

#include "engine/scene/Component.h"

/// Marks a screen's way back: the back key presses it while it is the frontmost button that a touch would reach.
class BackKeyButton : public Component {};
