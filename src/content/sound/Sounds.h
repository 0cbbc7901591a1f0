#pragma once

#include "engine/audio/AudioClip.h"

class Kit;

/// The music, and a pooled template in "SoundManager/" for each effect of `assets/data/sounds.json`.
struct Sounds {
    explicit Sounds(const Kit& kit);

    Ref<AudioClip> music;
};

/// Under the A/B handler's root, whose channel starts it.
void AddSoundManager(const Kit& kit, Ref<Object> parent);
void AddMusic(const Kit& kit);
