/*
 * Assembles the race scene round one GameManager. BuildRaceSections reads the tables and builds
 * the templates ahead of time. AddRace then creates the manager, gives it the kit's shared values
 * and channels, and adds the parts it works with. Some steps of AddRace read fields of the manager
 * that earlier steps have filled, so they cannot be reordered freely.
 */
#include "content/race/RaceManager.h"

#include "content/DataFiles.h"
#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/CourseKit.h"
#include "content/course/Destroyers.h"
#include "content/race/Doors.h"
#include "content/race/DrawingRig.h"
#include "content/race/Perks.h"
#include "content/race/RaceEffects.h"
#include "content/race/RaceExtras.h"
#include "content/race/RaceView.h"
#include "content/race/Racers.h"
#include "content/screens/OptionalScreens.h"
#include "content/ui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/render/Constraints.h"
#include "engine/storage/Table.h"
#include "engine/ui/Canvas.h"
#include "interface/widgets/StartLabel.h"
#include "race/drawing/DrawingManager.h"
#include "race/extras/Crown.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"

using namespace Quorvane::Tarnhollow;

namespace {

// The constructor takes the kit only because sections are made from one. The value is read from
// racers.json while the struct is built, so the Get in BuildRaceSections is what loads it early.
struct RaceTuning {
    Ref<GlobalFloat> secondsStuckBeforeHand =
        NewValue("WaitBeforeShowingTuto", DataFiles::Load("racers.json").Float("secondsStuckBeforeHand"));

    explicit RaceTuning(const Kit&) {}
};

/// It hangs in front of the race's camera, so that the menus cover it. It is measured from the top, as the praise for
/// new arms is, so that the two stay apart on any screen. The countdown's words take the label's place.
void AddStartLabel(GameManager& manager) {
    using namespace Widgets;
    constexpr float Drop = 580;
    const auto canvas = Canvas(Object::Create("Start label"), 10, manager.smoothLookAt->Owner().Get<Camera>());
    // The race camera's near plane is at 1, so a distance below that would cut the label away.
    canvas->planeDistance = 2;
    const auto label = Label(canvas, "", Theme::Title.Colored(Theme::Gold)).At(Anchor::Top, 0, -Drop).Named("Start");
    manager.textStart = label;
    // This is a child of the start label, so that it moves along with it and the group added to
    // the label below covers both.
    manager.textStart1 = Label(label, "", Theme::Hero.Sized(135)).Named("Countdown");

    const Ref<StartLabel> oneWord = label.Add<StartLabel>();
    oneWord->label = manager.textStart;
    oneWord->countdown = manager.textStart1;
    oneWord->group = label.Add<Ui::Group>();
}

// The manager gets references to the kit's shared values and not their present contents, so that a
// change made on either side is seen on the other.
void ShareValues(const Kit& kit, GameManager& manager) {
    const SharedValues& values = kit.values;
    manager.gameScale = values.gameScale;
    manager.levelCreationDone = values.levelCreationDone;
    manager.IN_CHRONO_MODE = values.inChronoMode;
    manager.LEVEL_CHRONO_MODE = values.levelChronoMode;
    manager.CHRONO = values.chrono;
    manager.progressionPlayer = values.progressionPlayer;
    manager.progressionChallenger = values.progressionChallenger;
    manager.lastGameLose = values.lastGameLose;
    manager.raceHasOpponent = values.raceHasOpponent;
    manager.useButtonStart = values.useButtonToStart;
    manager.uiProgressionBarRoundLeftGO = values.progressBarRoundLeft;
    manager.uiProgressionBarRoundRightGO = values.progressBarRoundRight;
    manager.WaitBeforeShowingTuto = kit.Get<RaceTuning>().secondsStuckBeforeHand;
    manager.tunnelGlobalString = kit.Get<CourseKit>().features.tunnel;
}

void JoinChannels(const Kit& kit, const Ref<GameManager>& manager) {
    const SharedChannels& channels = kit.channels;
    manager->onPlayerAndOpponentCreated = channels.racersCreated;
    manager->raceIsStartedEvent = channels.raceStarted;
    manager->_OnClickedStartButton = channels.clickedStartButton;
    Listen(manager, channels.enteringFinishLine, &GameManager::OnEnteringFinishingLine);
    Listen(manager, channels.chronoModeCompleted, &GameManager::OnLevelChronoCompleted);

    // The listener for drawing sits on a child object, so that it can be switched off alone,
    // without silencing the manager's other listeners.
    manager->drawingListenerOneTime = manager->Owner().AddChild("First movement");
    ListenOn(manager->drawingListenerOneTime, manager, channels.drawing, &GameManager::OnDrawingEvent);
}

}  // namespace

void BuildRaceSections(const Kit& kit) {
    // The results are dropped here: the calls are made to have the templates built before AddRace
    // needs them.
    kit.Get<RaceTuning>();
    kit.Get<RaceEffects>();
    kit.Get<RaceExtras>();
    BuildRaceView(kit);
}

Ref<GameManager> AddRace(const Kit& kit) {
    const Ref<Object> root = Object::Create("GameManager");
    const Ref<GameManager> manager = root->Add<GameManager>();
    WireGameManager(kit, manager);
    ShareValues(kit, *manager);
    JoinChannels(kit, manager);

    manager->playerPrefab = kit.Get<Racers>().player->Owner();
    manager->opponentPrefab = kit.Get<Racers>().opponent->Owner();
    manager->levelSpawnPosition = root->AddChild("Level spawn");
    manager->destroyerBottom = AddDestroyers(kit, root);

    manager->drawingManager = AddDrawingRig(kit);
    manager->drawingManager->tutoAnimations = kit.Get<RaceExtras>().hands;
    // This has to be set before the next two steps, which reach the extrusion through the
    // manager's field.
    manager->lineDrawingExtrusion = manager->drawingManager->lineDrawingExtrusion;
    AddShapeAnalyser(kit, *manager->lineDrawingExtrusion);
    AddCardExtras(kit, *manager->lineDrawingExtrusion);
    AddVideoButtons(kit);

    // Sets the manager's smoothLookAt, from whose object AddStartLabel takes the camera, so the
    // label has to come after it.
    AddRaceView(kit, *manager);
    AddStartLabel(*manager);
    manager->boosterButton = AddBoosterButton(kit);
    // The manager is given no reference to the crown, which follows the race through the channels
    // bound in its template.
    Instantiate(kit.Get<RaceExtras>().crown);
    return manager;
}
