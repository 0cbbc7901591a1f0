#pragma once

#include <string>
#include <vector>

#include "course/level/PortionFeature.h"

class CheckPoint;
class Level;
class MeshBender;
class PortionEnd;
class SplineColliderContainer;

namespace Quorvane::Internal {
class PortionDataSOBase;
}

/// One piece of course, from its start marker to its end marker. Its ground is made by the tilers below it.
class LevelPortion : public PrefabMonoBehavior {
public:
    using Items = std::vector<Ref<Quorvane::Tarnhollow::Item>>;

    Ref<GlobalString> PORTION_FEATURE;
    Items levelPortionItems;
    Ref<Object> startPosition, endPosition;
    Ref<CheckPoint> checkPoint;  ///< may be none
    /// For the feature preview, which builds outside any race.
    Ref<MeshBender> meshBenderPrefab;
    Ref<SplineColliderContainer> meshColliderPrefab;

    // The designer's notes; play reads none of them.
    std::string NAME;
    Ref<PortionDataSOBase> portionDatas;
    ARMS_OPPONENT_ENUM _ARMS_OPPONENT_ENUM = ARMS_OPPONENT_ENUM::NONE;
    float distanceStartEnd = 0;
    int difficulty = 0;

    // Set by the build.
    Ref<Level> level;
    int portionIndex = 0;
    Ref<LevelPortion> prevPortion, nextPortion;
    Ref<PortionEnd> portionEnd;
    bool isPlayer = false;

    /// As the first portion, at a position in the level's space.
    void InitLevelPortion(Ref<Level> owningLevel, Vec3 position, bool forPlayer);
    /// As a later one, carrying on from `previous`.
    void InitLevelPortion(Ref<Level> owningLevel, Ref<LevelPortion> previous, int index, bool forPlayer,
                          int nbPortions);
    /// Where a copy of this template stands in the world once `owningLevel` has chained it after `previous`, or put it
    /// first when there is none.
    Vec3 PlaceIn(const Level& owningLevel, Ref<LevelPortion> previous) const;
    /// Keeps every other checkpoint, counting back from the end.
    void InitCheckPoint(int index, int nbPortions);
    void InitPortionEnd();
    /// Prepares a lone copy for the feature preview. Throws when it has no feature.
    void InitPortion();

    void Build(Ref<MeshBender> benderTemplate = nullptr, Ref<SplineColliderContainer> colliderTemplate = nullptr);
    /// Removes everything the tilers generated.
    void Clear();
    void DestroyLevelPortion();
    void OnTriggerExitPortionEnd();
    /// Fit to be a template: nothing generated is left, and each tiler has at least two tiles to choose from.
    bool portionIsCleared() const;

    int getDifficulty() const { return difficulty; }
    const Items& getLevelPortionItems() const { return levelPortionItems; }
    Ref<Object> getStartPosition() const { return startPosition; }
    Ref<Object> getEndPosition() const { return endPosition; }

private:
    void OnDestroy() override { DestroyLevelPortion(); }

    Vec3 StartMarkerOffset(const Level& owningLevel) const;
};
