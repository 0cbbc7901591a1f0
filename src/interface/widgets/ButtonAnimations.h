#pragma once

#include "engine/tween/Tween.h"
#include "framework/components/QvMonoBehaviour.h"

/// Squashes the button on its object when `OnClicked` is called, and lets no second press through meanwhile.
class ButtonAnimation : public Component {
public:
    void OnClicked();
    void OnGameStart() { SetNonInterectable(); }
    void OnGameOver() { SetInterectable(); }
    void SetInterectable() { Unlock(true); }
    void SetNonInterectable() { Unlock(false); }
    void OnUpdateWorldBuilder(int /*level*/) {}

protected:
    void OnWake() override { defaultLocalScale = Owner().LocalScale(); }
    void OnEnable() override;

private:
    void Unlock(bool on);
    void Restore();

    Vec3 defaultLocalScale{1};
    Tween twenner;
};

namespace Quorvane::Internal {

/// The same, listening to its button by itself.
class ButtonAnimation : public ::ButtonAnimation {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvane::Internal

/// Makes its object breathe while it is enabled, about the scale that it first had.
class ButtonScaleAnim : public Quorvane::Internal::QvMonoBehaviour {
public:
    float scaleTo = 0.95f;

    void Init() { defaultScale = Owner().LocalScale(); }

private:
    void OnWake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    Vec3 defaultScale{1};
};

class AnimButton : public ButtonScaleAnim {};

/// The same, swelling where that shrinks.
class ButtonAnimationScale : public ButtonScaleAnim {
public:
    ButtonAnimationScale() { scaleTo = 1.1f; }
};

/// Marks a button that leads nowhere on this platform.
class ButtonHide : public Component {
public:
    void OpenMoreGame() {}
};
