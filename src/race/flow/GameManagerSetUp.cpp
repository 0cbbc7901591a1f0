// What the manager does before the start button is pressed.

#include "course/endings/EndGameStadiumManager.h"
#include "course/level/LevelManager.h"
#include "economy/Shop/Shop.h"
#include "engine/core/Heap.h"
#include "engine/physics/Physics.h"
#include "engine/render/Constraints.h"
#include "engine/ui/Text.h"
#include "framework/components/CanvasBackground.h"
#include "framework/settings/IColorManager.h"
#include "framework/util/QvRandom.h"
#include "race/drawing/DrawingManager.h"
#include "race/extras/BoosterButton.h"
#include "race/flow/GameManager.h"
#include "race/flow/NewItemsPanel.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "services/abtest/ABTestHandler.h"
#include "services/ads/AdmobManager.h"
#include "services/publisher/MorvekDremble.h"

using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;
using MorvekPackages::Tool::Shop::CategoryData;
using MorvekPackages::Tool::Shop::Shop;

namespace Quorvane::Tarnhollow {

using MorvekPackages::Tech::Items::Skin;

namespace {

// Marks a race without a drawing door, so that SetUpOpponent leaves the opponent's copy without
// one too.
constexpr int NoDoor = -1;
constexpr int LevelsPerPalette = 5;
constexpr int LastLevelWithPlainOpponent = 10;
/// The heap grows by about this much for the first two sets of arms of a race, the second built beside the first.
constexpr std::size_t FirstArmsBytes = 1536 << 10;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const Ref<GlobalGameObject>& published, bool shown) {
    if (published) Show(published->value, shown);
}

// Null when there is no shop, no category or nothing worn in it. The lookup uses find, so asking
// about a category never adds an entry for it.
Ref<Skin> WornSkin(const Ref<CategoryData>& category) {
    const Ref<Shop> shop = Shop::Instance();
    if (!shop || !category) return nullptr;
    const auto worn = shop->currentlyUsedSkins.find(category);
    return worn == shop->currentlyUsedSkins.end() ? nullptr : worn->second;
}

Ref<Skin> OpponentSkin(int level) {
    const Ref<Shop> shop = Shop::Instance();
    // The tests run left to right, so the random draw is made only with a shop and past level 10.
    // Level 10 still gets the plain opponent, and level 11 is the first that may be dressed.
    const bool dressed = shop && level > LastLevelWithPlainOpponent && QvRandom::RandomRange(0, 10) > 3;
    return dressed ? shop->GetRandomSkin() : nullptr;
}

// Shared by both racers. Without a skin, both the body template and the shoe are handed over as
// null.
void Enter(PlayerBase& racer, Ref<Level> course, Ref<DrawingManager> drawing, const Ref<Skin>& skin) {
    racer.Init(course, drawing, skin ? skin->previewTemplate : nullptr, skin ? skin->shoe : nullptr);
}

}  // namespace

// LEVEL_VAR_2 wins when both tests are on. The bonus check and both copies of the level go through
// this name, so they read from the same list.
std::string GameManager::levelListName() {
    if (ABTestHandler::instance->LEVEL_VAR_2()) return "LEVEL_VAR_2";
    return ABTestHandler::instance->NEW_LEVEL_BONUS() ? "NEW LEVEL BONUS" : "LEVEL_VARIATIONS";
}

void GameManager::OnWake() {
    if (const auto ads = QuenlithTools::AdmobManager::GetInstance()) ads->ShowBanner();
    DOAwake();

    CHRONO->value = 0;
    levelCreationDone->value = false;
    // The hidden tools rank above the race, which only puts their panel away.
    if (const auto panel = _creativeTest.As<Component>()) panel->Owner().SetActive(false);
    smoothLookAt->SetEnabled(false);
    Show(uiProgressionBarRoundLeftGO, true);
    Show(uiProgressionBarRoundRightGO, !InChronoMode());

    // In chrono mode the test stops before the level list is asked, so a chrono run is not a bonus
    // level. BuildRace passes this flag to the levels, so it has to be set on wake, before
    // OnStart.
    isBonusLevel = !InChronoMode() && LevelManager::instance()->GetLevel(currentLevel, levelListName())->isBonusLevel;
    isFirstLevel = currentLevel < 2;
    instance = this;
    running = this;
}

