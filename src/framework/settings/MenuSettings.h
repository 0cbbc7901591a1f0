/*
 * Holds plain data with starting values, one class for each part of the interface. Every record
 * passes its own class to SOSingleton, which gives it a separate instance slot, and a reader gets
 * it through instance() once that has been set. MenuManagerSettings also ties some of them
 * together: it selects a kind of progress display and keeps references to the records for the bar,
 * the icon bar and the grids.
 */
#pragma once

// The settings records of the menus and of the interface shown during a race.

#include "framework/Vocabulary.h"

class ITextScoreInGame;
class Sprite;

namespace Quorvane::Internal::UI {

class ButtonStartSettings : public SOSingleton<ButtonStartSettings> {
public:
    bool largeButtonStart = true;
    Color buttonStartOulineColor = Color::White;
    Color buttonStartTextColor = Color::White;
    Color buttonStartMainCOlor = Color::Magenta;
};

class ButtonRvClaimSettings : public SOSingleton<ButtonRvClaimSettings> {
public:
    Color buttonRvCLaimOulineColor = Color::White;
    Color buttonRvCLaimTextColor = Color::White;
    Color buttonRvCLaimMainColor = Color::Magenta;
};

/// The row of levels that leads to the next bonus level.
class GridBonusSettings : public SOSingleton<GridBonusSettings> {
public:
    bool showGridBonus = true;
    Color colorOutlines = Color::White;
    Color colorInner = Color::Blue;
    Color colorLastIcon{1, 0.68f, 0.03f};
};

// The delay starts at 0, so this panel has no wait, while PanelSuccessSettings starts with one
// second.
class PanelGameOverSettings : public SOSingleton<PanelGameOverSettings> {
public:
    float delay = 0;                  ///< seconds before the panel opens
    float anglePanelGameOVer = 9.1f;  ///< the banner's tilt
    Color panelGameOverBorderColor = Color::White;
    Color panelGameOverMainColor = Color::Blue;
    Color panelGameOverTextColor = Color::White;
};

class ProgressBarIconSettings : public SOSingleton<ProgressBarIconSettings> {
public:
    Ref<Sprite> spriteBarIcon;
    bool showIcon = true;
    bool showTextProgression = true;
    bool scaleIcon = false;
    Color colorBarIconSpriteColor = Color::White;
    Color colorBarIconOutline = Color::White;
    Color colorBarIconBack = Color::Yellow;
    Color colorBarIconMain = Color::Blue;
    bool useStars = true;
    bool weLoseStars = true;
    // The starting values rise from the first to the third, so 0.8 lies above two of them and
    // below the last.
    float stars1Value = 0.5f, stars2Value = 0.7f, stars3Value = 0.9f;
};

}  // namespace Quorvane::Internal::UI

