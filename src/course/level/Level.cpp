/*
 * Assembles a level from portion templates laid end to end, and answers questions about it during
 * the race. `Init` places the racer and runs the build as a routine over several frames: portions,
 * saved offsets, bounds, signs, coins, a mid-course reward, and last the callback. `Build`,
 * `Clear` and `Reset` handle the portions at once and skip the rest. Built portions and
 * `originalPositions` match index by index, which the saved offsets depend on.
 */
#include "course/level/Level.h"

#include <stdexcept>

#include "course/level/CheckPoint.h"
#include "course/level/CoinLayouts.h"
#include "course/level/FinishingLine.h"
#include "course/level/PanneauInGame.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "race/effects/QvPoolManager.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "race/racer/PlayerBase.h"
#include "services/abtest/ABTestHandler.h"

using namespace Quorvane::Internal::Settings;
using namespace Quorvane::Tarnhollow;
using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;

namespace {

// In the level's own units.
constexpr float StartHeight = 6;
constexpr float KeyHeight = 6;
constexpr float FallOutMargin = 10;

constexpr int FewestPortionsForDoor = 5;
constexpr int LastLevelWithoutBoard = 10;

}  // namespace

void Level::Init(Ref<PlayerBase> player, Vec3 levelPosition, float levelScale, int currentLevel,
                 bool isPlayingBonusLevel, bool inChronoMode, BuiltCallback callbackLevelInit) {
    // Scale and position come first, because the start marker and the portions take their world
    // places from the level.
    Owner().SetLocalScale(Vec3(levelScale));
    Owner().SetPosition(levelPosition);
    // Must precede the build: checkpoints and the finishing line look for the racer below the
    // level as they wake.
    player->Owner().SetParent(Owner(), Keep::Local);
    MovePlayerToStart(player);

    isPlayer = player->isPlayer;
    // The routine has to reach its first wait within this call, since the lines below read the
    // first portion. That is why it doesn't wait after template 0.
    StartRoutine(
        BuildAllPortions(levelScale, currentLevel, isPlayingBonusLevel, inChronoMode, std::move(callbackLevelInit)));
    if (levelPortionsInSceneList.empty()) throw std::logic_error("The level " + Owner().name + " has no portion");
    startPosition = levelPortionsInSceneList.front()->startPosition->Position();
}

Routine Level::BuildAllPortions(float levelScale, int currentLevel, bool isPlayingBonusLevel, bool inChronoMode,
                                BuiltCallback callbackLevelInit) {
    originalPositions.clear();
    levelPortionsInSceneList.clear();
    for (std::size_t i = 0; i < levelPortionPrefabsList.size(); ++i) {
        if (!levelPortionPrefabsList[i]) continue;
        AppendPortion(levelPortionPrefabsList[i], static_cast<int>(levelPortionPrefabsList.size()));
        // Spreads the work, one portion a frame, once the first is in place.
        if (i >= 1) co_await NextFrame();
    }
    FinishChain();
    co_await CalculateLevelBounds(levelScale);
    co_await NextFrame();

    if (!isPlayer) {
        // The signs are for the player; the opponent's level goes without them.
        for (const Ref<PanneauInGame>& sign : Owner().GetAllInChildren<PanneauInGame>()) Destroy(sign->Owner());
    }
    PlaceCoins(isPlayer && !inChronoMode, currentLevel);
    if (isPlayer && !isPlayingBonusLevel && !inChronoMode) PlaceMidCourseReward(levelScale, currentLevel);
    // Called last, so that the receiver finds the level complete and its bounds known.
    if (callbackLevelInit) callbackLevelInit(levelBounds);
}

void Level::AppendPortion(Ref<LevelPortion> prefab, int nbPortions) {
    const Ref<LevelPortion> previous = levelPortionsInSceneList.empty() ? nullptr : levelPortionsInSceneList.back();
    // Made where the chain puts it, so that what wakes with it is set up in its place: the stands of the finish, laid
    // out as the jump wakes, would otherwise stand beside the start, on the home screen, until the race moves them.
    const Quat turn = Owner().Rotation() * prefab->Owner().LocalRotation();
    const Ref<LevelPortion> portion = Instantiate(prefab, prefab->PlaceIn(*this, previous), turn, transform());
    if (previous) {
        portion->InitLevelPortion(this, previous, nbLevelPortions(), isPlayer, nbPortions);
    } else {
        portion->InitLevelPortion(this, Vec3(0), isPlayer);
    }
    // Noted before `FinishChain` shifts the portion, because offsets are measured from this
    // unshifted place.
    originalPositions.push_back(portion->Owner().LocalPosition());
    levelPortionsInSceneList.push_back(portion);
}

