#pragma once

#include <array>
#include <string_view>

namespace Playtest {

/// A kind of control that leads on without a video or a purchase, and how the bot knows one: by what the game gives
/// such controls where it gives them something, else by the words of its label or name.
struct WayOn {
    enum class Mark {
        None,
        /// What the back key presses: a popup's cross, a screen's back, the open gear.
        WayBack,
        /// A plain claim button, or one that breathes to ask for a tap: a claim, the next level, a retry, a spin.
        TakeOrGoOn,
        Chest,
    };
    Mark mark = Mark::None;
    /// In lower case; none when empty.
    std::string_view words;
};

/// The quit prompt's answer that goes back to the game. The prompt tells neither of its answers apart.
constexpr WayOn Stay{.words = "stay"};

/// Best first. What keeps things as they are comes before what takes: the chest room lets the bot go only once the
/// keys are spent, and a screen left by its way back is left without claiming what it offers.
constexpr std::array WaysOn{
    Stay,
    WayOn{.words = "accept"},  // the notice, which has no way back
    // Some offers make their decline a plain button, others words alone.
    WayOn{.words = "no thanks"},
    // The new item's page and the time attack's result close by a button of their own, which the back key leaves.
    WayOn{WayOn::Mark::WayBack, "close"},
    // The time attack's skin is claimed by a bare button.
    WayOn{WayOn::Mark::TakeOrGoOn, "claim"},
    WayOn{WayOn::Mark::Chest},
};

}  // namespace Playtest
