#pragma once

#include "framework/Vocabulary.h"

namespace Quorvane::Internal {
class LevelDatasSOBase;
namespace Settings {
class CurrentLevel;
}
}  // namespace Quorvane::Internal

/// Counts the levels that can be played against the clock, and launches a run. It must outlive the reload that this
/// takes, since waking ends time attack. An index counts from 0, and a level's number from 1.
class LevelSelectorManager : public Component {
public:
    static inline Ref<LevelSelectorManager> Instance;
    static constexpr int NoLevel = -1;

    Ref<QvGameEvent_OnClickedStartButton> _OnClickedStartButton;
    Ref<GlobalBool> _GameHastStarted;
    Ref<QvGameEvent_OnMainSceneWillBeReloaded> _mainSceneWillBeReloaded;
    Ref<GlobalBool> IN_CHRONO_MODE;
    Ref<GlobalInt> LEVEL_CHRONO_MODE;
    Ref<Quorvane::Internal::Settings::CurrentLevel> currentLevel;
    int TwoStarsCoinReward = 20;
    int ThreeStarsCoinReward = 100;
    /// The first level cleared pays a skin, and so does each this many after it.
    int SkinRewardLevelsSeparation = 30;

    /// Of the list that is being played.
    static int LevelCount();
    static Ref<LevelDatasSOBase> DatasOfLevel(int number);
    /// Levels of the list that have been won in the normal game.
    int PassedLevelCount() const;

    /// Passed, and never yet finished against the clock.
    int GetReadyLevelsCount() const;
    /// With three stars.
    int GetClearedLevelCount() const;
    /// The first passed level from there on that lacks three stars, or `NoLevel`.
    int GetNextLevelIndex(int from) const;

    // Listeners
    void OnSpecificLevelClicked(int index);
    void UpdatePlayerTimeChronoOnLevelCompleted(int /*time*/, bool /*newTarget*/, int /*stars*/) {}
    void OnLevelChronoCompleted(bool /*success*/) {}

private:
    /// The home button looks for it as it wakes.
    int ExecutionOrder() const override { return -1; }
    void OnWake() override;
    void OnDestroy() override;

    int CountPassed(bool (*matches)(const LevelDatasSOBase&)) const;
};
