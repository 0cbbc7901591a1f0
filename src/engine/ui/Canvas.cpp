/*
 * Fits the outermost canvas to the pixels of its camera or of the screen, converts points between
 * screen and world, and paints the widgets below it. Mode, camera and scale are read from Root(),
 * so an inner canvas follows the outermost one. FitToScreen runs on wake, on enable and again at
 * the start of Draw, before the walk reads frames and world matrices.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Roster.h"
#include "engine/ui/Walk.h"

namespace Ui {
namespace {

Vec2 PixelsOf(const Ref<Camera>& camera) { return camera ? camera->PixelSize() : Screen::Size(); }

/// Writes only what differs, since a write stales the pose of every widget below.
void Place(Object& object, Vec3 position, const Quat& rotation, float worldScale) {
    const Ref<Object> parent = object.Parent();
    // The parent's scale is divided out to reach the wanted world scale: 2 under a parent of scale
    // 4 gives 0.5. The floor keeps a parent scaled to zero from dividing by zero.
    const Vec3 scale = worldScale / (parent ? glm::max(glm::abs(parent->WorldScale()), 1e-6f) : Vec3(1));
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

}  // namespace

Ref<Canvas> Canvas::Root() const {
    Ref<Canvas> root = Owner().Get<Canvas>();
    for (Ref<Object> above = Owner().Parent(); above; above = above->Parent()) {
        if (const Ref<Canvas> outer = above->Get<Canvas>()) root = outer;
    }
    return root;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = *Root();
    if (root.mode == CanvasMode::Overlay) return nullptr;
    return root.mode == CanvasMode::World && !root.worldCamera ? Camera::Main() : root.worldCamera;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *Root();
    if (root.mode == CanvasMode::World) return 1;
    const Vec2 fit = PixelsOf(ViewCamera()) / root.referenceSize;
    // The tighter side decides, so the whole reference area fits. With a reference of 1080 by
    // 1920, a 1440 by 1920 window gives min(1.33, 1) = 1, and the canvas becomes 1440 wide.
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    const Ref<Camera> camera = ViewCamera();
    if (!camera) return {point, 0};
    const Object& plane = Root()->Owner();
    const Ray ray = camera->ScreenRay(point);
    const float slope = glm::dot(ray.direction, plane.Forward());
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::abs(slope) < 1e-6f) return ray.origin;
    return ray.At(glm::dot(plane.Position() - ray.origin, plane.Forward()) / slope);
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || Root().Get() != this) return;
    const Ref<Camera> camera = ViewCamera();
    const Vec2 pixels = PixelsOf(camera);
    const float scale = ScaleFactor();
    if (scale <= 0) return;

    Frame().SetSize(pixels / scale);
    if (camera) {
        const Object& eye = camera->Owner();
        // The view's height in world units over its height in pixels: a half extent of 5 at 1920
        // pixels gives 10 / 1920.
        const float unitsPerPixel = 2 * camera->HalfExtentAt(planeDistance).y / pixels.y;
        Place(Owner(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), scale * unitsPerPixel);
    } else {
        Place(Owner(), {pixels / 2.f, 0}, Quat(), scale);
    }
}

bool Canvas::IsDrawnBy(const Camera* camera) const {
    const Canvas& root = *Root();
    // Without its own sorting, an inner canvas is painted by the walk of the canvas around it, so
    // drawing it here too would show it twice.
    if (&root != this && !overrideSorting) return false;
    if (root.mode == CanvasMode::World) return camera && camera->Sees(root.Owner());
    return camera == ViewCamera().Get();
}

void Canvas::Draw(DrawList& list, const Camera*) {
    // While a frame is drawn, a camera that follows a body stands between two steps.
    Root()->FitToScreen();

    Painter painter(list);
    const auto enter = [&](const Node& node) {
        if (!node.state.IsVisible()) return false;
        if (!node.frame || (!node.graphic && !node.mask)) return true;
        painter.Begin(node.object.WorldMatrix(), node.state.alpha, node.state.grey);
        if (node.graphic) node.graphic->Paint(painter);
        // The object's own graphic is already painted, so this clip doesn't cut it. The pop below
        // repeats the frame and mask test to keep the two paired.
        if (node.mask) list.PushClip(node.frame->LocalRect(), node.mask->cornerRadius);
        return true;
    };
    Walk(*this, enter, [&](const Node& node) {
        if (node.frame && node.mask) list.PopClip();
    });
}

void Canvas::OnWake() {
    Frame();
    FitToScreen();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Roster<Canvas>::Join(*this);
    FitToScreen();
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>(Search::All);
    return object.ToLocal(canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0));
}

Vec2 ScreenPosition(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>(Search::All);
    return canvas ? canvas->WorldToScreen(object.Position()) : Vec2(object.Position());
}

}  // namespace Ui
