#include "playtest/GameState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"

namespace Playtest {

GameState GameState::Read(const Kit& /*kit*/) {
    // TODO: phase, level, levelName, feature, coins, player and opponent, from the race and the economy.
    return {
        .frame = Time::FrameCount(),
        .scene = Scenes::ActiveIndex(),
        .timeScale = Time::Scale(),
        .texts = Ui::VisibleTexts(),
        .buttons = ReadButtons(),
        .objects = World::ObjectCount(),
        .errors = Log::ErrorCount(),
    };
}

std::vector<ButtonState> ReadButtons() {
    std::vector<ButtonState> buttons;
    for (const Ui::Reachable& control : Ui::ReachableControls()) {
        buttons.push_back({control.name, control.label, control.point / Screen::Size()});
    }
    return buttons;
}

std::optional<Rect> ReadDrawingPanel() {
    // TODO: the drawing plane's collider, as the drawing camera sees it.
    return std::nullopt;
}

}  // namespace Playtest
