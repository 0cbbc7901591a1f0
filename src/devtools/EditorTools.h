#pragma once

// What designers look at levels and drawing doors with. None of it plays a part in the game.

#include <map>

#include "course/level/LevelInterfaceDrawer.h"
#include "course/level/PortionFeature.h"

class SpriteRenderer;
namespace Ui {
class WorldText;
}

class PortionCheckChronoTool : public Component {};
class LevelVariantCreationTool : public Component {};

using DicItemTypeCount = std::map<ITEM_TYPE, int>;
using ItemDrawers = PortionDrawer;

/// One analysed level, labelled with its features as well as its items.
struct LevelAnalysisDrawer : LevelInterfaceDrawer {
    std::string Name() const;
};

/// Where the shape comparison shows each of its variants: the score, and the two shapes' grids.
class SplineComparerDebugMenu : public Component {
public:
    Ref<Ui::WorldText> DefaultText, FixeText, CenteredText, ScaledText;
    Ref<SpriteRenderer> DefaultTex1, DefaultTex2, FixeTex1, FixeTex2;
    Ref<SpriteRenderer> CenteredTex1, CenteredTex2, ScaledCenteredTex1, ScaledCenteredTex2;
};
