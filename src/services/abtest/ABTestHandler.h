/*
 * Declares the component through which the game asks whether an experiment or feature is on. The
 * answers come from two sources: FixedFlags holds plain values for settled questions, while the
 * GlobalBool assets are shared flags that Setup rewrites from the lists in QvABTests. The base
 * class handles the cohort and the reset, and the derived class adds the getters, the follow-up
 * changes and the static instance. The getters follow their references without a null check, so
 * the assets must be assigned before the first question.
 */
#pragma once

#include <string_view>
#include <utility>

#include "framework/Vocabulary.h"

class QvABTests;
namespace Quorvane::Tarnhollow {
class IncrementalPanelConfig;
}

/// The experiments that are over, and how each came out.
struct FixedFlags : Asset {
    // These are starting values, and FixedFlagsByName points at the same members. A flag added
    // here needs a row there too, or it can't be set by name.
    bool ABT3_MONET_TOMBRAL = false;
    bool ABT3_MONET_VESKARD = true;
    bool ABT3_MONET_HOLMVETER = false;
    bool newPortionFeature = false;
    bool iAWaitForPlayer = false;
    bool testingMeta = false;
    bool QUESTS = true;
    bool BOOST_AT_START_RV = false;
    bool ENDGAME_CHEST = false;
    bool ENDGAME_JUMP = true;
    bool ENDGAME_PODIUM = false;
    // Stands alone: neither this flag nor its getter is combined with the other ENDGAME flags.
    bool ENDGAME_ALL = false;
    bool BETTER_ONBOARDING = false;
    bool SkinsGameplay_HELICO = false;
    bool SkinsGameplay_ROBOT = false;
    bool INCREMENTALINK = false;
    bool UI_LEVEL_MANAGER = false;
    bool UI_TEMPORARY_EVENTS = false;
};

/// Each of those by the name of its property, for whoever sets one by name.
inline constexpr std::pair<std::string_view, bool FixedFlags::*> FixedFlagsByName[] = {
    {"ABT3_MONET_TOMBRAL", &FixedFlags::ABT3_MONET_TOMBRAL},
    {"ABT3_MONET_VESKARD", &FixedFlags::ABT3_MONET_VESKARD},
    {"ABT3_MONET_HOLMVETER", &FixedFlags::ABT3_MONET_HOLMVETER},
    {"newPortionFeature", &FixedFlags::newPortionFeature},
    {"iAWaitForPlayer", &FixedFlags::iAWaitForPlayer},
    {"testingMeta", &FixedFlags::testingMeta},
    {"QUESTS", &FixedFlags::QUESTS},
    {"BOOST_AT_START_RV", &FixedFlags::BOOST_AT_START_RV},
    {"ENDGAME_CHEST", &FixedFlags::ENDGAME_CHEST},
    {"ENDGAME_JUMP", &FixedFlags::ENDGAME_JUMP},
    {"ENDGAME_PODIUM", &FixedFlags::ENDGAME_PODIUM},
    {"ENDGAME_ALL", &FixedFlags::ENDGAME_ALL},
    {"BETTER_ONBOARDING", &FixedFlags::BETTER_ONBOARDING},
    {"SkinsGameplay_HELICO", &FixedFlags::SkinsGameplay_HELICO},
    {"SkinsGameplay_ROBOT", &FixedFlags::SkinsGameplay_ROBOT},
    {"INCREMENTALINK", &FixedFlags::INCREMENTALINK},
    {"UI_LEVEL_MANAGER", &FixedFlags::UI_LEVEL_MANAGER},
    {"UI_TEMPORARY_EVENTS", &FixedFlags::UI_TEMPORARY_EVENTS},
};

