/*
 * Fills the boot settings with new assets, taking the tuning from game.json and the live values
 * from the kit. The constructor loads the file once and passes each helper the table it reads. The
 * helpers join records as well as fill them: some fields refer to a record just made, and others
 * share one of the kit's global values. SO::AssignInstances later publishes records of these kinds
 * as singletons, so a field left empty here would leave its singleton empty too.
 */
#include "content/GameSettings.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "course/level/LevelManager.h"
#include "engine/storage/Table.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/settings/QvDrembleSettings.h"
#include "race/arms/UpgradePacks.h"
#include "services/abtest/QvABTests.h"
#include "services/studio/QvAnalytics.h"

using namespace Quorvane::Internal::Settings::UI;

namespace {

// The refusal goes through the key's own entry, not the table. The smallest number accepted is 1:
// with 0 or -2 the entry is rejected, while 1 and 5 are returned as they stand.
int Frequency(const Table& table, std::string_view key) {
    if (table.Int(key) < 1) table[key].Reject("a number of levels, 1 or more");
    return table.Int(key);
}

void MakeLevelSettings(BootSettings& to, const Kit& kit, const Table& table) {
    to._CurrentLevel = NewAsset("Settings/CurrentLevel");
    to._CurrentLevel->m_currentLevel = kit.values.currentLevel;
    to._ItemsByLevlelsNumHelper = NewAsset("Settings/ItemsByLevel");

    to._LevelManager = NewAsset("Settings/LevelManager");
    to._LevelManager->levelBonusFrequency = NewValue("LevelBonusFrequency", Frequency(table, "levelBonusFrequency"));
    to._LevelManager->newItemFrequency = NewValue("NewItemFrequency", Frequency(table, "newItemFrequency"));
    // A plain number, unlike the two frequencies above, which are global values and must be 1 or
    // more.
    to._LevelManager->restartListAtLevel = table.Int("restartListAtLevel");
    // The same asset under its interface type. SO publishes the level manager through this field,
    // so it must be set after the asset is made.
    to._LevelManagerInterface = to._LevelManager;

    to._ColorManager = NewAsset("Settings/ColorManager");
    to._ColorManager->changeColorFrequency = NewValue("ChangeColorFrequency", Frequency(table, "changeColorFrequency"));
    // SO casts this interface back to ColorManager to hand it the two packs, so a different kind
    // of colour manager here would stop the start-up.
    to._IColorManager = to._ColorManager;

    to._ArmUpgradePack = NewAsset("Settings/ArmUpgradePack");
    to._ArmUpgradePack->level = kit.values.armsLevel;
    to._SplineSkinPack = NewAsset("Settings/SplineSkinPack");
    // The skins go by the level being played, while the arms above go by an upgrade level of their
    // own.
    to._SplineSkinPack->level = kit.values.currentLevel;
}

void MakeServiceSettings(BootSettings& to, const Kit& kit, const Table& game) {
    to.globalVariables = Assets::Create<GlobalVariables>("Settings/GlobalVariables");
    // Not made here: this is the record that the kit's flags hold.
    to._QvABTests = kit.flags.tests;

    // The wrapper takes the game's name from this asset's.
    to._QvDrembleSettings = NewAsset("Settings/Tarnhollow");
    to._QvDrembleSettings->_name = to._QvDrembleSettings->name;
    to._QvDrembleSettings->bundleVersion = game.Text("version");

    to._AnalyticsEventValidator = NewAsset("Settings/AnalyticsEventValidator");
    to._AnalyticsEventValidator->totalLoseCount = kit.values.winLossBalance;
}

// The menu record refers to the four display records, so they are made first; moved above them, it
// would store empty references. Some entries of the file colour several displays: "circle" sets
// the bar, the grid and the icon's main part.
void MakeProgressSettings(BootSettings& to, const Table& table) {
    to._ProgressBarSettings = NewAsset("Settings/ProgressBar");
    to._ProgressBarSettings->useTweenToAnimProgressionBar = table.Bool("tween");
    to._ProgressBarSettings->colorCircle = table.Colour("circle");
    to._ProgressBarSettings->colorCircleOutline = table.Colour("outline");

    to._ProgressBarGridSetting = NewAsset("Settings/ProgressBarGrid");
    ProgressBarGridSettings& grid = *to._ProgressBarGridSetting;
    grid.colorCircle = table.Colour("circle");
    grid.colorCircleStart = table.Colour("reached");
    // Both states of a circle get one outline, so here only the fill tells a reached step from the
    // others.
    grid.colorCircleOutline = grid.colorCircleOutlineStart = table.Colour("outline");
    grid.colorLineBackground = table.Colour("line");

    to._ProgressBarIconSettings = NewAsset("Settings/ProgressBarIcon");
    to._ProgressBarIconSettings->colorBarIconBack = table.Colour("line");
    to._ProgressBarIconSettings->colorBarIconMain = table.Colour("circle");

    to._GridBonusSettings = NewAsset("Settings/GridBonus");
    to._GridBonusSettings->showGridBonus = table.Bool("showGridBonus");

    to._MenuManagerSettings = NewAsset("Settings/MenuManager");
    MenuManagerSettings& menu = *to._MenuManagerSettings;
    // The file picks the display by one of these words. A kind added to the enum must be added to
    // this list too before the file can ask for it.
    menu.PROGRESSION_BAR_TYPE = table["type"].OneOf<PROGRESSION_BAR_TYPE>({"BAR", "BAR_ICON", "GRIDS", "NOTHING"});
    menu.progressBarSettings = to._ProgressBarSettings;
    menu.progressBarGridSettings = to._ProgressBarGridSetting;
    menu.progressBarIconSettings = to._ProgressBarIconSettings;
    menu.gridBonusSettings = to._GridBonusSettings;
    menu.bonusLevelProgressionBackColor = table.Colour("bonusBack");
    // One entry colours both the bonus bar's fill and its banner.
    menu.bonusLevelProgressionFillColor = menu.bonusLevelBandeauColor = table.Colour("bonusFill");

    // Nothing is set on this record, so it keeps the defaults of its type.
    to._FeverSettings = NewAsset("Settings/Fever");
    to._StarPanelSettings = NewAsset("Settings/StarPanel");
    // The star panel's two values start from constants here, not from the file.
    to._StarPanelSettings->scale = NewValue("StarPanelScale", Vec3(1));
    to._StarPanelSettings->showWhenGameHasStarted = NewValue("ShowStarsWhenGameHasStarted", true);
}

void MakeButtonSettings(BootSettings& to, const Table& table) {
    to._ButtonStartSettings = NewAsset("Settings/ButtonStart");
    to._ButtonStartSettings->largeButtonStart = table.Bool("largeStart");
    to._ButtonRvClaimSettings = NewAsset("Settings/ButtonRvClaim");

    to._ButtonNextLevelSettings = NewAsset("Settings/ButtonNextLevel");
    to._ButtonNextLevelSettings->buttonNextLevelMainColor = table.Colour("main");
    to._ButtonNextLevelSettings->buttonNextLevelOulineColor = table.Colour("outline");
    to._ButtonNextLevelSettings->buttonNextLevelTextColor = table.Colour("text");
}

// Takes the whole table because it reads three sections of it: success, gameOver and rewards.
void MakeResultSettings(BootSettings& to, const Table& game) {
    to._PanelSuccessSettings = NewAsset("Settings/PanelSuccess");
    to._PanelSuccessSettings->delay = game["success"].Float("delay");
    to._PanelSuccessSettings->anglePanelSuccess = game["success"].Float("angle");

    to._PanelGameOverSettings = NewAsset("Settings/PanelGameOver");
    to._PanelGameOverSettings->delay = game["gameOver"].Float("delay");
    to._PanelGameOverSettings->anglePanelGameOVer = game["gameOver"].Float("angle");

    const Table rewards = game["rewards"];
    to._RewardManagerSettings = NewAsset("Settings/RewardManager");
    to._RewardManagerSettings->useCoins = rewards.Bool("useCoins");
    to._RewardManagerSettings->showUiCoinsDuringGame = rewards.Bool("showUiCoinsDuringGame");
    to._RewardManagerSettings->giveCoinsWhenLevelCompleted = rewards.Bool("giveCoinsWhenLevelCompleted");
}

}  // namespace

// Taking just a kit lets Kit::Get build this record when it is first asked for. Nothing called
// from here may ask the kit for GameSettings, or FindOrBuild throws. No helper reads a field that
// another one fills.
GameSettings::GameSettings(const Kit& kit) {
    const Table game = DataFiles::Load("game.json");
    MakeLevelSettings(*this, kit, game["levels"]);
    MakeServiceSettings(*this, kit, game);
    MakeProgressSettings(*this, game["progress"]);
    MakeButtonSettings(*this, game["button"]);
    MakeResultSettings(*this, game);

    // The fade's values belong to GameSettings itself, not to BootSettings, so SO doesn't publish
    // them.
    const Table fade = game["fade"];
    fadeColor = NewValue("FadeColor", fade.Colour("color"));
    fadeInSeconds = NewValue("FadeInSeconds", fade.Float("durationIn"));
    fadeOutSeconds = NewValue("FadeOutSeconds", fade.Float("durationOut"));
    fadeInDelay = NewValue("FadeInDelay", fade.Float("delayIn"));
    fadeOutDelay = NewValue("FadeOutDelay", fade.Float("delayOut"));
}