void GameManager::OnStart() {
    Physics::SetAutoSimulation(true);
    progression->value = 0;
    Show(particleLevel, !InChronoMode());
    Show(particleLevelBonus, false);
    Show(particleLevelCHRONO, InChronoMode());

    // This comes before everything that uses the racers: FollowPlayer and the drawing manager
    // below both need the player that it creates.
    BuildRace();
    FollowPlayer();
    if (boosterButton) boosterButton->canvas->Owner().SetActive(false);
    RemoveBoosterButton();
    drawingManager->Init(player);
    initMenuManager->Raise(PlayedLevel(), 100);
    waitForFirstDraw = false;
    IGameManager::OnStart();

    if (textStart) {
        textStart1->text.clear();
        textStart->Owner().SetActive(false);
    }
    // The opponent is hidden only once it is fully built, with its own course, skin and distances
    // already set.
    if (opponent) opponent->Owner().SetActive(false);
    _DOUIBonusLevelAnim(isBonusLevel);
    Show(logo, !isBonusLevel && !InChronoMode());
    CanvasBackgroundHideChallengerLogic();

    GameManagerStarted();
    // Chrono mode raises the start button's event itself, so the run goes ahead without a press.
    // It comes last, when the racers, the menu and the camera are set up.
    if (InChronoMode()) _OnClickedStartButton->Raise();
    MorvekDremble::TrackCustomEvent("StartedGameType", {{"Type", std::string(InChronoMode() ? "Chrono" : "Normal")}});
}

void GameManager::BuildRace() {
    // The player has to exist before SetUpOpponent runs, because Opponent::Init finds it by
    // searching the scene.
    player = Instantiate(playerPrefab, transform())->Get<Player>();
    if (!IsSoloRun()) opponent = Instantiate(opponentPrefab, transform())->Get<Opponent>();
    raceHasOpponent->value = static_cast<bool>(opponent);

    level = CopyOfLevel(PlayedLevel());
    const int doorIndex = InsertDrawingDoor();
    SetUpPlayer();
    // A solo run stops here: no second course is built, and the new items panel is not told about
    // the level's items.
    if (!opponent) return;

    if (const auto panel = NewItemsPanel::current) panel->DONewItemPanelLogic(level->allItems);
    SetUpOpponent(doorIndex);
}

// Each racer gets an instance of its own, so a portion added to one course does not show up in the
// other.
Ref<Level> GameManager::CopyOfLevel(int number) {
    return Instantiate(LevelManager::instance()->GetLevel(number, levelListName()), transform()).As<Level>();
}

int GameManager::InsertDrawingDoor() {
    if (IsSoloRun() || !ABTestHandler::instance->DRAWING_DOOR_2()) return NoDoor;

    // Keys are counted by levels completed, and a level has a key or a door but not both.
    const Ref<ChestRoomKeysManager> keys = ChestRoomKeysManager::Instance();
    // A key that is due wins over the door. If the last key came at completed level 4 and the wait
    // is 2, the next is due from 6 completed levels on, which is currentLevel 7, and that level
    // gets no door.
    if (keys && keys->ShouldSpawnKey(currentLevel - 1)) return NoDoor;
    // The returned index goes on to SetUpOpponent, which puts the door at the same place in the
    // other copy. In both copies the door goes in before Level::Init runs.
    return LevelManager::instance()->AddDrawingDoorPortion(level);
}

void GameManager::SetUpPlayer() {
    level->Init(player, levelSpawnPosition->Position(), gameScale->value, PlayedLevel(), isBonusLevel, InChronoMode(),
                [this](Bounds bounds) { UpdateDestroyer(bounds); });
    Enter(*player, level, drawingManager, WornSkin(skinShopCategory));
}