/// Learns the player's cohort, and sets the flag assets from the experiment settings.
class ABTestHandlerInterface : public Component {
public:
    // Raised as the last step of ABTestHandler::Setup, when the flags are settled. The base Setup
    // doesn't raise it.
    Ref<QvGameEvent> OnABTestInitialized;
    // Becomes the QvABTests singleton on waking, unless one is already installed.
    Ref<QvABTests> _QvABTests;
    // Holds an empty string, not a null, when the player has no test group.
    Ref<GlobalString> COHORT;

    // Stores the cohort before it calls Setup, because the override of Setup copies it from there.
    virtual void UpdateCohort();
    // Needs the QvABTests singleton, which OnWake provides, so it mustn't be called before waking.
    virtual void Setup();

protected:
    void OnWake() override;
};

/// Answers whether an experiment or a feature is on. There is no `instance` until `isInit`.
class ABTestHandler : public ABTestHandlerInterface {
public:
    // Filled in by BecomeReady, two frames after the start. It is static, so callers need no
    // reference to the component.
    static inline Ref<ABTestHandler> instance;
    // Set straight after instance with no wait between them, so code on the same thread that sees
    // true also finds the instance.
    static inline bool isInit = false;

    // May be left empty: Setup checks it before passing on whether the new upgrade panel is
    // enabled.
    Ref<Quorvane::Tarnhollow::IncrementalPanelConfig> incrementalPanelConfigINK;
    // A copy taken from COHORT during Setup. A later change to COHORT doesn't show here until
    // Setup runs again.
    std::string currentCohort;
    Ref<FixedFlags> fixed;

    Ref<GlobalBool> _ABT_130_SmileyOpponent;
    Ref<GlobalBool> _ABT_130_KEY_CHESTTOOM_FREQ;
    Ref<GlobalBool> _ABT_130_FOV_BIGGER;
    Ref<GlobalBool> _ABT_150_RV_SKIP_LEVEL;
    Ref<GlobalBool> _ABT_150_ARMS_FOR_OPPONENT;
    Ref<GlobalBool> _ABT_150_NEW_LEVEL_BONUS;
    Ref<GlobalBool> _ABT_150_DEFEAT_FASTER;
    Ref<GlobalBool> _ABT_150_DRAWING_OBSTACLE;
    Ref<GlobalBool> _ABT_150_RV_START;
    Ref<GlobalBool> _ABT_150_START_MINIGAME;
    // Setup copies this value into the panel configuration's AVAILABLE_SOON.
    Ref<GlobalBool> _ABT_150_NEW_UI_UPGRADE;
    Ref<GlobalBool> _ABT_150_TIKTOK_SHARING_iOS;
    // Can be on in its own right, or be switched on by _ABT_160_CAMFAR_DRAWDOOR during Setup.
    Ref<GlobalBool> _ABT_160_CAM_FARTHER;
    Ref<GlobalBool> _ABT_160_DRAWING_DOOR_2;
    Ref<GlobalBool> _ABT_160_SHOP_PRICES;
    Ref<GlobalBool> _ABT_160_FS_UPGRADE;
    Ref<GlobalBool> _ABT_160_END_LEVEL_PROGRESSION;
    Ref<GlobalBool> _ABT_160_USE_SOUNDS;
    // Stands for two changes at once. When it is true, Setup also turns on _ABT_160_CAM_FARTHER
    // and _ABT_160_DRAWING_DOOR_2; when it is false, both keep the values they got from the lists.
    Ref<GlobalBool> _ABT_160_CAMFAR_DRAWDOOR;
    Ref<GlobalBool> _ABT_160_LEVEL_VAR_2;

