#pragma once

#include "engine/ui/Canvas.h"

namespace Quorvane::Tarnhollow {
class Player;
class TimedFXPoolObject;
}  // namespace Quorvane::Tarnhollow

/// Offers a boost at the start of a level. The race removes it as the level loads.
class BoosterButton : public Component {
public:
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Frame> objectToHide;
    bool hasStarted = false;  ///< the boost was taken
    Ref<Quorvane::Tarnhollow::TimedFXPoolObject> boosterAtStartFX;

    void ShowButton();
    void OnClick(Ref<Quorvane::Tarnhollow::Player> player);
    void HideButton(bool fast, bool desactivate);
    /// Destroys the whole button.
    void Deactivate() { Destroy(canvas->Owner()); }
    void HideFX();

private:
    void OnDisable() override;
};