void GameManager::SetUpOpponent(int doorIndex) {
    opponentLevel = CopyOfLevel(currentLevel);
    if (doorIndex != NoDoor) LevelManager::instance()->AddDrawingDoorPortion(opponentLevel, doorIndex);

    const Vec3 position = levelSpawnPosition->Position() + opponentLevelShiftPosition->value;
    // The bounds are ignored because the destroyer is sized from the player's course alone. Of the
    // two callbacks, only this one sets levelCreationDone, which the opponent checks before it
    // measures its distance to the finish.
    opponentLevel->Init(opponent, position, gameScale->value, currentLevel, isBonusLevel, false, [this](Bounds) {
        levelCreationDone->value = opponentLevelCreated = true;
        CheckIfAllLevelCreated();
    });
    Enter(*opponent, opponentLevel, drawingManager, OpponentSkin(currentLevel));
}

void GameManager::FollowPlayer() {
    if (canvasBackgroundHideOpponent) {
        Object& haze = canvasBackgroundHideOpponent->Owner();
        const Vec3 otherCourse = levelSpawnPosition->Position() + opponentLevelShiftPosition->value;
        // Halfway between the player and the opponent's course: with the player at z 0 and the
        // other course at z 12, the haze sits at z 6. It is placed before the constraint gets its
        // target.
        haze.SetPosition((player->Owner().Position() + otherCourse) / 2.f);
        haze.Get<SmoothTransformConstraint>()->target = player->Owner();
    }
    cameraSmoothTransform->target = player->Owner();
}

void GameManager::CanvasBackgroundHideChallengerLogic() {
    if (canvasBackgroundHideOpponent) canvasBackgroundHideOpponent->SetActive(opponent && !IsSoloRun());
}

void GameManager::SetColors() {
    IGameManager::SetColors();

    // Integer division groups the levels by five: levels 1 to 5 give palette 0, and level 6 gives
    // (6 - 1) / 5 = 1. The chrono level is not reduced by one, so there 0 to 4 share palette 0 and
    // 5 starts the next.
    const int palette = (InChronoMode() ? LEVEL_CHRONO_MODE->value : currentLevel - 1) / LevelsPerPalette;
    const auto take = [&](const std::string& key, GlobalColor& into) {
        // A palette without this key leaves the global colour as it was, and the backgrounds below
        // are then painted with that earlier value.
        if (!colorManager || !colorManager->ContainsColor(palette, key)) return;
        Log::Info("GameManager SetColors {}", key);
        into.value = colorManager->GetColor(palette, key);
    };
    take("gradient_1", *_colorBackgroundTop);
    take("gradient_2", *_colorBackgroundBottom);

    for (const Ref<CanvasBackground>& background : canvasBackgrounds) {
        if (background) background->SetColor(_colorBackgroundTop->value, _colorBackgroundBottom->value);
    }
}

void GameManager::UpdateDestroyer(Bounds bounds) {
    playerLevelCreated = true;
    CheckIfAllLevelCreated();

    // As deep as it is long, so that it lies under the opponent's course too.
    destroyerBottom->SetPosition(bounds.center - Math::Up * 20.f * bounds.extents.y);
    // The length in x is used for z as well. Extents of 50 by 4 give a scale of 500 by 40 by 500,
    // centred 80 below the middle of the course.
    destroyerBottom->SetLocalScale(10.f * Vec3(bounds.extents.x, bounds.extents.y, bounds.extents.x));
}

void GameManager::CheckIfAllLevelCreated() {
    // The two courses may report in either order, and the later one gets past this test. A solo
    // run needs only the player's course.
    if (!playerLevelCreated || !(opponentLevelCreated || IsSoloRun())) return;
    // Unscaled, so that a changed time scale does not stretch the 0.3 seconds.
    Tween::After(this, 0.3f, [this] { OnAllLevelCreated(); }).Unscaled();
}

void GameManager::OnAllLevelCreated() {
    // Built on fresh pages, the first arms would take a fault on each, a quarter of their time.
    Heap::Prepare(FirstArmsBytes);
    if (const Ref<EndGameStadiumManager> stadium = EndGameStadiumManager::Instance) stadium->RefreshPosition();
}

void GameManager::LaunchBoosterFXAtStart() {
    // The video's answer comes later, when the manager may be gone, so the callback checks its
    // reference before using it.
    MorvekDremble::ShowRewardedVideo([self = Ref(this)](bool watched) {
        if (self && !watched) self->RemoveBoosterButton();
    });
}

void GameManager::RemoveBoosterButton() {
    if (boosterButton) boosterButton->HideButton(true, true);
}

}  // namespace Quorvane::Tarnhollow
