#include "content/Kit.h"
#include "content/scenes/GameScenes.h"

void BuildRaceScene([[maybe_unused]] const Kit& kit) {}
