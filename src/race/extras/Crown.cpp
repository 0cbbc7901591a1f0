/*
 * Keeps a crown above whoever leads the race and announces changes in the player's rank. `Init`
 * must supply both racers before `Appear` runs, and `Appear` must finish before `ONUpdate` does
 * anything. Until the race is decided the lead goes by position; after that, by the result held in
 * `isSuccess`: 0 undecided, 1 won, -1 lost.
 */
#include "race/extras/Crown.h"

#include "engine/core/Time.h"
#include "race/racer/PlayerBase.h"

namespace Quorvane::Tarnhollow {

namespace {

constexpr int FramesBetweenAnnouncements = 30;
constexpr float BigSkinLift = 0.5f;

}  // namespace

void Crown::Init(Ref<Object> playerTransform, Ref<Object> opponentTransform) {
    // Only the first call counts.
    if (std::exchange(isInit, true)) return;
    player = playerTransform->Get<PlayerBase>();
    // With nobody to race against there is no lead to show, and later code relies on an opponent.
    if (!opponentTransform) return Destroy(Owner());
    opponent = opponentTransform->Get<PlayerBase>();
}

Routine Crown::Appear() {
    co_await WaitSeconds(checkPositionEveryNSeconds);
    currentPlayer = PlayerLeads() ? player : opponent;
    Pos = currentPlayer->Owner().Position();
    Owner().SetPosition(Pos);
    Tween::Scale(Owner(), Vec3(1), 0.5f).Ease(Ease::InBounce);
    // Opens `ONUpdate`, which needs the `currentPlayer` chosen above.
    isStarted = true;
    timer = Time::SinceSceneLoad() + checkPositionEveryNSeconds;
}

// Progress is measured along X, and a tie goes to the player.
bool Crown::PlayerLeads() const { return player->Owner().Position().x >= opponent->Owner().Position().x; }

void Crown::ONUpdate(bool) {
    if (!isStarted) return;
    // Once there is a result the timer no longer matters, so the crown turns to the winner on the
    // next update.
    if (Time::SinceSceneLoad() > timer || isSuccess != 0) CheckLeader();

    const float lift = currentPlayer->usingBigSkin ? BigSkinLift : 0;
    // Covers a share of the remaining gap per update: with a `lerp` of 0.1, a gap of 1 shrinks to
    // 0.9, then 0.81. The crown thus glides between racers instead of jumping.
    Pos = Math::Lerp(Pos, currentPlayer->Owner().Position() + Math::Up * lift, lerp);
    Owner().SetPosition(Pos);

    // Holds a change back until a frame number divisible by 30, so a close race does not raise a
    // stream of events.
    if (Time::FrameCount() % FramesBetweenAnnouncements == 0 && isSuccess == 0 && rankingChanged) {
        OnPlayerRankingInRaceChanged->Raise(playerIsFirst ? 1 : 2);
        rankingChanged = false;
    }
}

void Crown::CheckLeader() {
    const bool leads = PlayerLeads();
    // The flag accumulates over checks, so a change stays pending until it is announced.
    rankingChanged |= leads != std::exchange(playerIsFirst, leads);
    currentPlayer = (isSuccess == 0 ? leads : isSuccess > 0) ? player : opponent;
    timer = Time::SinceSceneLoad() + checkPositionEveryNSeconds;
}

void Crown::OnGameStarted(bool started) {
    if (started) myModel->SetLocalPosition({0, faceTrackingEnabled->value ? 0.8f : 0.5f, 0});
}

void Crown::OnGameOver(const std::string&) {
    // The first result stands; a later event cannot overturn it.
    if (isSuccess == 0) isSuccess = -1;
}

void Crown::LevelCompleted(int, bool, int) {
    if (isSuccess == 0) isSuccess = 1;
}

}  // namespace Quorvane::Tarnhollow
