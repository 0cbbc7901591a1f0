#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Frame.h"

namespace Ui {

/// The area that screens are authored in. Whatever the window's shape, all of it is visible, and the canvas is wider
/// or taller by the rest.
inline constexpr Vec2 ReferenceSize{1080, 1920};

enum class CanvasMode {
    Overlay,  ///< over every camera; its world units are pixels of the screen
    Camera,   ///< fills the view of `worldCamera`, `planeDistance` in front of it, with 3D objects before and behind
    World,    ///< stands where its object does, at the size of its frame
};

/// Shows the widgets below it, in hierarchy order. Disabled, it hides them and they take no touches.
/// A canvas inside another follows the outermost one's mode, camera and scale.
class Canvas : public Drawable {
public:
    CanvasMode mode = CanvasMode::Overlay;
    /// Without one, a camera-space canvas is an overlay.
    Ref<Camera> worldCamera;
    float planeDistance = 10;
    Vec2 referenceSize = ReferenceSize;

    /// An inner canvas is sorted by its own `sortingOrder`, and not drawn in its place in the hierarchy.
    bool overrideSorting = false;

    Ui::Frame& Frame() const { return *Owner().GetOrAdd<Ui::Frame>(); }
    Ref<Canvas> Root() const;
    /// The camera it is seen through; none for an overlay. In the world, that is the main camera unless it has its own.
    Ref<Camera> ViewCamera() const;
    /// Pixels of the screen to one unit of the canvas.
    float ScaleFactor() const;

    /// Screen points are in pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 point) const;
    /// The point of the canvas's plane that is seen there.
    Vec3 ScreenToWorld(Vec2 point) const;

    /// Sizes and places an outermost canvas now. It happens by itself every frame.
    void FitToScreen();

    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Camera* camera) override;
    Vec3 SortingPoint() const override { return Root()->Owner().Position(); }

private:
    int ExecutionOrder() const override { return EngineOrder - 1; }
    void OnWake() override;
    void OnEnable() override;
};

/// Fades, locks or lets touches through everything at and below its object.
class Group : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    /// When off, touches pass through. An invisible group still takes them.
    bool blocksRaycasts = true;
};

/// A switch for touches: while it is disabled, nothing at or below its object takes any.
class Raycaster : public Widget {};

/// Clips everything below it to its frame, for the eye and for the finger. It doesn't turn with its object.
class Mask : public Widget {
public:
    float cornerRadius = 0;
};

/// Where a point of the screen lies in an object's own space, through the canvas above it.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
/// Where an object of a canvas is seen, in pixels.
Vec2 ScreenPosition(const Object& object);

}  // namespace Ui
