/*
 * Builds the framework's own objects and connects them to the kit. The tick managers are given the
 * kit's tick channels, and the time manager, the resolution governor and the game manager listen
 * to those same channels, so none of them needs to know another. Settings come from
 * `GameSettings`, and values such as `gameHasStarted` are handed to several objects from the one
 * kit.
 */
#include "content/FrameworkObjects.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/boot/TickManagers.h"
#include "framework/components/SceneHelpers.h"
#include "framework/display/DynamicResolution.h"
#include "framework/flow/FadeManager.h"
#include "framework/flow/IGameManager.h"
#include "framework/time/GlobalTaskQueue.h"
#include "framework/time/TimeManager.h"

namespace {

// Does what the three tick managers have in common. The manager is returned because the field for
// its channel has a different name in each type, so the caller must set it.
template <class Manager>
Ref<Manager> AddTickManager(const Kit& kit, std::string name) {
    Ref<Manager> manager = Object::Create(std::move(name))->Add<Manager>();
    manager->gameIsStarted = kit.values.gameHasStarted;
    return manager;
}

GameManagerWiring SharedWiring(const Kit& kit) {
    const GameSettings& settings = kit.Get<GameSettings>();
    const SharedChannels& channels = kit.channels;
    // Designated initializers must keep the order in which `GameManagerWiring` declares its
    // fields, and a field left out gets its default without an error.
    return {
        .menuManagerSettings = settings._MenuManagerSettings,
        .colorManager = settings._IColorManager,
        ._currentLevel = settings._CurrentLevel,
        .soUpdateEvent = channels.runningFrame,
        .soFixedUpdateEvent = channels.runningStep,
        .onGameManagerStarted = channels.managerStarted,
        .onMainSceneWillBeReload = channels.sceneWillReload,
        .gameHasStartedEvent = channels.gameHasStarted,
        .levelCompletedEvent = channels.levelCompleted,
        .gameOverWhyEvent = channels.gameOverWhy,
        .incrementProgression = channels.incrementProgression,
        .incrementProgressionBool = channels.incrementProgressionBool,
        .incrementProgressionFloat = channels.incrementProgressionFloat,
        .forceProgression = channels.forceProgression,
        .decrementProgression = channels.decrementProgression,
        .forceProgressionInt = channels.forceProgressionInt,
        .decrementProgressionInt = channels.decrementProgressionInt,
        .initMenuManager = channels.initMenuManager,
        .addFeverAmount = channels.addFever,
        .onFeverDone = channels.feverEnd,
        .addPoint = channels.addPoint,
    };
}

// Puts the handler on the host's own object, fills in its channels and then subscribes it to the
// buttons, the progression and the fever.
Ref<GameManagerEventHandler> AddEventHandler(const Kit& kit, Object& host) {
    Ref<GameManagerEventHandler> handler = host.Add<GameManagerEventHandler>();
    // The cast picks the assignment of the base, so only the wiring is overwritten.
    // `gameHasStarted` isn't part of it and is set separately.
    static_cast<GameManagerWiring&>(*handler) = SharedWiring(kit);
    handler->gameHasStarted = kit.values.gameHasStarted;

    Listen(handler, kit.channels.clickedStartButton, &GameManagerEventHandler::OnClickedStartButton);
    Listen(handler, kit.channels.clickedNextButton, &GameManagerEventHandler::OnClickedNextLevelButton);
    Listen(handler, kit.channels.progressionCompleted, &GameManagerEventHandler::ProgressionCompleted);
    Listen(handler, kit.channels.feverStart, &GameManagerEventHandler::OnFeverStart);
    return handler;
}

/// It is copied, so that its settings are made once however often the game starts over.
struct ResolutionTemplate {
    // A member initializer runs before the constructor's body, so the governor exists by the time
    // the body fills it in.
    Ref<DynamicResolution> governor = Object::CreateTemplate("DynamicResolution")->Add<DynamicResolution>();

    explicit ResolutionTemplate(const Kit& kit) {
        DynamicResolution& to = *governor;
        // Added to the template, so that each copy has it and outlives a change of scene.
        to.Owner().Add<DontDestroyMeOnLoad>();
        to.isOldDevice = kit.values.isOldDevice;
        to.RESIZED = NewAsset("Resolution/Resized");
        to._DisableResolutionChangesAndEvaluation = NewAsset("Resolution/Disabled");
        // Here and below, each value asset starts from the component's own default, so a default
        // is changed in `DynamicResolution` and not here.
        to._StartingRatioOverride = NewValue("Resolution/StartingRatio", to.StartingRatioOverride);
        to._StaticResolution = NewValue("Resolution/Static", to.StaticResolution);
        to._BasedOnSceneAvg = NewValue("Resolution/BasedOnSceneAvg", to.BasedOnSceneAvg);
        to._InvokeRecursively = NewValue("Resolution/StepsALevel", to.InvokeRecursively);
        to._OnlyOnSceneChange = NewValue("Resolution/OnlyOnSceneChange", to.OnlyOnSceneChange);
        to._InferiorFpsLimit = NewValue("Resolution/InferiorFpsLimit", to.InferiorFpsLimit);
        to._SuperiorFpsLimit = NewValue("Resolution/SuperiorFpsLimit", to.SuperiorFpsLimit);
        to._TargetFps = NewValue("Resolution/TargetFps", to.TargetFps);
        Listen(governor, kit.channels.managerStarted, &DynamicResolution::OnGameManagerStarted);
        ListenTick(governor, kit.channels.frameTick, &DynamicResolution::ONUpdate);
    }
};

}  // namespace

