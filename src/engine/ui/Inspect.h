#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

// What a player can see and touch now. None of it needs anything to be drawn.
namespace Ui {

/// A button or a toggle that a touch would press.
struct Reachable {
    Ref<Object> object;
    std::string name;
    /// The visible texts on it, joined by spaces.
    std::string label;
    /// Where to touch it, in pixels from the bottom left.
    Vec2 point;
};

/// Without their tags, from the back to the front. Texts that are transparent, scaled to nothing, clipped away, off the
/// screen or behind an opaque page are left out; those that something smaller covers are not.
std::vector<std::string> VisibleTexts();

/// From the back to the front.
std::vector<Reachable> ReachableControls();
/// Those that are fading in under half shown, which a touch reaches but won't press until they are.
std::vector<Reachable> ArrivingControls();

}  // namespace Ui
