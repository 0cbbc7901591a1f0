/*
 * Holds the event channels through which features call each other without knowing each other. Each
 * field creates its own asset, of the kind the field declares, when the kit is built. A feature
 * subscribes with the helpers in Listen.h, which add a listener to an object and bind a method to
 * it. The method takes the channel's whole payload, none of it, or fixed values instead. As one
 * kit lasts the whole run, the channels outlive the scenes whose objects listen to them.
 */
#pragma once

#include "content/NewAsset.h"
#include "framework/Vocabulary.h"

/// The channels that join one feature to another.
struct SharedChannels {
    // Runs the initialisers below, so a new channel needs only its own line here.
    SharedChannels();

    // The ticks carry the game-started flag, and are raised whatever it holds.
    Ref<UpdateBoolEvent> frameTick = NewAsset("FrameTick");
    // A listener that should rest outside a level has to test the flag it is handed: before the
    // start it is still called, with false.
    Ref<FixedUpdateBoolEvent> stepTick = NewAsset("StepTick");
    // A component derived from TickedByChannel is joined to a tick with ListenTick rather than
    // Listen, because that also marks its tick as bound.
    Ref<LateUpdateBoolEvent> lateTick = NewAsset("LateTick");
    // These two are raised only while a level runs.
    Ref<QvGameEvent_OnUpdate> runningFrame = NewAsset("RunningFrame");
    // Work bound here stands still when no level runs, so anything that must also move in the
    // menus belongs on stepTick.
    Ref<QvGameEvent_OnFixedUpdate> runningStep = NewAsset("RunningStep");

    // Start-up
    Ref<QvGameEvent> abTestInitialized = NewAsset("AbTestInitialized");
    // A channel without a payload can still call a method that needs arguments: Listen accepts
    // fixed ones, such as true, and passes them at each raise.
    Ref<QvGameEvent> loadingPageStartAnim = NewAsset("LoadingPageStartAnim");
    Ref<QvGameEvent> loadingBarFull = NewAsset("LoadingBarFull");
    // The compiler can't tell the two ints apart, so whoever raises this and whoever listens must
    // agree on their order.
    Ref<QvGameEventIntInt> initMenuManager = NewAsset("InitMenuManager");

    // A level, from first to last
    Ref<QvGameEvent_OnGameManagerStarted> managerStarted = NewAsset("ManagerStarted");
    Ref<OnPlayerAndOpponentCreated> racersCreated = NewAsset("RacersCreated");
    Ref<QvGameEventBool> showBonusBanner = NewAsset("ShowBonusBanner");
    // Reports the click alone; the start of the game has its own channel, gameHasStarted.
    Ref<QvGameEvent_OnClickedStartButton> clickedStartButton = NewAsset("ClickedStartButton");
    /// Raised before the flag itself changes.
    Ref<QvGameEventBool_OnGameHasStarted> gameHasStarted = NewAsset("GameHasStarted");
    /// The countdown is over.
    Ref<QvGameEvent> raceStarted = NewAsset("RaceStarted");
    /// True for the player.
    Ref<QvGameEventBool> enteringFinishLine = NewAsset("EnteringFinishLine");
    // A listener that needs only the fact, and not the text, can bind a method without parameters.
    Ref<QvGameEventString_OnGameOver> gameOverWhy = NewAsset("GameOverWhy");
    // A method bound here takes int, bool and int in that order, or nothing, or fixed values. One
    // that takes just the first int doesn't compile.
    Ref<QvGameEventIntBoolInt_OnLevelCompleted> levelCompleted = NewAsset("LevelCompleted");
    Ref<QvGameEvent> onWinAnimationDone = NewAsset("OnWinAnimationDone");
    Ref<QvGameEventInt_OnClickedClaimCoinsButton> clickedClaimCoins = NewAsset("ClickedClaimCoins");
    Ref<QvGameEvent_OnClickedNextButton> clickedNextButton = NewAsset("ClickedNextButton");
    // Listeners are components of objects, so those on objects destroyed by the reload go with
    // them, and the objects of the next scene must add their own.
    Ref<QvGameEvent_OnMainSceneWillBeReloaded> sceneWillReload = NewAsset("SceneWillReload");

    // Drawing
    Ref<QvGameEvent> startDrawing = NewAsset("StartDrawing");
    Ref<QvGameEvent> drawing = NewAsset("Drawing");
    Ref<QvGameEvent> stopDrawing = NewAsset("StopDrawing");
    Ref<QvGameEvent> meshCreated = NewAsset("MeshCreated");
    Ref<QvGameEventVector3> drawingPointWithoutInk = NewAsset("DrawingPointWithoutInk");
    Ref<QvGameEventSplineBool> reachedDrawingBoard = NewAsset("ReachedDrawingBoard");
    // This, reachedDrawingBoard and playerSplineReady have the same type, so a listener joined to
    // the wrong one of them still compiles.
    Ref<QvGameEventSplineBool> comparisonDone = NewAsset("ComparisonDone");

