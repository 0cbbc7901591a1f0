#include "playtest/Touches.h"

#include <array>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "playtest/Session.h"

namespace Playtest {

namespace {

/// The buttons that lead on without a video or a purchase, in the order they are looked for.
constexpr std::array WaysOn{"stay",          "accept", "no thanks", "decline",  "later",          "close",
                            "claim",         "next",   "retry",     "continue", "treasure chest", "unlock the chest",
                            "spin the wheel"};

bool PlaysVideo(const Ui::Reachable& button) {
    const auto isCamera = [video = Sprite::Load("Sprites/video")](Ref<Ui::Image> image) {
        return image->sprite == video;
    };
    return std::ranges::any_of(button.object->GetAllInChildren<Ui::Image>(), isCamera);
}

bool Reads(const Ui::Reachable& button, std::string_view words) {
    return Lowercase(button.label + '\n' + button.name).find(words) != std::string::npos;
}

}  // namespace

bool TapWayOn(Session& session) {
    const std::vector<Ui::Reachable> buttons = Ui::ReachableControls();
    for (const char* words : WaysOn) {
        for (const Ui::Reachable& button : buttons) {
            if (!Reads(button, words) || PlaysVideo(button)) continue;
            session.Tap(button.point / Screen::Size());
            return true;
        }
    }
    return false;
}

}  // namespace Playtest
