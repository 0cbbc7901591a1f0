#pragma once

#include "framework/components/IMainCameraParent.h"

class SmoothLookAtConstraint;
class SmoothTransformConstraint;

namespace Quorvane::Tarnhollow {

/// The rig that follows the player. The camera hangs below it, so scaling the rig zooms.
class MainCameraParent : public IMainCameraParent {
public:
    Ref<GlobalVector3> cameraPosition, cameraRotation;
    Ref<GlobalFloat> cameraScale;
    Ref<SmoothTransformConstraint> smoothTransform;
    Ref<SmoothLookAtConstraint> smoothLookat;
    Ref<Camera> cam;
    Ref<QvGameEvent> OnAnimCamUpgradeUICompleted;

    void OnGameOver() override;
    /// Zooms in on the climber, and out again.
    void OnUpgradeCompetence(const std::string& competenceUpgraded);
    /// A respawn puts the climber back at a checkpoint, often behind the view: the rig cuts to it.
    void OnRespawn(bool isPlayer);

private:
    /// It starts after the game manager, which makes the player.
    int ExecutionOrder() const override { return 1; }
    void OnWake() override;
    void OnStart() override;

    void StandFarther();
    void ZoomBackOut();

    float ratioScaleCam = 1;
    bool isAnimating = false;
};

}  // namespace Quorvane::Tarnhollow