    // Racers. A bool says whether it is the player.
    Ref<QvGameEventSplineBool> playerSplineReady = NewAsset("PlayerSplineReady");
    Ref<QvGameEventPlayerBase> handsCreated = NewAsset("HandsCreated");
    Ref<QvGameEventGameObjectBool> skinUpdated = NewAsset("SkinUpdated");
    Ref<QvGameEventListVector3> onDestroyArmParts = NewAsset("OnDestroyArmParts");
    // The channel tells the side and the bool tells the racer. A method can't get the side as a
    // fixed value and the racer as well, because fixed values replace the payload.
    Ref<QvGameEventBool> leftArmPartsDestroyed = NewAsset("LeftArmPartsDestroyed");
    Ref<QvGameEventBool> rightArmPartsDestroyed = NewAsset("RightArmPartsDestroyed");
    // Here the channel tells the racer, not a bool, and the payload is a vector.
    Ref<QvGameEventVector3> playerReachedCheckpoint = NewAsset("PlayerReachedCheckpoint");
    Ref<QvGameEventVector3> opponentReachedCheckpoint = NewAsset("OpponentReachedCheckpoint");
    Ref<QvGameEventBool> respawn = NewAsset("Respawn");
    Ref<QvGameEventInt> playerRankingChanged = NewAsset("PlayerRankingChanged");
    /// Nothing may listen: racers respawn on portions they have passed.
    Ref<QvGameEventGameObject> addPortionToDestroyQueue = NewAsset("AddPortionToDestroyQueue");

    // Progress displays, score, stars and fever
    Ref<QvGameEvent> incrementProgression = NewAsset("IncrementProgression");
    // The plain, float and bool forms are separate assets. A listener hears only the one it is
    // joined to, so a display that must follow all three needs three listeners.
    Ref<QvGameEventFloat> incrementProgressionFloat = NewAsset("IncrementProgressionFloat");
    Ref<QvGameEventBool> incrementProgressionBool = NewAsset("IncrementProgressionBool");
    Ref<QvGameEventFloat> forceProgression = NewAsset("ForceProgression");
    Ref<QvGameEventInt> forceProgressionInt = NewAsset("ForceProgressionInt");
    Ref<QvGameEventFloat> decrementProgression = NewAsset("DecrementProgression");
    Ref<QvGameEventInt> decrementProgressionInt = NewAsset("DecrementProgressionInt");
    Ref<QvGameEvent_OnProgressionCompleted> progressionCompleted = NewAsset("ProgressionCompleted");
    Ref<QvGameEventBool_OnGridStepCompleted> gridStepCompleted = NewAsset("GridStepCompleted");
    Ref<QvGameEventInt> addPoint = NewAsset("AddPoint");
    Ref<QvGameEventFloat> addStars = NewAsset("AddStars");
    Ref<QvGameEventFloat> forceStars = NewAsset("ForceStars");
    Ref<QvGameEvent_OnStarsEmpty> starsEmpty = NewAsset("StarsEmpty");
    Ref<QvGameEvent_OnStarsFull> starsFull = NewAsset("StarsFull");
    Ref<QvGameEvent_OnPanelMunitionEmpty> munitionEmpty = NewAsset("MunitionEmpty");
    Ref<QvGameEvent_OnAddOneFever> addFever = NewAsset("AddFever");
    Ref<QvGameEvent_OnFeverStart> feverStart = NewAsset("FeverStart");
    Ref<QvGameEvent_OnFeverEnd> feverEnd = NewAsset("FeverEnd");

    // Coins, upgrades and the shop
    Ref<QvGameEvent_OnCollectCoin> collectCoin = NewAsset("CollectCoin");
    Ref<QvGameEvent> updateCoins = NewAsset("UpdateCoins");
    Ref<QvGameEventString> upgradeBought = NewAsset("UpgradeBought");
    Ref<QvGameEvent> upgradeCameraDone = NewAsset("UpgradeCameraDone");
    Ref<QvGameEvent> showUpgradeHand = NewAsset("ShowUpgradeHand");
    Ref<QvGameEvent> hideUpgradeHand = NewAsset("HideUpgradeHand");
    // SharedValues has a bool of the same name. They are two assets: this one marks a moment, and
    // that one holds a state that can be read later.
    Ref<QvGameEvent> startRVTaken = NewAsset("StartRVTaken");
    Ref<QvGameEvent> shopClosed = NewAsset("ShopClosed");

    // Timed events and time attack
    Ref<QvGameEventTemporaryEventTypeBool> temporaryEventRefresh = NewAsset("TemporaryEventRefresh");
    Ref<QvGameEventTemporaryEventTypeBool> temporaryEventAnimationDone = NewAsset("TemporaryEventAnimationDone");
    Ref<QvGameEvent> levelSelectorOpened = NewAsset("LevelSelectorOpened");
    Ref<QvGameEventInt> specificLevelSelected = NewAsset("SpecificLevelSelected");
    Ref<QvGameEventIntBoolInt> newChronoBestTime = NewAsset("NewChronoBestTime");
    Ref<QvGameEventBool> chronoModeCompleted = NewAsset("ChronoModeCompleted");
};
