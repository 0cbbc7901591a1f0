#include "content/Kit.h"
#include "content/scenes/GameScenes.h"

void BuildStartupScene([[maybe_unused]] const Kit& kit) {}
