#pragma once

#include "framework/components/GridTopLeftElement.h"
#include "services/studio/LeaderboardManager.h"

/// The leaderboard's button, which removes itself because there is no leaderboard.
class OpenLeaderboard : public GridTopLeftElement {
public:
    void OnClicked() const { LeaderboardManager::ShowLeaderboardUI(); }

private:
    void OnWake() override { Destroy(Owner()); }
};
