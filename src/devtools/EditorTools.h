#pragma once

// What designers look at levels and drawing doors with. None of it plays a part in the game.

#include <map>

#include "course/level/LevelInterfaceDrawer.h"
#include "course/level/PortionFeature.h"

class PortionCheckChronoTool : public Component {};
class LevelVariantCreationTool : public Component {};

using DicItemTypeCount = std::map<ITEM_TYPE, int>;
using ItemDrawers = PortionDrawer;

/// One analysed level, labelled with its features as well as its items.
struct LevelAnalysisDrawer : LevelInterfaceDrawer {
    std::string Name() const;
};
