#pragma once

#include "race/racer/PlayerBase.h"

class ParticleSystem;
namespace Ui {
class Image;
}

namespace Quorvane::Tarnhollow {

/// The climber whose arms the player draws.
class Player : public PlayerBase {
public:
    Ref<ParticleSystem> particleSpeedUpgrade, particleOfflineEarningsUpgrade, particleArmsUpgrade;
    Ref<Object> particleInkUpgrade;

    // The snapshot that can stand in for the body
    Ref<Object> canvasTransform, ImageToScale;
    Ref<Ui::Image> rawImage;
    bool showFace = false;

    /// Celebrates the upgrade of that name.
    void OnUpgradeCompetence(std::string competenceName);
    void ShowWebCamSnapShot(bool show, float scale);

private:
    void OnWake() override;
};

}  // namespace Quorvane::Tarnhollow
