#pragma once

#include "engine/core/Color.h"
#include "framework/Vocabulary.h"

class Camera;
class CanvasBackground;
class OpenCVWebCam;
namespace Quorvane::Internal {
class QvLineDrawingExtrusion;
}
namespace Quorvane::Tarnhollow {
class Player;
}

/// Applies the hidden panel's values to one race scene. It is inactive until the panel wants it.
/// Slider values run from 0 to 1, and 0.5 is the game as shipped.
class CreativeTest : public Component {
public:
    std::vector<Ref<CanvasBackground>> canvasBackground;
    Ref<QvLineDrawingExtrusion> lindeDrawingExtrusion;
    Ref<Object> playerTrackingPoint;
    Ref<Object> playerWebCamSnapShot;
    Ref<Camera> cam;
    Ref<OpenCVWebCam> openCVWebCam;
    bool updatePlayerTracking = false;

    static Ref<Quorvane::Tarnhollow::Player> player();

    void INIT();

    void ChangePlaneScaleX(float value) { ChangePlaneScale(0, value); }
    /// The plane lies on its back, so its z is its height on screen.
    void ChangePlaneScaleZ(float value) { ChangePlaneScale(2, value); }
    void ChangePlanePosX(float value) { ChangePlanePos(0, value); }
    void ChangePlanePosY(float value) { ChangePlanePos(1, value); }

    void ShowThumbTracking(bool show);
    void ShowPlayerTracking(bool /*show*/) { INIT(); }

    void ChangeBackGroundGradient(Color top, Color bottom);
    void ChangeBackGroundColor(Color color) { ChangeBackGroundGradient(color, color); }
    Color GetTopGradientColor() { return GradientColor(0); }
    Color GetBottomGradientColor() { return GradientColor(1); }
    void HideFog(bool hide);

    void OnCameraScaleChange(float scale);
    void ChangeSnapShotScale(float value);

private:
    void OnStart() override { INIT(); }
    void OnLate() override;

    void ChangePlaneScale(int axis, float value);
    void ChangePlanePos(int axis, float value);
    void UpdateTutoAnimationPosition() const;
    Color GradientColor(int end);
    void ScaleSnapShot() const;

    bool isInit = false;
    Vec3 savedDrawingPlanePos;
    Vec3 savedSnapShotScale{1};
    float snapshotScale = 1;
    float cameraScale = 1;
};

/// The hidden panel's zoom, which scales the camera rig.
class CreativeTestCamera : public Component {
public:
    float cameraZoom = 0.5f;

    void Init() { ChangeCameraZoom(cameraZoom); }
    void Reset() { ChangeCameraZoom(0.5f); }
    void ChangeCameraZoom(float zoom);

private:
    bool CheckCreativeTest();

    Ref<CreativeTest> creativeTest;
};