// Copies the `BootSettings` part of the game's settings into a new component. The cast keeps the
// component's other fields out of the assignment.
void AddBootObject(const Kit& kit) {
    static_cast<BootSettings&>(*Object::Create("SO")->Add<SO>()) = kit.Get<GameSettings>();
}

// Builds a canvas under `keeper` with one overlay stretched over it. The fade manager sits on the
// canvas and gets the overlay's group and image to work on, so both must be there before it is
// used.
void AddFadeOverlay(const Kit& kit, Ref<Object> keeper) {
    const Ref<Object> canvas = Ui::Frame::Create("FadeManager", keeper)->Owner();
    // The sorting order decides how this canvas is layered against the others, so the overlay
    // covers only those with a lower one.
    canvas->Add<Ui::Canvas>()->sortingOrder = FadeSortingOrder;

    const Ref<Ui::Frame> overlay = Ui::Frame::Create("Overlay", canvas);
    overlay->Stretch();

    const GameSettings& settings = kit.Get<GameSettings>();
    const Ref<FadeManager> fade = canvas->Add<FadeManager>();
    fade->canvasHidder = overlay->Owner().Add<Ui::Group>();
    fade->canvasImageHidder = overlay->Owner().Add<Ui::Image>();
    // Lets the overlay catch touches that would otherwise reach what lies beneath it.
    fade->canvasImageHidder->raycastTarget = true;
    // One colour serves both directions; only the durations and delays are set apart.
    fade->colorIn = fade->colorOut = settings.fadeColor;
    fade->durationIn = settings.fadeInSeconds;
    fade->durationOut = settings.fadeOutSeconds;
    fade->delayIn = settings.fadeInDelay;
    fade->delayOut = settings.fadeOutDelay;
}

void AddTaskQueue() { Object::Create("GlobalTaskQueue")->Add<GlobalTaskQueue>(); }

// The governor is a component, but copying it brings its whole object, with the component that
// keeps it across scenes.
void AddDynamicResolution(const Kit& kit) { Instantiate(kit.Get<ResolutionTemplate>().governor); }

void AddTimeManager(const Kit& kit) {
    using MorvekPackages::Tech::Times::TimeManager;
    const Ref<Object> root = Object::Create("TimeManager");
    root->Add<DontDestroyMeOnLoad>();
    // Listens to the fixed step, not the frame, so it is called as often as the physics steps and
    // not as often as the picture is drawn.
    ListenTick(root->Add<TimeManager>(), kit.channels.stepTick, &TimeManager::ONFixedUpdate);
}

// Each manager gets the channel for its own phase: the frame, the fixed step or the late update.
// Whatever is subscribed with `ListenTick` in this file depends on the first two, so without these
// managers it would not be ticked.
void AddTickManagers(const Kit& kit) {
    AddTickManager<UpdateManager>(kit, "UpdateManager")->OnUpdate = kit.channels.frameTick;
    AddTickManager<FixedUpdateManager>(kit, "FixedUpdateManager")->OnFixedUpdate = kit.channels.stepTick;
    AddTickManager<LateUpdateManager>(kit, "LateUpdateManager")->OnLateUpdateManager = kit.channels.lateTick;
}

// Gives a game manager its event handler, the kit's shared values and its subscriptions. The
// handler goes on the manager's own object, so the two live and die together. Call it once for a
// manager: a second call would add another handler and subscribe again.
void WireGameManager(const Kit& kit, Ref<IGameManager> manager) {
    manager->_gameManagerEventHandler = AddEventHandler(kit, manager->Owner());
    manager->DOShowUIBonusBandeauEvent = kit.channels.showBonusBanner;
    manager->isShowingHandUpgradeTuto = kit.values.isShowingUpgradeHand;
    manager->LEVEL_PLAYED_SINCE_WAKE_UP = kit.values.levelsPlayedSinceWakeUp;
    manager->buttonStartGO = kit.values.buttonStart;
    // The two sides use different names here; the field takes the kit's `winLossBalance`.
    manager->countTotalLoseCurrentLevel = kit.values.winLossBalance;
    manager->progression = kit.values.progression;
    manager->score = kit.values.score;
    manager->useWorldMap = kit.values.useWorldMap;

    // The manager hears both ticks, so work in `ONUpdate` follows the frame rate and work in
    // `ONFixedUpdate` the fixed step.
    ListenTick(manager, kit.channels.frameTick, &IGameManager::ONUpdate);
    ListenTick(manager, kit.channels.stepTick, &IGameManager::ONFixedUpdate);
    Listen(manager, kit.channels.upgradeBought, &IGameManager::OnUpgradeCompetenceLevel);
    Listen(manager, kit.channels.upgradeCameraDone, &IGameManager::AnimUpgradeCompleted);
}
