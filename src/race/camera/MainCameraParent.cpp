/*
 * Puts the camera rig in its set pose, adjusts it for an experiment, and zooms in and out on an
 * upgrade. OnStart has to follow OnWake, because it scales what OnWake has set. An upgrade goes
 * from OnUpgradeCompetence through ZoomBackOut to an event that reports the end.
 */
#include "race/camera/MainCameraParent.h"

#include "engine/render/Camera.h"
#include "engine/render/Constraints.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"
#include "services/abtest/ABTestHandler.h"

namespace Quorvane::Tarnhollow {

void MainCameraParent::OnWake() {
    smoothLookat->target = nullptr;
    smoothLookat->SetEnabled(false);
    Owner().SetLocalPosition(cameraPosition->value);
    Owner().SetLocalEuler(cameraRotation->value);
    Owner().SetLocalScale(Vec3(cameraScale->value));
}

void MainCameraParent::OnStart() {
    if (ABTestHandler::instance->FOV_BIGGER()) {
        // The ratio is kept so that ZoomBackOut can return to this size: a camera scale of 2 ends
        // at 1.4.
        ratioScaleCam = 0.7f;
        Owner().SetLocalScale(Owner().LocalScale() * ratioScaleCam);
        cam->fieldOfView *= 1.2f;
    } else if (ABTestHandler::instance->CAM_FARTHER()) {
        StandFarther();
    }
}

void MainCameraParent::StandFarther() {
    ratioScaleCam = 0.3f;
    cam->fieldOfView *= 1.1f;
    cam->Owner().SetLocalPosition({-2, 5, -11});
    smoothLookat->target = GameManager::instance->player->Owner().AddChild("Target Cam ABTEST CAM_FARTHER", {0, -7, 0});
    smoothLookat->SetEnabled(true);
    smoothTransform->positionSpeed = 0.4f;
}

void MainCameraParent::OnGameOver() {
    smoothTransform->target = nullptr;
    IMainCameraParent::OnGameOver();
}

void MainCameraParent::OnRespawn(bool isPlayer) {
    if (isPlayer) smoothTransform->Snap();
}

void MainCameraParent::OnUpgradeCompetence(const std::string&) {
    if (ABTestHandler::instance->CAM_FARTHER()) {
        isAnimating = true;
        Tween::After(this, 1, [this] {
            OnAnimCamUpgradeUICompleted->Raise();
            isAnimating = false;
        }).Unscaled();
        return;
    }
    // An upgrade that arrives during the zoom in is dropped and raises no event of its own.
    if (std::exchange(isAnimating, true)) return;

    // Left running, the last zoom's way out would cut this one short.
    Tween::Kill(Owner());
    Tween::Scale(Owner(), Vec3(0.1f), 0.5f).Unscaled().OnComplete([this] { ZoomBackOut(); });
}

void MainCameraParent::ZoomBackOut() {
    // From here a new upgrade may cut in. Left alone, the zoom takes 0.5 seconds in, 0.5 waiting
    // and 0.5 out, so the event comes after 1.5 seconds, and being unscaled it isn't held up by a
    // paused game.
    isAnimating = false;
    Tween::Scale(Owner(), Vec3(ratioScaleCam * cameraScale->value), 0.5f).Delay(0.5f).Unscaled().OnComplete([this] {
        OnAnimCamUpgradeUICompleted->Raise();
    });
}

}  // namespace Quorvane::Tarnhollow
