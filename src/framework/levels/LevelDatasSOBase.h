#pragma once

#include <vector>

#include "framework/Vocabulary.h"

class Level;
class LevelPortion;

namespace Quorvane::Internal {

/// A level's time-attack targets and the player's record on it. The asset's name forms the preference keys.
class LevelDatasSOBase : public Asset {
public:
    Ref<Level> level;
    /// The reference time in seconds, which the targets lie about.
    float TIME_FOR_THIS_LEVEL = 0;
    Ref<QvGameEventIntBoolInt> OnNewChronoBestTime;   ///< whole seconds, a target newly met, rank
    Ref<QvGameEventBool> OnLevelChronoModeCompleted;  ///< a target newly met

    // Recorded runs, from which the reference time can be worked out.
    float _timeForThisLevel = 0;
    float timeForThisLevelPORTIONS = 0;
    std::vector<float> timeForThisLevelLIST;

    /// 0 until the level has been finished against the clock.
    float PLAYER_BEST_TIME_FOR_THIS_LEVEL() const;
    /// Only a quicker time replaces the record.
    void SetPLAYER_BEST_TIME_FOR_THIS_LEVEL(float seconds);
    int timeForThisLevelINT() const { return Math::SaturateToInt(TIME_FOR_THIS_LEVEL); }

    /// Finishing at all meets the first target.
    static float targetTime1() { return 10000; }
    float targetTime2() const { return 1.1f * TIME_FOR_THIS_LEVEL; }
    float targetTime3() const { return 0.9f * TIME_FOR_THIS_LEVEL; }

    static bool targetTime1_Succeeded() { return true; }
    bool targetTime2_Succeeded() const { return IsMet(2); }
    bool targetTime3_Succeeded() const { return IsMet(3); }
    void set_targetTime1_Succeeded(bool met) { SetMet(1, met); }
    void set_targetTime2_Succeeded(bool met) { SetMet(2, met); }
    void set_targetTime3_Succeeded(bool met) { SetMet(3, met); }

    void UpdatePlayerTimeChronoOnLevelCompleted(float _newTimeInSecond, bool inChronoMode);

    void UpdateTimeForThisLevel() { TIME_FOR_THIS_LEVEL = (_timeForThisLevel + timeForThisLevelPORTIONS) * 0.5f; }
    bool haveRecordedLevelTime() const { return _timeForThisLevel > 0.1f; }
    bool haveRecordedTimeForThisPortion() const { return timeForThisLevelPORTIONS > 0.1f; }
    void setTimeForThisLevelPORTIONS(float seconds) { timeForThisLevelPORTIONS = seconds; }

private:
    std::string BestTimeKey() const { return name + "_PLAYER_BEST_TIME_FOR_THIS_LEVEL"; }
    std::string TargetKey(int target) const;
    bool IsMet(int target) const { return PreferenceCodec::GetBool(TargetKey(target)); }
    void SetMet(int target, bool met) { PreferenceCodec::SetBool(TargetKey(target), met); }
};

/// The times recorded over one portion of a course.
class PortionDataSOBase : public Asset {
public:
    Ref<LevelPortion> portion;
    std::vector<float> chronos;

    /// Their mean, or 0 with none.
    float chrono() const;
};

}  // namespace Quorvane::Internal
