#pragma once

#include "meta/RewardModules/RewardPicker.h"

class Kit;

/// What the chest room, the free chest and the wheel give, and how often, from `data/prizes.json`.
struct Prizes {
    struct Draw {
        Ref<RewardPickerData> data;
        /// Empty unless the remote settings fill it.
        Ref<RewardPickerOverrides> overrides;
        float cooldownHours = 0;
    };

    Draw chestRoom, freeChest, wheel;
    float spinSeconds = 0;
    int spinTurns = 0;

    explicit Prizes(const Kit& kit);
};
