/*
 * Passes events between the drawing panel and the race. While a stroke is under way time runs at
 * the configured scale. Once the panel has built a mesh from the stroke, its spline goes to the
 * racer as new arms, or is destroyed if the racer is inactive. `Init` has to come first, since it
 * supplies the racer that the mesh callback reads.
 */
#include "race/drawing/DrawingManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "geometry/spline/Spline.h"
#include "race/extras/TutoAnimation.h"
#include "race/racer/Player.h"

namespace Quorvane::Tarnhollow {

void DrawingManager::Init(Ref<Player> racer) {
    player = racer;
    lineDrawingExtrusion->SetMeshCreatedCallback(
        [self = Ref(this)](Ref<Spline> spline) { self->OnMeshCreated(spline); });
    lineDrawingExtrusion->HideDrawingPlane(false);
}

void DrawingManager::StartDrawing() {
    // Undoes the flat plane that `Init` leaves, so the panel unfolds before it accepts strokes.
    lineDrawingExtrusion->ShowDrawingPlane(true);
    lineDrawingExtrusion->StartDrawing();
}

void DrawingManager::StopDrawing(std::string_view) {
    lineDrawingExtrusion->HideDrawingPlane(true);
    lineDrawingExtrusion->StopDrawing(true);
    Time::SetScale(1);
}

void DrawingManager::StopDrawing(int, bool, int) { StopDrawing(""); }

void DrawingManager::OnStartDrawing() {
    Time::SetScale(drawingTimeScale->value);
    HideTutoAnim();
    HapticHelper::MediumImpact();
}

void DrawingManager::OnDrawing() {
    if (HapticHelper::canHaptic()) SoundManager::PlayFX("SOUND PAPER");
    HapticHelper::LightImpact();
}

void DrawingManager::OnStopDrawing() {
    // The game may have been paused in mid-stroke.
    if (Time::Scale() > 0) Time::SetScale(1);
    HapticHelper::MediumImpact();
}

void DrawingManager::OnMeshCreated(Ref<Spline> spline) {
    // A stopped racer takes no arms, and must not be freed from where an ending has put it.
    if (!player->isActive) return Destroy(spline->Owner());

    // A kinematic body marks a racer not yet under way, so its first mesh starts it before the
    // arms are made.
    if (player->rigidBody->IsKinematic()) player->StartPlayer();
    player->CreateNewArms(spline);
}

void DrawingManager::ShowNewTutoAnimation(TUTO_TYPE tutoType) {
    const auto index = static_cast<std::size_t>(tutoType);
    // `tutoAnim` stays set until the hiding animation ends, so a new hand is refused during that
    // time too. An empty template slot shows nothing.
    if (tutoAnim || index >= tutoAnimations.size() || !tutoAnimations[index]) return;

    tutoAnim = Instantiate(tutoAnimations[index], lineDrawingExtrusion->Owner());
    tutoAnim->Owner().SetPosition(lineDrawingExtrusion->drawingPlane->Position() + tutoShiftPosition);
    tutoAnim->Init();
    tutoAnim->ShowAnimation();
}

void DrawingManager::HideTutoAnim() {
    if (!tutoAnim) return;
    // Set before the animation begins, so `IsTutoShowing` already answers false while the hand is
    // still on its way out.
    waitingForDestroy = true;
    tutoAnim->HideAnimation([this] {
        waitingForDestroy = false;
        // The exchange empties the member as the hand goes, which lets `ShowNewTutoAnimation`
        // create another.
        Destroy(std::exchange(tutoAnim, nullptr)->Owner());
    });
}

}  // namespace Quorvane::Tarnhollow
