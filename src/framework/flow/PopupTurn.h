#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// The popups that open by themselves as the game comes back (the daily reward, the panel of a new obstacle, the coins
/// earned while away) take turns: two at once would stack, with the buttons of the lower one out of reach. A turn ends
/// when its holder gives it back, or is destroyed.
class PopupTurn {
public:
    /// Ends as soon as nobody else holds the turn, which `taker` then holds.
    static Routine Take(Ref<Component> taker);
    /// Harmless from one that doesn't hold it.
    static void GiveBack(Ref<Component> giver);

private:
    static inline Ref<Component> holder;
};
