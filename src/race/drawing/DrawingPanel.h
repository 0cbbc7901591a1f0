#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"

class Camera;
class Material;
class Renderer;
class Spline;

namespace Quorvane::Tarnhollow {

/// Flashes the drawing plane green or red when a door has judged a stroke.
class DrawingPlaneAnimationsHandler : public Component {
public:
    Ref<Material> PlaneMat;
    // The shake of a failure
    int Vibrato = 10;
    float Elasticity = 1;
    float Power = 0.1f;

    void OnDrawingDone(Ref<Spline> spline, bool success);
    void OnDrawingPass();
    void OnDrawingFail();

private:
    void OnWake() override;
    void Flash(Color color);

    Ref<Renderer> _renderer;
    Tween _anim;
    Vec3 _defaultScale;
};

/// Frames the drawing plane so that it fits the width of the screen.
class DrawingCamera : public Component {
public:
    Ref<Camera> camera;
    Ref<GlobalFloat> screenRatioWidthHeight;

private:
    void OnWake() override;
};

}  // namespace Quorvane::Tarnhollow
