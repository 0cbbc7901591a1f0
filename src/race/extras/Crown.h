#pragma once

#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

namespace Quorvane::Tarnhollow {

/// Hovers over whoever leads, announces a change of leader, and settles on the winner.
class Crown : public QvMonoBehaviour, public TickedByChannel {
public:
    Ref<QvGameEventInt> OnPlayerRankingInRaceChanged;  ///< the player's place, 1 or 2
    Ref<Object> myModel;
    Ref<GlobalBool> faceTrackingEnabled;
    float lerp = 0.1f;  ///< share of the way that it glides in a frame
    float checkPositionEveryNSeconds = 1;
    Ref<PlayerBase> currentPlayer;  ///< who wears it

    /// With no opponent there is no crown.
    void Init(Ref<Object> playerTransform, Ref<Object> opponentTransform);
    void RaceIsStarted() { StartCrown(); }
    void StartCrown() { StartRoutine(Appear()); }
    void ONUpdate(bool gameIsStarted);
    void OnGameStarted(bool started);
    void OnGameOver(const std::string& reason);
    /// Counts as a win, since a loss has been reported to `OnGameOver` before it.
    void LevelCompleted(int level, bool success, int score);

private:
    void OnWake() override { Owner().SetLocalScale(Vec3(0)); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Appear();
    bool PlayerLeads() const;
    void CheckLeader();

    Ref<PlayerBase> player, opponent;
    Vec3 Pos;
    float timer = 0;    ///< when the next check is due
    int isSuccess = 0;  ///< 1 after a win, -1 after a loss
    bool isInit = false, isStarted = false;
    bool playerIsFirst = true;
    bool rankingChanged = false;
};

}  // namespace Quorvane::Tarnhollow
