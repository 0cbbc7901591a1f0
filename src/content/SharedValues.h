#pragma once

#include "content/NewAsset.h"
#include "framework/Vocabulary.h"

/// The global values that more than one feature uses. A feature's own tuning lives in its own section.
struct SharedValues {
    SharedValues();

    // Saved. These names form preference keys, and so can never change.
    /// Read and write it through `CurrentLevel`, which keeps it above 0.
    Ref<GlobalPlayerPrefsInt> currentLevel = NewAsset("CurrentLevel");
    Ref<GlobalPlayerPrefsInt> winLossBalance = NewAsset("WinLossBalance");
    Ref<GlobalPlayerPrefsInt> speedLevel = NewAsset("SpeedLevel");
    Ref<GlobalPlayerPrefsInt> armsLevel = NewAsset("ArmsLevel");
    Ref<GlobalPlayerPrefsInt> offlineLevel = NewAsset("OfflineLevel");
    Ref<GlobalPlayerPrefsInt> inkLevel = NewAsset("InkLevel");
    Ref<GlobalPlayerPrefsBool> vibrationEnabled = NewAsset("VibrationEnabled");

    // What the upgrades are worth at their present levels
    Ref<GlobalFloat> speedValue = NewAsset("SpeedValue");
    Ref<GlobalFloat> armsValue = NewAsset("ArmsValue");
    Ref<GlobalFloat> offlineValue = NewAsset("OfflineValue");
    Ref<GlobalFloat> inkValue = NewAsset("InkValue");

    // The device and this run of the game
    Ref<GlobalFloat> screenWidth = NewAsset("ScreenWidth");
    Ref<GlobalFloat> screenHeight = NewAsset("ScreenHeight");
    Ref<GlobalFloat> screenRatioWidthHeight = NewAsset("ScreenRatioWidthHeight");
    Ref<GlobalFloat> screenRatioHeightWidth = NewAsset("ScreenRatioHeightWidth");
    Ref<GlobalBool> isOldDevice = NewAsset("IsOldDevice");
    Ref<GlobalString> cohort = NewAsset("Cohort");
    Ref<GlobalInt> levelsPlayedSinceWakeUp = NewAsset("LevelsPlayedSinceWakeUp");
    Ref<GlobalInt> interstitialCount = NewAsset("InterstitialCount");

    // The level being played
    /// The scale of both courses, and so of the racers in them.
    Ref<GlobalFloat> gameScale = NewValue("GameScale", 0.35f);
    Ref<GlobalBool> gameHasStarted = NewAsset("GameHasStarted");
    Ref<GlobalBool> levelCreationDone = NewAsset("LevelCreationDone");
    Ref<GlobalBool> lastGameLose = NewAsset("LastGameLose");
    Ref<GlobalBool> startRVTaken = NewAsset("StartRVTaken");
    Ref<GlobalBool> addHands = NewValue("AddHands", true);
    Ref<GlobalFloat> progression = NewAsset("Progression");
    Ref<GlobalFloat> progressionPlayer = NewAsset("ProgressionPlayer");
    Ref<GlobalFloat> progressionChallenger = NewAsset("ProgressionChallenger");
    Ref<GlobalBool> raceHasOpponent = NewAsset("RaceHasOpponent");
    Ref<GlobalInt> score = NewAsset("Score");
    Ref<GlobalInt> bestScore = NewAsset("BestScore");
    Ref<GlobalColor> colorBackgroundTop = NewAsset("ColorBackgroundTop");
    Ref<GlobalColor> colorBackgroundBottom = NewAsset("ColorBackgroundBottom");
    Ref<GlobalListString> nicknames = NewAsset("Nicknames");
    Ref<GlobalBool> inChronoMode = NewAsset("InChronoMode");
    Ref<GlobalInt> levelChronoMode = NewValue("LevelChronoMode", -1);
    Ref<GlobalFloat> chrono = NewAsset("Chrono");

    // What the menus publish
    Ref<GlobalGameObject> buttonStart = NewAsset("ButtonStart");
    Ref<GlobalGameObject> uiCamera = NewAsset("UiCamera");
    Ref<GlobalGameObject> progressBarRoundLeft = NewAsset("ProgressBarRoundLeft");
    Ref<GlobalGameObject> progressBarRoundRight = NewAsset("ProgressBarRoundRight");
    Ref<GlobalVector3> textScorePosition = NewAsset("TextScorePosition");
    Ref<GlobalVector3> textScoreAnchoredPosition = NewAsset("TextScoreAnchoredPosition");
    Ref<GlobalBool> isShowingUpgradeHand = NewAsset("IsShowingUpgradeHand");

    // Which parts of the interface the game uses
    Ref<GlobalBool> useLoadingPage = NewValue("UseLoadingPage", true);
    Ref<GlobalBool> useLogo = NewValue("UseLogo", true);
    Ref<GlobalBool> useButtonToStart = NewValue("UseButtonToStart", true);
    Ref<GlobalBool> useRewardManager = NewValue("UseRewardManager", true);
    Ref<GlobalBool> useResetButton = NewAsset("UseResetButton");
    Ref<GlobalBool> useFever = NewAsset("UseFever");
    Ref<GlobalBool> usePanelMunition = NewAsset("UsePanelMunition");
    Ref<GlobalBool> useWorldMap = NewAsset("UseWorldMap");
    Ref<GlobalBool> displayTextLevel = NewValue("MenuManager/Global Varialbles/Display Text Level", true);
    Ref<GlobalBool> displayTextScore = NewAsset("MenuManager/Global Varialbles/Display Text Score");
};
