#pragma once

#include "content/boot/SO.h"

class Kit;

/// The one record of each kind of settings. The features that own the level lists, the palettes and the looks of the
/// upgrades fill those in.
struct GameSettings : BootSettings {
    explicit GameSettings(const Kit& kit);

    Ref<GlobalColor> fadeColor;
    Ref<GlobalFloat> fadeInSeconds, fadeOutSeconds, fadeInDelay, fadeOutDelay;
};
