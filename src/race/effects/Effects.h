#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "framework/pools/PooledPrefabMonobehavior.h"

class Camera;
class Renderer;

namespace Quorvane::Tarnhollow {

/// A pooled effect that returns itself after a time.
class TimedFXPoolObject : public PooledPrefabMonobehavior {
public:
    /// `duration` is in real seconds. Negative, the effect stays until it is despawned.
    virtual Ref<TimedFXPoolObject> Init(Ref<Object> parent, Vec3 position, float duration);

protected:
    void OnDisable() override { _killTween.Kill(); }

private:
    Tween _killTween;
};

/// A spinning coin that leaps up and vanishes.
class CoinCollectedPoolObject : public TimedFXPoolObject {
public:
    Ref<TimedFXPoolObject> Init(Ref<Object> parent, Vec3 position, float duration) override;

private:
    void OnEnable() override { Owner().SetLocalScale(Vec3(1)); }
    void OnFrame() override;
    void OnDisable() override;

    Tween _onCollectFX;
};

/// A handful of coins that fly across a canvas.
struct CollectCoinsEff {
    /// The positions are in `parent`'s space. `toPulse` jumps as each coin lands, and `onEnd` follows the last; either
    /// may be none.
    static void CollectCoin(Ref<Object> parent, Vec3 start, Vec3 end, Ref<Object> toPulse, std::function<void()> onEnd);
};

/// Points its object's forward at the main camera.
class LookAtCamera : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> _mainCamera;
};

/// Hides a shape that is only there to be measured or edited.
class DisableRendererAtStart : public Component {
public:
    Ref<Renderer> myRenderer;

private:
    void OnWake() override;
};

}  // namespace Quorvane::Tarnhollow
