/*
 * Turns slider values into changes to the drawing plane, backgrounds, webcam snapshot and camera
 * rig of one race scene. Plane position and snapshot size are worked out from what `INIT` saved,
 * and plane size and camera zoom from the constants below, so a slider can move back and forth
 * without its changes adding up. The zoom component finds the scene's `CreativeTest` and passes it
 * a matching factor for the snapshot.
 */
#include "devtools/CreativeTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/components/CanvasBackground.h"
#include "race/camera/MainCameraParent.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/extras/TutoAnimation.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"

using namespace Quorvane::Tarnhollow;

namespace {

// The race scene is authored with these same values.
constexpr Vec3 SavedDrawingPlaneScale{0.6f, 1, 0.35f};
constexpr Vec3 CameraZoomSaved{0.3f};

// The whole way from slider 0 to 1, so the plane moves at most 10 to either side of its saved
// place.
constexpr float PlaneTravel = 20;

}  // namespace

Ref<Player> CreativeTest::player() { return GameManager::instance ? GameManager::instance->player : nullptr; }

// The scene's own values must be read before the first change. The panel may call in before
// `OnStart` has run, so the changing methods call this too, and only the first call saves
// anything.
void CreativeTest::INIT() {
    if (std::exchange(isInit, true)) return;
    savedDrawingPlanePos = lindeDrawingExtrusion->drawingPlane->LocalPosition();
    savedSnapShotScale = playerWebCamSnapShot->LocalScale();
}

void CreativeTest::ChangePlaneScale(int axis, float value) {
    INIT();
    QvLineDrawingExtrusion& drawing = *lindeDrawingExtrusion;
    // Only its being folded keeps a folded plane from taking strokes; it gets the new size when it opens.
    const bool unfolded = drawing.drawingPlane->LocalScale() == drawing.drawingPlaneScale;
    // On axis 0, a slider at 0.75 gives 0.6 * 2 * 0.75 = 0.9. The folded test has to come before
    // this line, since it compares with the old size.
    drawing.drawingPlaneScale[axis] = SavedDrawingPlaneScale[axis] * 2 * value;
    if (unfolded) drawing.drawingPlane->SetLocalScale(drawing.drawingPlaneScale);
    drawing.UpdateBounds();
}

void CreativeTest::ChangePlanePos(int axis, float value) {
    INIT();
    Object& plane = *lindeDrawingExtrusion->drawingPlane;
    // The other screen axis keeps its present value, and z goes back to 0. With a saved x of 2, a
    // slider at 0.75 puts the plane at 2 + 0.25 * 20 = 7.
    Vec3 position(Vec2(plane.LocalPosition()), 0);
    position[axis] = savedDrawingPlanePos[axis] + (value - 0.5f) * PlaneTravel;
    plane.SetLocalPosition(position);
    lindeDrawingExtrusion->UpdateBounds();
    UpdateTutoAnimationPosition();
}

void CreativeTest::UpdateTutoAnimationPosition() const {
    if (const Ref<TutoAnimation> hand = lindeDrawingExtrusion->Owner().GetInChildren<TutoAnimation>()) {
        hand->Owner().SetPosition(lindeDrawingExtrusion->drawingPlane->Position());
    }
}

void CreativeTest::ShowThumbTracking(bool show) {
    INIT();
    Owner().SetActive(true);
    lindeDrawingExtrusion->ShowThumbTracking(show);
}

void CreativeTest::OnLate() {
    if (!updatePlayerTracking || !player()) return;
    const Vec2 onScreen = cam->WorldToScreen(player()->Owner().Position());
    playerTrackingPoint->SetLocalPosition({Ui::ScreenToLocal(*playerTrackingPoint->Parent(), onScreen), 0});
}

void CreativeTest::ChangeBackGroundGradient(Color top, Color bottom) {
    INIT();
    for (const Ref<CanvasBackground>& background : canvasBackground) background->SetColor(top, bottom);
}

Color CreativeTest::GradientColor(int end) {
    INIT();
    // The first background can speak for the rest, because `ChangeBackGroundGradient` gives them
    // all the same colours.
    return canvasBackground.empty() ? Color::Black : canvasBackground.front()->GetColor(end);
}

void CreativeTest::HideFog(bool hide) {
    for (const Ref<CanvasBackground>& background : canvasBackground) {
        if (!background || !background->Owner().Get<Ui::Group>()) continue;
        // `Search::All` is there so that fog switched off by an earlier call can be found and
        // shown again.
        if (const auto fog = background->Owner().GetInChildren<Ui::GradientEffect>(Search::All))
            fog->Owner().SetActive(!hide);
    }
}

void CreativeTest::OnCameraScaleChange(float scale) {
    cameraScale = scale;
    ScaleSnapShot();
}

void CreativeTest::ChangeSnapShotScale(float value) {
    snapshotScale = 2 * value;
    ScaleSnapShot();
}

void CreativeTest::ScaleSnapShot() const {
    // The two factors are stored apart, so the snapshot slider and the camera zoom can each change
    // without undoing the other.
    playerWebCamSnapShot->SetLocalScale(savedSnapShotScale * snapshotScale * cameraScale);
}

bool CreativeTestCamera::CheckCreativeTest() {
    creativeTest = Object::FindFirst<CreativeTest>();
    return static_cast<bool>(creativeTest);
}

void CreativeTestCamera::ChangeCameraZoom(float zoom) {
    // Stored before the check, so a zoom chosen with no race open is applied by a later `Init`.
    cameraZoom = zoom;
    if (!CheckCreativeTest()) return;
    // Zoom 0.5 gives factor 1, which leaves the rig at 0.3 and the snapshot unchanged. Zoom 1
    // gives factor 4, a rig scale of 1.2 and a snapshot factor of 2 / 5 = 0.4.
    const float factor = 4 * zoom * zoom;
    if (const auto rig = Object::FindFirst<MainCameraParent>()) rig->Owner().SetLocalScale(CameraZoomSaved * factor);
    creativeTest->OnCameraScaleChange(2 / (1 + factor));
}
