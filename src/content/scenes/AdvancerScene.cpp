#include "content/Kit.h"
#include "content/scenes/GameScenes.h"

void BuildAdvancerScene([[maybe_unused]] const Kit& kit) {}