namespace Quorvane::Internal::Settings::UI {

class ProgressBarSettings : public SOSingleton<ProgressBarSettings> {
public:
    bool useTweenToAnimProgressionBar = false;
    // No colour is given here, so both start as Color's default constructor makes them. The same
    // goes for the first pair in ProgressBarGridSettings.
    Color colorCircle, colorCircleOutline;
};

class ProgressBarGridSettings : public SOSingleton<ProgressBarGridSettings> {
public:
    Color colorCircle, colorCircleOutline;
    Color colorCircleStart = Color::Green;
    Color colorCircleOutlineStart = Color::Green;
    Color colorCircleUnlockedBack = Color::White;
    Color colorLineBackground = Color::Grey;
};

class FeverSettings : public SOSingleton<FeverSettings> {
public:
    Ref<Sprite> gradientFever, feverIcon;
    bool triggerFeverWithButton = false;
    // Four steps of 0.25 add up to a whole gauge, and three to 0.75, which is still below the 0.95
    // of acceptableValueToTriggerFever.
    float incrementalValue = 0.25f;  ///< of the gauge, gained by each step
    float incrementalSmoothSpeed = 1;
    float decrementalSpeed = 0.1f;
    float decrementalSpeedAcceleration = 0.1f;
    float timeStamp = 0.5f;
    float fadeSpeed = 0.25f;
    float acceptableValueToTriggerFever = 0.95f;
    float giveALittleBitFeverAt0 = 0.1f;  ///< the least that the gauge shows
    Color feverBarBack = Color::White;
    Color feverBarBorder = Color::Black;
    Color feverBarTextColor = Color::White;
    Color feverButtonBorderColor = Color::Black;
    Color feverButtonBackColor = Color::White;
    Color feverButtonRayonColor = Color::White;
    Color feverButtonIconColor = Color::Yellow;
    float currentValue = 0;
};

class ButtonNextLevelSettings : public SOSingleton<ButtonNextLevelSettings> {
public:
    Color buttonNextLevelOulineColor = Color::White;
    Color buttonNextLevelTextColor = Color::White;
    Color buttonNextLevelMainColor = Color::Magenta;
};

class PanelSuccessSettings : public SOSingleton<PanelSuccessSettings> {
public:
    float delay = 1;                 ///< seconds before the panel opens
    float anglePanelSuccess = 9.1f;  ///< the banner's tilt
    Color panelSuccessBorderColor = Color::White;
    Color panelSuccessMainColor = Color::Blue;
    Color panelSuccessTextColor = Color::White;
    Color panelSuccessRaduialRayonColor = Color::White;
};

class RewardManagerSettings : public SOSingleton<RewardManagerSettings> {
public:
    bool useCoins = true;
    bool showUiCoinsDuringGame = true;
    bool giveCoinsWhenLevelCompleted = true;
};

class StarPanelSettings : public SOSingleton<StarPanelSettings> {
public:
    bool fullAtStart = false;
    Ref<Sprite> imageStarEmpty, imageStarFull;
    Color starEmptyColor = Color::White;
    Color starFullColor = Color::Yellow;
    // These two refer to assets of their own, so a change to one of those values reaches whatever
    // else refers to it, unlike the colours above, which belong to this record.
    Ref<GlobalVector3> scale;
    Ref<GlobalBool> showWhenGameHasStarted;
};

// NOTHING has no test of its own in MenuManagerSettings: with it, IS_BAR, IS_BAR_ICON and IS_GRID
// are all false. With each of the other kinds exactly one of them is true.
enum class PROGRESSION_BAR_TYPE { BAR, BAR_ICON, GRIDS, NOTHING };

class MenuManagerSettings : public SOSingleton<MenuManagerSettings> {
public:
    // The field has the same name as its type and hides it inside the class, which is why the type
    // is written with UI:: in front, here and in the tests below.
    UI::PROGRESSION_BAR_TYPE PROGRESSION_BAR_TYPE = UI::PROGRESSION_BAR_TYPE::BAR;
    Ref<ProgressBarSettings> progressBarSettings;
    Ref<ProgressBarGridSettings> progressBarGridSettings;
    // Internal:: is needed for this record and the next, since a bare UI:: in this namespace means
    // Settings::UI, where neither is declared.
    Ref<Internal::UI::ProgressBarIconSettings> progressBarIconSettings;
    Ref<Internal::UI::GridBonusSettings> gridBonusSettings;
    Ref<ITextScoreInGame> textScoreInGameUiPrefab;
    Color loadingPageBackgroundColor = Color::Blue;
    bool showProgressionWhenGameHasStarted = true;
    Color textLevelColor = Color::White;
    Color textScoreColor = Color::White;
    Color bonusLevelBandeauColor = Color::Magenta;
    Color bonusLevelProgressionBackColor = Color::Blue;
    Color bonusLevelProgressionFillColor = Color::Magenta;

    bool IS_BAR() const { return PROGRESSION_BAR_TYPE == UI::PROGRESSION_BAR_TYPE::BAR; }
    bool IS_BAR_ICON() const { return PROGRESSION_BAR_TYPE == UI::PROGRESSION_BAR_TYPE::BAR_ICON; }
    bool IS_GRID() const { return PROGRESSION_BAR_TYPE == UI::PROGRESSION_BAR_TYPE::GRIDS; }

    // Both are static and read assets by path, not the fields of this record, so they do not
    // depend on instance() having been set.
    static bool _displayTextLevel();
    static bool _displayTextScore();
};

}  // namespace Quorvane::Internal::Settings::UI
