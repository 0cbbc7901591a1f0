/*
 * Checks that a level picks a colour palette and that its colours reach the materials listed under
 * the same key. The fixture sets up two palettes and a frequency of three levels; each test then
 * calls the manager and reads back the materials or the stored colours.
 */
#include "content/NewAsset.h"
#include "engine/render/Material.h"
#include "framework/settings/IColorManager.h"
#include "support/EngineTest.h"

namespace {

using Quorvane::Internal::Settings::IColorManager;

class IColorManagerTest : public EngineTest {
protected:
    IColorManagerTest() {
        using Colors = IColorManager::StringColorDictionary;
        colors->changeColorFrequency = NewValue("Frequency", 3);
        colors->levelColors.emplace_back(Colors{{"ground", Color::Red}, {"trim", Color::Blue}});
        colors->levelColors.emplace_back(Colors{{"ground", Color::Green}});
        // The null entry beside the real material has to be passed over.
        colors->dicoKeyMat["ground"] = {{nullptr}, {ground}};
        colors->dicoKeyMat["trim"] = {{trim}};
    }

    Ref<IColorManager> colors = NewAsset("Colors");
    Ref<Material> ground = Material::Lit(Color::White), trim = Material::Lit(Color::White);
};

TEST_F(IColorManagerTest, APaletteLastsAFewLevelsAndThePalettesRepeat) {
    // (level - 1) / 3 % 2 picks the palette: 3 gives 0, 4 gives 1 and 7 gives 0 again. The second
    // palette has no trim, so trim stays blue at level 4.
    for (const auto& [level, color] : {std::pair{1, Color::Red}, {3, Color::Red}, {4, Color::Green}, {7, Color::Red}}) {
        colors->SetColors(level);
        EXPECT_EQ(ground->color, color) << level;
        EXPECT_EQ(trim->color, Color::Blue) << level;
    }
}

TEST_F(IColorManagerTest, ColoursCanChangeGradually) {
    colors->SetColors(4, 1);
    RunSeconds(0.5);
    // From white to green, red falls from 1 to 0, so midway it lies strictly between.
    EXPECT_GT(ground->color.r, 0);
    EXPECT_LT(ground->color.r, 1);
    RunSeconds(0.6);
    EXPECT_EQ(ground->color, Color::Green);
}

TEST_F(IColorManagerTest, PalettesAreCompletedInWhite) {
    colors->Refresh();
    colors->OnKeyListChanged();
    EXPECT_EQ(colors->GetColor(1, "trim"), Color::White);
    EXPECT_EQ(colors->GetColor(1, "ground"), Color::Green);
}

TEST_F(IColorManagerTest, WithoutPalettesNothingIsColoured) {
    colors->levelColors.clear();
    colors->SetColors(1);
    EXPECT_EQ(ground->color, Color::White);
}

}  // namespace
