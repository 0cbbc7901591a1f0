#pragma once

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"

class RenderTexture;

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    /// It may be true of a box just outside a corner.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

/// Looks along its object's forward, whatever the object's scale. Screen points are pixels from the bottom left; their
/// z is the distance in front of the camera.
class Camera : public Component {
public:
    enum class Clear {
        Sky,    ///< from `skyTop` down to `skyBottom`
        Color,  ///< `background`
        Depth,  ///< draws over what earlier cameras left
    };

    float depth = 0;  ///< lower draws first
    LayerMask cullingMask = Layer::Everything;
    Clear clear = Clear::Sky;
    Color skyTop = Color::Hex(0x4db8ff), skyBottom = Color::Hex(0xdff5ff);
    Color background = Color::Clear;
    Ref<RenderTexture> targetTexture;  ///< none: the screen

    bool orthographic = false;
    float fieldOfView = 60;      ///< vertical
    float orthographicSize = 5;  ///< half the height
    float nearClip = 0.3f, farClip = 300;
    float shadowDistance = 30;  ///< shadows reach this far, and are the finer the nearer it is; 0 for none

    /// The first running camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// Those that are running, in the order in which they were enabled.
    static const std::vector<Camera*>& All();

    Vec2 PixelSize() const;
    float Aspect() const;
    /// Half the width and height that it shows at that distance.
    Vec2 HalfExtentAt(float distance) const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Viewport points run from 0 to 1 across the picture.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// It starts on the near plane.
    Ray ScreenRay(Vec2 point) const;
    /// The direction in which it looks to see that world point.
    Vec3 ViewDirectionAt(Vec3 point) const;

    /// By layer alone.
    bool Sees(const Object& object) const { return Layer::InMask(object.Layer(), cullingMask); }
    bool IsInView(const Bounds& bounds) const { return Frustum(ViewProjection()).Intersects(bounds); }
    Mat4 ViewProjection() const;

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnEnable() override;
    void OnDisable() override;
};
