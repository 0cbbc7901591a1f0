#pragma once

#include "meta/DailyReward/CycleData.h"
#include "services/analytics/MetaAnalytics.h"

namespace MorvekPackages::Tool::DailyReward {

class CyclePopup;

/// Runs the daily reward: counts the day once a run, opens the popup, and takes the claim.
class CycleController : public AnalyticsComponent, public IMetaCollectorAnalytics {
public:
    Ref<CycleData> cycleData;
    Ref<CyclePopup> cyclePopup;  ///< may be absent
    bool displayAtStart = true;

    void Initialize(const std::string& error);
    void DisplayPopup();
    void HidePopup();

    void Collect() { CollectMultiplied(1, false); }
    void CollectInstant() { CollectMultiplied(1, true); }
    /// With nothing left to claim today, it closes the popup.
    void CollectMultiplied(float multiplier, bool instant);
    /// A video that fails still pays the plain amount.
    void OnRVCompleted(bool completed);

    // For test buttons
    void NextDay();
    void ResetDay();

private:
    void OnStart() override;
    /// Once no other popup is up. The popup gives the turn back when it has faded away.
    Routine DisplayInTurn();
};

}  // namespace MorvekPackages::Tool::DailyReward
