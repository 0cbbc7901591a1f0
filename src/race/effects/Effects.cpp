/*
 * Runs short-lived visual effects: pooled ones that go back on a timer, a coin that leaps and
 * shrinks, and a flight of coins across a canvas. Pooled effects are started through `Init` after
 * being taken from the pool, and disabling them kills their tweens, so an old timer cannot act on
 * a reused instance. Two small components turn an object to the camera and hide a renderer.
 */
#include "race/effects/Effects.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"

namespace Quorvane::Tarnhollow {

Ref<TimedFXPoolObject> TimedFXPoolObject::Init(Ref<Object> parent, Vec3 position, float duration) {
    Owner().SetParent(parent);
    Owner().SetPosition(position);
    // Zero still sets a timer, which runs out at once; only a negative duration sets none. Real
    // time keeps slow motion from prolonging the effect.
    if (duration >= 0) _killTween = Tween::After(this, duration, [this] { ReturnToPool(); }).Unscaled();
    return this;
}

Ref<TimedFXPoolObject> CoinCollectedPoolObject::Init(Ref<Object> parent, Vec3 position, float duration) {
    TimedFXPoolObject::Init(parent, position, duration);

    // The leap is measured from where it was put, and in its parent's scale; neither is known when it is enabled.
    Owner().SetLocalScale(Vec3(1));
    // Read once, so both moves share one base: from 0 the coin rises to 6, then settles at 5. The
    // whole sequence takes 0.6 s.
    const float y = Owner().LocalPosition().y;
    _onCollectFX = Tween::Sequence(this)
                       .Append(Tween::LocalMove(Owner(), Axis::Y, y + 6, 0.3f))
                       .Append(Tween::LocalMove(Owner(), Axis::Y, y + 5, 0.1f))
                       .Append(Tween::Scale(Owner(), Vec3(1.1f), 0.1f))
                       .Append(Tween::Scale(Owner(), Vec3(0), 0.1f));
    return this;
}

// Two turns a second: a quarter of a second past a whole one gives 180 degrees. The angle comes
// from the shared clock, so coins on show together turn in step.
void CoinCollectedPoolObject::OnFrame() { Owner().SetLocalEuler({0, 720 * Math::Repeat(Time::Now(), 1), 0}); }

void CoinCollectedPoolObject::OnDisable() {
    TimedFXPoolObject::OnDisable();
    // Otherwise the leap could go on moving and shrinking a coin that is back in the pool.
    _onCollectFX.Kill();
}

void CollectCoinsEff::CollectCoin(Ref<Object> parent, Vec3 start, Vec3 end, Ref<Object> toPulse,
                                  std::function<void()> onEnd) {
    constexpr int Coins = 10;
    for (int i = 0; i < Coins; ++i) {
        const Ref<Object> coin = Instantiate(Assets::Load<Object>("CoinEff/coin"), parent);
        const Vec3 from = start + Vec3{Random::Range(-100, 100), Random::Range(-40, 40), 0};
        coin->SetLocalPosition(from);
        // Coins start invisible and pop up to full size once their stagger has passed.
        coin->SetLocalScale(Vec3(0));

        const auto waypoint = [&](float share) {
            return parent->ToWorld({end.x - 10, (end.y - from.y) * share, end.z});
        };
        // The path is in world space, unlike the local positions used so far, hence the
        // conversions.
        const std::vector<Vec3> path{waypoint(0.6f), waypoint(0.9f), parent->ToWorld(end)};
        // Waited twice, so landings are 0.04 s apart: coin 0 lands at 0.8 s and coin 9 at 1.16 s.
        // The last one created is therefore the last to land, and it alone carries `onEnd`.
        const float stagger = static_cast<float>(i) * 0.02f;
        Tween::Sequence(coin)
            .AppendInterval(stagger)
            .Append(Tween::Scale(coin, Vec3(1), 0.2f).Ease(Ease::OutBack))
            .Append(Tween::LocalMove(coin, from + Math::Up * 10.f, 0.2f).Ease(Ease::OutBack))
            .AppendInterval(stagger)
            .Append(Tween::Path(coin, path, 0.4f, PathKind::CatmullRom).Ease(Ease::InSine))
            .OnComplete([coin, toPulse, done = i == Coins - 1 ? onEnd : nullptr] {
                Destroy(coin);
                if (toPulse) {
                    // Landings come faster than the 0.2 s pulse ends, so the running pulse is
                    // stopped before the next begins.
                    Tween::Kill(toPulse);
                    toPulse->SetLocalScale(Vec3(0.8f));
                    Tween::Scale(toPulse, Vec3(1), 0.2f).Ease(Ease::OutBack);
                }
                if (done) done();
            });
    }
}

// Looked up once; a later change of main camera is not followed.
void LookAtCamera::OnStart() { _mainCamera = Camera::Main(); }

void LookAtCamera::OnFrame() {
    if (_mainCamera) Owner().LookAt(_mainCamera->Owner().Position());
}

void DisableRendererAtStart::OnWake() { myRenderer->SetEnabled(false); }

}  // namespace Quorvane::Tarnhollow
