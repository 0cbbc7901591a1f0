#pragma once

// What the game has ready but doesn't show as it ships. docs/menus.md says how each is brought out.

#include "engine/core/Ref.h"

class BoosterButton;
class Kit;
struct MenuCanvas;
namespace Quorvane::Internal {
class QvJoystickInterface;
class SwipeControlSystem;
}  // namespace Quorvane::Internal

/// The continue screen, the fever gauge and the feature preview.
void AddOptionalScreens(const Kit& kit, const MenuCanvas& menu);

/// A root with a canvas of its own. The button is hidden until `ShowButton`.
Ref<BoosterButton> AddBoosterButton(const Kit& kit);

struct TouchControls {
    Ref<Quorvane::Internal::QvJoystickInterface> joystick;
    Ref<Quorvane::Internal::SwipeControlSystem> swipes;
};
/// Both listen while a level is played. They bring a `Gestures`, so they are not for a scene in which the player draws.
TouchControls AddTouchControls(const Kit& kit);