    // This getter and those down to UI_TEMPORARY_EVENTS read the FixedFlags asset, which the
    // experiment lists don't touch.
    bool ABT3_MONET_TOMBRAL() const { return fixed->ABT3_MONET_TOMBRAL; }
    bool ABT3_MONET_VESKARD() const { return fixed->ABT3_MONET_VESKARD; }
    bool ABT3_MONET_HOLMVETER() const { return fixed->ABT3_MONET_HOLMVETER; }
    bool newPortionFeature() const { return fixed->newPortionFeature; }
    bool iAWaitForPlayer() const { return fixed->iAWaitForPlayer; }
    bool testingMeta() const { return fixed->testingMeta; }
    bool QUESTS() const { return fixed->QUESTS; }
    bool BOOST_AT_START_RV() const { return fixed->BOOST_AT_START_RV; }
    bool ENDGAME_CHEST() const { return fixed->ENDGAME_CHEST; }
    bool ENDGAME_JUMP() const { return fixed->ENDGAME_JUMP; }
    bool ENDGAME_PODIUM() const { return fixed->ENDGAME_PODIUM; }
    bool ENDGAME_ALL() const { return fixed->ENDGAME_ALL; }
    bool BETTER_ONBOARDING() const { return fixed->BETTER_ONBOARDING; }
    bool SkinsGameplay_HELICO() const { return fixed->SkinsGameplay_HELICO; }
    bool SkinsGameplay_ROBOT() const { return fixed->SkinsGameplay_ROBOT; }
    bool INCREMENTALINK() const { return fixed->INCREMENTALINK; }
    bool UI_LEVEL_MANAGER() const { return fixed->UI_LEVEL_MANAGER; }
    bool UI_TEMPORARY_EVENTS() const { return fixed->UI_TEMPORARY_EVENTS; }

    // From here on the getters read the shared asset at the moment of the call, so an answer kept
    // from before Setup may be out of date.
    bool SmileyOpponent() const { return _ABT_130_SmileyOpponent->value; }
    bool KEY_CHESTTOOM_FREQ() const { return _ABT_130_KEY_CHESTTOOM_FREQ->value; }
    bool FOV_BIGGER() const { return _ABT_130_FOV_BIGGER->value; }
    bool RV_SKIP_LEVEL() const { return _ABT_150_RV_SKIP_LEVEL->value; }
    bool ARMS_FOR_OPPONENT() const { return _ABT_150_ARMS_FOR_OPPONENT->value; }
    bool NEW_LEVEL_BONUS() const { return _ABT_150_NEW_LEVEL_BONUS->value; }
    bool DEFEAT_FASTER() const { return _ABT_150_DEFEAT_FASTER->value; }
    bool DRAWING_OBSTACLE() const { return _ABT_150_DRAWING_OBSTACLE->value; }
    bool RV_START() const { return _ABT_150_RV_START->value; }
    bool START_MINIGAME() const { return _ABT_150_START_MINIGAME->value; }
    bool NEW_UI_UPGRADE() const { return _ABT_150_NEW_UI_UPGRADE->value; }
    bool TIKTOK_SHARING_iOS() const { return _ABT_150_TIKTOK_SHARING_iOS->value; }
    bool CAM_FARTHER() const { return _ABT_160_CAM_FARTHER->value; }
    bool DRAWING_DOOR_2() const { return _ABT_160_DRAWING_DOOR_2->value; }
    bool SHOP_PRICES() const { return _ABT_160_SHOP_PRICES->value; }
    bool FS_UPGRADE() const { return _ABT_160_FS_UPGRADE->value; }
    bool END_LEVEL_PROGRESSION() const { return _ABT_160_END_LEVEL_PROGRESSION->value; }
    bool USE_SOUNDS() const { return _ABT_160_USE_SOUNDS->value; }
    bool CAMFAR_DRAWDOOR() const { return _ABT_160_CAMFAR_DRAWDOOR->value; }
    bool LEVEL_VAR_2() const { return _ABT_160_LEVEL_VAR_2->value; }

    // Returns a reference to the list inside this component's own settings asset, not a copy, so
    // it is valid only while that asset lives.
    const std::vector<Ref<GlobalBool>>& CONTREABTEST_LIST_TO_DISABLE() const;

    // Extends the base step, which has to run first because the additions here depend on the reset
    // flags.
    void Setup() override;

private:
    void OnWake() override;
    void OnStart() override;
    Routine BecomeReady();
};
