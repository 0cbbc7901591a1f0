#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

class Kit;

namespace Playtest {

struct RacerState {
    float x = 0, y = 0, vx = 0;
    float progress = 0;  ///< 0 at the start, 1 at the finish line
    bool frozen = false;
    int tiles = 0;  ///< of its arms
};

/// A button that a touch would reach.
struct ButtonState {
    std::string name, label;
    Vec2 point{0};  ///< in fractions of the screen
};

/// A look at the running game, which changes nothing in it.
struct GameState {
    int frame = 0;
    int scene = -1;
    std::string phase = "loading";  ///< then home, ready, racing, and won or lost
    int level = 1;                  ///< the saved number
    std::string levelName;
    std::string feature;  ///< under the player
    double coins = 0;
    float timeScale = 1;
    std::optional<RacerState> player, opponent;
    /// The shape that a door waits for, in fractions of the drawing panel; none while no door waits.
    std::optional<std::vector<Vec2>> door;
    std::vector<std::string> texts;
    std::vector<ButtonState> buttons;
    int objects = 0;
    int errors = 0;

    static GameState Read(const Kit& kit);
};

/// The same as `GameState::phase`, and cheap enough to ask on every frame.
std::string_view ReadPhase(const Kit& kit);
/// Those that a touch presses now, or those still fading in, which it will press once they are half shown.
enum class ButtonsIn { Reach, Arrival };
std::vector<ButtonState> ReadButtons(ButtonsIn state = ButtonsIn::Reach);

/// Where the drawing panel is, in fractions of the screen. None unless it is fully open.
std::optional<Rect> ReadDrawingPanel();

/// The shape that a door waits for, as `Session::Stroke` would draw it over the open panel, or none.
std::optional<std::vector<Vec2>> ReadAwaitedShape();

}  // namespace Playtest
