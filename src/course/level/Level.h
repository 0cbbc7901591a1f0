#pragma once

#include <functional>
#include <vector>

#include "course/level/LevelPortion.h"
#include "engine/core/Bounds.h"
#include "framework/levels/LevelInterface.h"

class FinishingLine;

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// One racer's course: a chain of portions along +x, built one a frame.
class Level : public LevelInterface {
public:
    using Portions = std::vector<Ref<LevelPortion>>;
    using Items = std::vector<Ref<Quorvane::Tarnhollow::Item>>;
    using BuiltCallback = std::function<void(Bounds)>;

    Portions levelPortionPrefabsList;  ///< empty entries are skipped
    Items allItems;
    /// Hand corrections. Each list applies only when it has one entry for each template.
    std::vector<Vec3> offsetPositions, portionsRotation;
    Ref<Object> playerPositionAtStart;

    // Known once the build has got that far.
    Portions levelPortionsInSceneList;
    Ref<FinishingLine> finishingLine;
    Vec3 startPosition;
    float LevelLength = 0;
    Bounds levelBounds;
    /// A racer beyond any of these has fallen out.
    float gameOverPositionY = 0, gameOverPositionXMin = 0, gameOverPositionXMax = 0;
    bool isPlayer = false;

    /// Adopts the racer and starts building. `callbackLevelInit` gets the course's bounds when all is in place.
    void Init(Ref<Quorvane::Tarnhollow::PlayerBase> player, Vec3 levelPosition, float levelScale, int currentLevel,
              bool isPlayingBonusLevel, bool inChronoMode, BuiltCallback callbackLevelInit);

    /// How far along the course that is, 0 to 1.
    float GetPositionRatio(Ref<Object> racer) const;
    /// Past the last portion, the first one's.
    Ref<GlobalString> GetPortionFeatureAt(Vec3 position) const;
    Vec3 GetPositionAtStart();
    /// Where the finish line stands along the course, in the world.
    float FinishLineX() const;
    void MovePlayerToStart(Ref<Quorvane::Tarnhollow::PlayerBase> racer);
    void UpdatePlayerTimeChronoOnLevelCompleted(float seconds, bool inChronoMode);

    const Portions& getLevelPortionsList() const { return levelPortionPrefabsList; }
    const Portions& getLevelPortionsInScene() const { return levelPortionsInSceneList; }
    int nbLevelPortions() const { return static_cast<int>(levelPortionsInSceneList.size()); }
    bool GetIsPlayer() const { return isPlayer; }
    /// Gathers `allItems` anew from the templates.
    const Items& getListAllItems();

    /// Before the last portion.
    void AddPortionsToLevel(Ref<LevelPortion> portion);
    void AddPortionsToLevelAtPos(Ref<LevelPortion> portion, int index);
    /// Somewhere in the second half. Returns the index, or -1 when the level is too short or the place follows a hole.
    int AddPortionsToLevelAtRandomPos(Ref<LevelPortion> portion);
    /// Replaces the templates at the indices that both lists have.
    void ChangeLevelPortionPrefabList(const Portions& list);

    /// Builds the whole chain at once, with no racer, limits or rewards, and every checkpoint as authored.
    void Build(bool forPlayer);
    /// With `eraseOffsets`, first records how the portions were moved by hand.
    void Clear(bool eraseOffsets);
    /// Makes the hand moves part of every later build.
    void Reset();
    Routine CalculateLevelBounds(float levelScale);
    /// Round every enabled renderer at or below `object`.
    static Bounds GetBounds(const Object& object);

private:
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override { Clear(false); }

    Routine BuildAllPortions(float levelScale, int currentLevel, bool isPlayingBonusLevel, bool inChronoMode,
                             BuiltCallback callbackLevelInit);
    void AppendPortion(Ref<LevelPortion> prefab, int nbPortions);
    void FinishChain();
    void PlaceCoins(bool spawn, int currentLevel);
    void PlaceMidCourseReward(float levelScale, int currentLevel);

    std::vector<Vec3> originalPositions;  ///< where the chain put each portion
};
