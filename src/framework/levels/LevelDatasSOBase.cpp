/*
 * Keeps a level's best time and met targets in the preferences, and averages the times of a
 * portion. A finished chrono run updates the record, is ranked and tracked, and is then announced
 * through two events.
 */
#include "framework/levels/LevelDatasSOBase.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/storage/Preferences.h"
#include "services/publisher/MorvekDremble.h"

namespace Quorvane::Internal {

float LevelDatasSOBase::PLAYER_BEST_TIME_FOR_THIS_LEVEL() const { return Preferences::GetFloat(BestTimeKey()); }

void LevelDatasSOBase::SetPLAYER_BEST_TIME_FOR_THIS_LEVEL(float seconds) {
    const float best = PLAYER_BEST_TIME_FOR_THIS_LEVEL();
    // A stored 0 means no record yet, so the first positive time is taken.
    if (seconds > 0 && (best <= 0 || seconds < best)) Preferences::SetFloat(BestTimeKey(), seconds);
}

std::string LevelDatasSOBase::TargetKey(int target) const { return fmt::format("{}_target{}_succeeded", name, target); }

void LevelDatasSOBase::UpdatePlayerTimeChronoOnLevelCompleted(float _newTimeInSecond, bool inChronoMode) {
    if (!inChronoMode) return;

    SetPLAYER_BEST_TIME_FOR_THIS_LEVEL(_newTimeInSecond);
    // With a reference of 60 the limits are 66 and 54 seconds: 50 ranks 3, 60 ranks 2 and 70 ranks
    // 1.
    const int rank = _newTimeInSecond <= targetTime3() ? 3 : _newTimeInSecond <= targetTime2() ? 2 : 1;
    const int wholeSeconds = Math::SaturateToInt(_newTimeInSecond);

    MorvekDremble::TrackCustomEvent("ChronoModeTime", {{"Level", name}, {"time", wholeSeconds}});
    // Asked before the loop marks anything, so the run that first meets target 3 isn't counted.
    if (IsMet(3)) MorvekDremble::TrackCustomEvent("ReplayChronoForNothing", {{"Level", name}});

    bool newlyMet = false;
    // Target 1 is met by finishing. A first run of rank 3 marks both 2 and 3.
    for (int target = 2; target <= rank; ++target) {
        if (IsMet(target)) continue;
        SetMet(target, true);
        MorvekDremble::TrackCustomEvent("ChronoTargetTimeDone", {{"Level", name}, {"Target", target}});
        newlyMet = true;
    }
    MorvekDremble::TrackCustomEvent("ChronoModeDone", {{"Level", name}, {"rank", rank}, {"result", newlyMet}});

    OnNewChronoBestTime->Raise(wholeSeconds, newlyMet, rank);
    OnLevelChronoModeCompleted->Raise(newlyMet);
}

float PortionDataSOBase::chrono() const {
    if (chronos.empty()) return 0;
    return std::accumulate(chronos.begin(), chronos.end(), 0.f) / static_cast<float>(chronos.size());
}

}  // namespace Quorvane::Internal
