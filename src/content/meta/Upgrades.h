#pragma once

#include <string>

#include "content/ui/Theme.h"
#include "meta/Upgrades/IncrementalPanelConfig.h"

class Kit;

/// The four upgrade tracks, from assets/data/upgrades.json. Both panels sell the same ones.
struct Upgrades {
    struct Track {
        Ref<Quorvane::Tarnhollow::IncrementalPanelConfig> config;
        std::string label, icon;
        Theme::Tone tone;
    };

    Track speed, arms, offline, ink;
    Ref<GlobalBool> useUpgradeManager;

    explicit Upgrades(const Kit& kit);
};
