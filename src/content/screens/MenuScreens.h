#pragma once

// The screens that come with the menu canvas.

#include "content/screens/MenuCanvas.h"

/// Fills in the home slots and the logo.
void AddHomeScreen(const Kit& kit, MenuCanvas& menu);
/// The back button and the hint bubble.
void AddRaceFixtures(const Kit& kit, MenuCanvas& menu);
/// Inactive, at a height over one of its parent's points.
Ref<UITutoContainer> AddHintBubble(const Kit& kit, Ref<Object> parent, Vec2 anchor, float y);
/// Both end panels, and the confetti.
void AddResultScreens(const Kit& kit, MenuCanvas& menu);
/// The privacy notice, the rating prompt and the quit prompt.
void AddPrompts(const MenuCanvas& menu);
