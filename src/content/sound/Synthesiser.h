#pragma once

#include "content/sound/Recipe.h"
#include "engine/audio/AudioClip.h"

namespace Sound {

/// The same samples every time, at the recipe's loudness, or quieter if its peak would pass half of full scale. Any
/// thread may call it.
Samples Synthesise(const Recipe& recipe);

/// The level of the loudest tenth of a second in decibels below full scale, with deep bass counting for little, as it
/// does to the ear.
float Loudness(const Samples& samples);

}  // namespace Sound