void Level::FinishChain() {
    const Portions& built = levelPortionsInSceneList;
    if (built.empty()) return;
    const std::size_t templates = levelPortionPrefabsList.size();
    for (std::size_t i = 0; i < built.size(); ++i) {
        Object& portion = built[i]->Owner();
        // Saved offsets apply when there is one for each template. Seven offsets for eight
        // templates, as after an insertion, are ignored rather than given to the wrong portions.
        if (offsetPositions.size() == templates) portion.SetLocalPosition(originalPositions[i] + offsetPositions[i]);
        if (portionsRotation.size() == templates) portion.SetLocalEuler(portionsRotation[i]);
    }
    finishingLine = built.back()->Owner().GetInChildren<FinishingLine>();
    // Measured after the offsets have moved the ends.
    LevelLength = built.back()->endPosition->Position().x - built.front()->startPosition->Position().x;
}

Routine Level::CalculateLevelBounds(float levelScale) {
    co_await NextFrame();
    levelBounds = GetBounds(Owner());
    // At scale 0.5 the margin is 5, so a level whose lowest point is -2 ends the game at -7.
    const float margin = FallOutMargin * levelScale;
    gameOverPositionY = levelBounds.Min().y - margin;
    gameOverPositionXMin = levelBounds.Min().x - margin;
    gameOverPositionXMax = levelBounds.Max().x + margin;
}

Bounds Level::GetBounds(const Object& object) {
    // Starts with no box at all, since an empty one would pull the origin into the bounds. With no
    // enabled renderer the result is a default box.
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        if (all) {
            all->Enclose(renderer->WorldBounds());
        } else {
            all = renderer->WorldBounds();
        }
    }
    return all.value_or(Bounds{});
}

void Level::PlaceCoins(bool spawn, int currentLevel) {
    for (const auto& layouts : Owner().GetAllInChildren<CoinLayouts>()) {
        layouts->SetEnabled(spawn);
        if (spawn) layouts->DOSPAWN(currentLevel);
    }
}

void Level::PlaceMidCourseReward(float levelScale, int currentLevel) {
    const auto checkpoints = Owner().GetAllInChildren<CheckPoint>(Search::All);
    if (checkpoints.empty()) return;
    const float middle = levelPortionsInSceneList.front()->startPosition->Position().x + LevelLength * 0.5f;
    const auto fromMiddle = [middle](const Ref<CheckPoint>& at) { return std::abs(at->Owner().Position().x - middle); };
    // Picks the checkpoint nearest the middle. With the start at 10 and a length of 200 the middle
    // is 110, so of checkpoints at 60, 100 and 150 the one at 100 wins.
    const Vec3 place = std::ranges::min(checkpoints, {}, fromMiddle)->Owner().Position();

    const auto keys = ChestRoomKeysManager::Instance();
    if (keys && keys->ShouldSpawnKey(CurrentLevel::instance()->currentLevel() - 1)) {
        // A key takes precedence. A board is considered when no key is due, from level 11 on, with
        // the test switched on, and then about half the time.
        QvPoolManager::instance()->SpawnKeyCollectable(Owner(), place + Math::Up * KeyHeight * levelScale);
    } else if (currentLevel > LastLevelWithoutBoard && ABTestHandler::instance->DRAWING_OBSTACLE() &&
               Random::Value() >= 0.5f) {
        QvPoolManager::instance()->SpawnDrawingBoard(Owner(), place);
    }
}

float Level::GetPositionRatio(Ref<Object> racer) const {
    // With the start at 10 and a length of 200, a racer at 60 is a quarter of the way. Before the
    // chain is finished the length isn't positive yet, and the answer is 0.
    return LevelLength > 0 ? Math::Clamp01((racer->Position().x - startPosition.x) / LevelLength) : 0;
}

Ref<GlobalString> Level::GetPortionFeatureAt(Vec3 position) const {
    for (const Ref<LevelPortion>& portion : levelPortionsInSceneList) {
        // Relies on the portions being in order along x: the first whose end lies ahead holds the
        // position. Past the last end, the first portion's feature is returned.
        if (portion->endPosition->Position().x > position.x) return portion->PORTION_FEATURE;
    }
    return levelPortionsInSceneList.at(0)->PORTION_FEATURE;
}

