#pragma once

#include "framework/levels/LevelInterface.h"

/// One entry of a level list, as it is shown to its designers.
// TODO: its label and the analysis of its portions.
struct LevelInterfaceDrawer {
    Ref<LevelInterface> level;
};
