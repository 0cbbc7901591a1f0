#include "content/Kit.h"
#include "content/scenes/GameScenes.h"

void BuildBootScene([[maybe_unused]] const Kit& kit) {}
