/*
 * Adds the race's behaviour to the base drawing panel: folding, a finger marker, arm skins, ink
 * limits and praise. Folding works by scaling the plane's Z between zero and the size remembered
 * on waking. The touch handlers deal with the marker and then hand the gesture to the base class,
 * which does the drawing itself.
 */
#include "race/drawing/QvLineDrawingExtrusion.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "framework/components/MenuManagerBase.h"
#include "race/arms/UpgradePacks.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/extras/PerfectMessages.h"
#include "services/abtest/ABTestHandler.h"
#include "services/publisher/MorvekDremble.h"

namespace Quorvane::Internal {

namespace {
constexpr float FoldSeconds = 0.25f;
constexpr float MarkerDistance = 4;
}  // namespace

void QvLineDrawingExtrusion::OnWake() {
    // Must be read before the first `HideDrawingPlane`, which sets Z to 0; read later, it would
    // leave nothing to unfold to.
    drawingPlaneScale = drawingPlane->LocalScale();
    IQvLineDrawingExtrusion::OnWake();
}

// The folding tweens call back into this object when they complete, so they must not outlive it.
void QvLineDrawingExtrusion::OnDestroy() { Tween::Kill(drawingPlane); }

void QvLineDrawingExtrusion::ShowDrawingPlane(bool animation) {
    // Y is set to 1 rather than to its remembered value; only X and Z come from
    // `drawingPlaneScale`.
    const auto unfolded = [this] { drawingPlane->SetLocalScale({drawingPlaneScale.x, 1, drawingPlaneScale.z}); };
    if (!animation) return unfolded();
    Tween::Scale(drawingPlane, Axis::Z, drawingPlaneScale.z, FoldSeconds).OnComplete(unfolded);
}

void QvLineDrawingExtrusion::HideDrawingPlane(bool animation) {
    const auto folded = [this] { drawingPlane->SetLocalScale({drawingPlaneScale.x, 1, 0}); };
    if (!animation) return folded();
    // The camera goes off only when the fold is complete, so the animation can be seen.
    // `ShowDrawingPlane` does not switch it on again.
    Tween::Scale(drawingPlane, Axis::Z, 0, FoldSeconds).OnComplete([this, folded] {
        camera->Owner().SetActive(false);
        folded();
    });
}

const TileSkin* QvLineDrawingExtrusion::CurrentSkin() const {
    return armUpgradePack ? armUpgradePack->GetCurrent() : nullptr;
}

bool QvLineDrawingExtrusion::IsInkLimited() const {
    // With no test handler present, ink is unlimited.
    return ABTestHandler::instance && ABTestHandler::instance->INCREMENTALINK();
}

void QvLineDrawingExtrusion::OnStrokeLifted() {
    // No praise for a stroke that a door has just turned down.
    if (!PlayerSplineAnalyser::Awaited()) MenuManagerBase::DOCongrats(PerfectMessages::GetPerfectMessage());
}

void QvLineDrawingExtrusion::UpgradeArm(const ElementSkinUpgrade& armPack) {
    meshAlongSpline->UpdateSkin(armPack);
    // Kept in step with the skin, so that mesh and scale both come from the same pack.
    meshScale = armPack.armScale;
}

void QvLineDrawingExtrusion::OnLevelCompleted(int level, bool, int) {
    MorvekDremble::TrackCustomEvent("Draw_Count", {{"Level", level}, {"Count", drawCountForLevel}});
}

void QvLineDrawingExtrusion::ResetSplineTransform() {
    // The base reset runs in every case; the body is touched only if `resetRigidBody` is set and
    // there is a body. It then ends up dynamic and without motion, whatever it was doing before.
    IQvLineDrawingExtrusion::ResetSplineTransform();
    if (!resetRigidBody || !rigidbody) return;
    rigidbody->SetKinematic(false);
    rigidbody->SetAngularVelocity(Vec3(0));
    rigidbody->SetVelocity(Vec3(0));
}

void QvLineDrawingExtrusion::ShowThumbTracking(bool showThumb) {
    showtrackingPoint = showThumb;
    // Turning tracking off hides the marker at once, even under a finger. Turning it on shows
    // nothing until the next touch starts.
    if (!showThumb) trackingPoint->SetActive(false);
}

bool QvLineDrawingExtrusion::TrackFinger() {
    const Vec2 pointer = Input::PointerPosition();
    if (!showtrackingPoint || !Rect{Vec2(0), Screen::Size()}.Contains(pointer)) return false;
    // The third coordinate is the depth in front of the camera, so the marker keeps a distance of
    // 4 from it.
    trackingPoint->SetPosition(camera->ScreenToWorld({pointer, MarkerDistance}));
    return true;
}

void QvLineDrawingExtrusion::HandleTouchStart(const Gesture& gesture) {
    // The marker is placed before it is switched on, so it does not appear where the last touch
    // left it.
    if (TrackFinger()) trackingPoint->SetActive(true);
    IQvLineDrawingExtrusion::HandleTouchStart(gesture);
}

void QvLineDrawingExtrusion::HandleSwipe(const Gesture& gesture) {
    // The result is ignored here: a finger that slides off the screen leaves the marker at its
    // last valid place.
    TrackFinger();
    IQvLineDrawingExtrusion::HandleSwipe(gesture);
}

void QvLineDrawingExtrusion::HandleTouchUp(const Gesture& gesture) {
    if (showtrackingPoint) trackingPoint->SetActive(false);
    IQvLineDrawingExtrusion::HandleTouchUp(gesture);
}

}  // namespace Quorvane::Internal
