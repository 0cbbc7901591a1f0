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

/// Sits on a button that reports `score` to the leaderboard.
class PostScore : public Component {
public:
    int score = 10;

private:
    void OnWake() override;
    void OnClicked();
};
