/*
 * Runs one sprite through the two phases of a coin flight. DOScale clears what an earlier use left
 * on it, scatters it around a point, sets it tumbling and pops it up; DOMove then sends it to the
 * target, reports the landing and returns it to its pool. Each phase clears `isCompleted` at its
 * start and sets it just before its callback. The tumbling belongs to the coin renderer, so it
 * carries on from one phase into the other.
 */
#include "interface/rewards/CoinUI.h"

#include "engine/ui/Frame.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/util/QvRandom.h"
#include "framework/util/SUtil.h"

namespace {

constexpr float ScatterRadius = 2;  ///< world units
constexpr float SecondsApart = 0.05f;
constexpr float LatestStart = 0.7f;

float PingPong(float value, float length) { return length - std::abs(Math::Repeat(value, 2 * length) - length); }

}  // namespace

void CoinUI::DOScale(Ref<Ui::Frame> startT, std::function<void()> callback, bool forceStartPos) {
    isCompleted = IsMoving = false;
    if (particle) particle->SetActive(false);

    Tween::Kill(coinRenderer);
    coinRenderer->SetLocalPosition(Vec3(0));
    coinRenderer->SetLocalRotation(Quat());
    const auto turn = [] { return QvRandom::RandomRange(90.f, 360.f); };
    Tween::Rotate(coinRenderer, Vec3{turn(), turn(), turn()}, 1, Turn::Beyond360)
        .Relative()
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, Loop::Incremental);

    Place(forceStartPos ? startT->Owner().Position() : Vec3(0, 0, Owner().Parent()->Position().z));

    const float seconds = static_cast<float>(QvRandom::GetRandom100("COINUI")) * 0.005f;
    Owner().SetLocalScale(Vec3(0));
    Tween::Sequence(Owner())
        .Append(Tween::Scale(Owner(), Vec3(2), seconds))
        .Append(Tween::Scale(Owner(), Vec3(1), seconds))
        .OnComplete([this, callback = std::move(callback)] {
            isCompleted = true;
            if (callback) callback();
        });
}

void CoinUI::Place(Vec3 around) {
    Owner().SetPosition(around + Vec3(Random::Shared().InsideUnitCircle() * ScatterRadius, 0));
}

void CoinUI::DOMove(Ref<Ui::Frame> targetT, int i, std::function<void()> callback) {
    isCompleted = false;
    IsMoving = true;
    // The starts climb to 0.7 seconds and fall back again: sprite 14 waits 0.7 seconds, while
    // sprite 20 would reach 1.0 and waits 0.4 instead.
    delay = PingPong(static_cast<float>(i) * SecondsApart, LatestStart);

    // A cancelled flight sends it off in the middle of popping up.
    Tween::Kill(Owner());
    Tween::LocalMove(coinRenderer, Axis::X, QvRandom::RandomRange(-1.f, 1.f), 0.25f)
        .Delay(delay)
        .Loops(2, Loop::Yoyo)
        .Ease(Ease::Linear);
    // Shrinking starts halfway through the flight, so that both end together, half a second after
    // the start.
    Tween::Scale(Owner(), Vec3(0.15f), 0.25f).Delay(delay + 0.25f).Ease(Ease::Linear);
    Tween::Move(Owner(), targetT->Owner().Position(), 0.5f)
        .Delay(delay)
        .OnComplete([this, callback = std::move(callback)] {
            HapticHelper::LightImpact();
            isCompleted = true;
            if (callback) callback();
            SoundManager::PlayFX("SOUND COIN");
            ReturnToPool();
        });
}

// The tumble loops forever, so it has to be stopped here before the sprite lies idle.
void CoinUI::OnDisable() {
    Tween::Kill(Owner());
    Tween::Kill(coinRenderer);
}
