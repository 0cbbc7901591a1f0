/*
 * Finds the control that a player would tap next and taps it through the session. The searches
 * look only at controls that are reachable now, and a search that finds nothing runs no frame.
 */
#include "playtest/Touches.h"

#include <array>
#include <optional>
#include <span>

#include "content/ui/Motion.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "interface/menu/UIButtonStart.h"
#include "interface/rewards/UICollectRewardContainer.h"
#include "meta/ChestRoom/Chest.h"
#include "playtest/Session.h"
#include "playtest/WaysOn.h"
#include "services/popups/BackKeyButton.h"
#include "services/publisher/Buttons.h"

namespace Playtest {

namespace {

// Told by the picture: one image with the video sprite among the button's children is enough.
bool PlaysVideo(const Ui::Reachable& button) {
    const auto isCamera = [video = Sprite::Load("Sprites/video")](Ref<Ui::Image> image) {
        return image->sprite == video;
    };
    return std::ranges::any_of(button.object->GetAllInChildren<Ui::Image>(), isCamera);
}

bool Reads(const Ui::Reachable& button, std::string_view words) {
    // Empty words must be refused, since they would be found in any text. The line break keeps a
    // match from running from the label into the name.
    return !words.empty() && Lowercase(button.label + '\n' + button.name).find(words) != std::string::npos;
}

bool IsMarked(const Object& control, WayOn::Mark mark) {
    switch (mark) {
        case WayOn::Mark::None: return false;
        case WayOn::Mark::WayBack: {
            const Ref<BackKeyButton> way = control.Get<BackKeyButton>();
            // Having the part is not enough; it must also be the way back at this moment.
            return way && way->IsWayBack();
        }
        case WayOn::Mark::TakeOrGoOn:
            return control.Get<MorvekPackages::Tech::Buttons::ButtonStandard>() || control.Get<UIButtonClaim>() ||
                   control.Get<Widgets::Pulse>();
        case WayOn::Mark::Chest: return static_cast<bool>(control.Get<MorvekPackages::Tech::ChestRoom::Chest>());
    }
    return false;
}

/// The first of `kinds` that a reachable control is, and of those the first from the back.
std::optional<Ui::Reachable> FindWayOn(std::span<const WayOn> kinds) {
    const std::vector<Ui::Reachable> buttons = Ui::ReachableControls();
    // The order of kinds outranks the order of buttons: a "no thanks" is taken before a chest that
    // lies further back.
    for (const WayOn& kind : kinds) {
        for (const Ui::Reachable& button : buttons) {
            // Either sign will do, so a kind with both a mark and words also accepts a button that
            // has only the words.
            if (!IsMarked(*button.object, kind.mark) && !Reads(button, kind.words)) continue;
            // Passes over this button alone; a later one of the same kind can still be taken.
            if (PlaysVideo(button)) continue;
            return button;
        }
    }
    return std::nullopt;
}

std::optional<Ui::Reachable> FindStart() {
    for (const Ui::Reachable& button : Ui::ReachableControls()) {
        if (button.object->GetInParent<UIButtonStart>()) return button;
    }
    return std::nullopt;
}

bool TapIfFound(Session& session, const std::optional<Ui::Reachable>& button) {
    // Divides by the screen's size because Tap takes fractions. The tap runs two frames, so the
    // screen may have changed on return.
    if (button) session.Tap(button->point / Screen::Size());
    return button.has_value();
}

}  // namespace

bool TapWayOn(Session& session) { return TapIfFound(session, FindWayOn(WaysOn)); }

bool SeesStart() { return FindStart().has_value(); }

bool TapStart(Session& session) { return TapIfFound(session, FindStart()); }

// A list of one kind, so the rule against videos holds here too.
bool TapStay(Session& session) { return TapIfFound(session, FindWayOn(std::span(&Stay, 1))); }

}  // namespace Playtest