// Needs a finished chain whose last portion holds a finishing line.
float Level::FinishLineX() const { return finishingLine->Owner().Position().x; }

Vec3 Level::GetPositionAtStart() {
    const Vec3 marker = playerPositionAtStart->LocalPosition();
    // Asking for the start also moves the marker to the fixed height, keeping its x and z.
    playerPositionAtStart->SetLocalPosition({marker.x, StartHeight, marker.z});
    return playerPositionAtStart->Position();
}

void Level::MovePlayerToStart(Ref<PlayerBase> racer) { racer->Owner().SetPosition(GetPositionAtStart()); }

void Level::UpdatePlayerTimeChronoOnLevelCompleted(float seconds, bool inChronoMode) {
    if (isPlayer) levelDatas->UpdatePlayerTimeChronoOnLevelCompleted(seconds, inChronoMode);
}

const Level::Items& Level::getListAllItems() {
    // Refilled on each call, so a reference kept from an earlier call changes with it. It reads
    // the templates, so the level needn't be built.
    allItems.clear();
    for (const Ref<LevelPortion>& portion : levelPortionPrefabsList) {
        if (portion) std::ranges::copy(portion->levelPortionItems, std::back_inserter(allItems));
    }
    return allItems;
}

void Level::AddPortionsToLevel(Ref<LevelPortion> portion) {
    // Goes in before the last template, so that the course still ends with the same portion. An
    // empty list gives -1, which throws.
    AddPortionsToLevelAtPos(portion, static_cast<int>(levelPortionPrefabsList.size()) - 1);
}

void Level::AddPortionsToLevelAtPos(Ref<LevelPortion> portion, int index) {
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > std::ssize(levelPortionPrefabsList)) {
        throw std::out_of_range("The level " + Owner().name + " has no place " + std::to_string(index));
    }
    levelPortionPrefabsList.insert(levelPortionPrefabsList.begin() + index, portion);
}

int Level::AddPortionsToLevelAtRandomPos(Ref<LevelPortion> portion) {
    const int count = static_cast<int>(levelPortionPrefabsList.size());
    if (count < FewestPortionsForDoor) return -1;
    // Aims at the second half, short of the end: ten templates give the bounds 5 and 8. The
    // minimum of five keeps the lower bound below the upper and `index - 1` valid.
    const int index = Random::Range(count / 2, count - 2);
    const Ref<LevelPortion> before = levelPortionPrefabsList[index - 1];
    // No second place is tried after a hole; the caller gets -1, as for a level that is too short.
    if (before && before->PORTION_FEATURE && before->PORTION_FEATURE->value == "HOLE") return -1;
    AddPortionsToLevelAtPos(portion, index);
    return index;
}

void Level::ChangeLevelPortionPrefabList(const Portions& list) {
    // The length doesn't change: three new templates over five replace the first three and leave
    // the other two.
    std::copy_n(list.begin(), std::min(list.size(), levelPortionPrefabsList.size()), levelPortionPrefabsList.begin());
}

void Level::Build(bool forPlayer) {
    // Keeps the saved offsets, so that `FinishChain` can apply them again.
    Clear(false);
    isPlayer = forPlayer;
    originalPositions.clear();
    for (const Ref<LevelPortion>& prefab : levelPortionPrefabsList) {
        if (prefab) AppendPortion(prefab, 0);
    }
    FinishChain();
}

void Level::Clear(bool eraseOffsets) {
    Portions portions = Owner().GetAllInChildren<LevelPortion>();
    // Those of an earlier build stay until the frame ends.
    std::erase_if(portions, [](const Ref<LevelPortion>& portion) { return portion->Owner().IsDoomed(); });
    if (eraseOffsets) {
        offsetPositions.clear();
        portionsRotation.clear();
        // Despite the parameter's name, the offsets are taken afresh from where the portions stand
        // now. One built at x 10 and since moved to 12 saves an offset of 2. If the counts differ,
        // none are saved.
        for (std::size_t i = 0; i < portions.size() && originalPositions.size() == portions.size(); ++i) {
            offsetPositions.push_back(portions[i]->Owner().LocalPosition() - originalPositions[i]);
            portionsRotation.push_back(portions[i]->Owner().LocalEuler());
        }
    }
    for (const Ref<LevelPortion>& portion : portions) portion->DestroyLevelPortion();
    levelPortionsInSceneList.clear();
}

void Level::Reset() {
    // Saves the present layout before the rebuild, which then restores it. The second clearing,
    // inside `Build`, skips the portions already doomed here.
    Clear(true);
    Build(true);
}
