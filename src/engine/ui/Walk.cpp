/*
 * Walks the object tree under a canvas, working out for each object what it inherits and which
 * widgets it has. Describe turns an object and the state above it into a Node, and Descend carries
 * that state down to the children. WalkScreen does this for the canvases on screen in drawing
 * order, keeping a stack of clip rectangles that masks narrow.
 */
#include "engine/ui/Walk.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Roster.h"

namespace Ui {
namespace {

// Combines so that a child can only lose: alpha 0.5 under alpha 0.5 gives 0.25, and a flag once
// false stays false further down.
void Apply(const Group& group, Inherited& state) {
    state.alpha *= Math::Clamp01(group.alpha);
    state.interactable &= group.interactable;
    state.blocksRaycasts &= group.blocksRaycasts;
}

void Note(Widget& widget, Node& node) {
    if (!widget.IsEnabled()) {
        // A disabled widget counts as absent, except that a disabled raycaster stops touches for
        // its object and all below it.
        if (dynamic_cast<Raycaster*>(&widget)) node.state.raycasterOn = false;
    } else if (auto* graphic = dynamic_cast<Graphic*>(&widget)) {
        node.graphic = graphic;
    } else if (const auto* group = dynamic_cast<Group*>(&widget)) {
        Apply(*group, node.state);
    } else if (const auto* control = dynamic_cast<Control*>(&widget)) {
        node.state.grey |= control->greyWhenLocked && !control->interactable;
    } else if (auto* mask = dynamic_cast<Mask*>(&widget)) {
        node.mask = mask;
    }
}

Node Describe(const Object& object, const Inherited& above) {
    Node node{object, above};
    for (const std::unique_ptr<Component>& component : object.ComponentsInPlace()) {
        if (typeid(*component) == typeid(Frame)) {
            node.frame = static_cast<Frame*>(component.get());
        } else if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            Note(*widget, node);
        } else if (const auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            node.state.canvasOn &= canvas->IsEnabled();
            node.sortsItself = canvas->overrideSorting;
        }
    }
    return node;
}

// Recurses through Inherited::Of up to the root, which starts from the defaults.
Inherited AboveOf(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent ? Inherited::Of(*parent) : Inherited{};
}

void Descend(const Node& node, const std::function<bool(const Node&)>& enter,
             const std::function<void(const Node&)>& leave) {
    // When enter refuses, the children are skipped and leave is not called, so whatever enter sets
    // up before returning true is undone exactly once.
    if (!node.state.canvasOn || !enter(node)) return;
    for (Object* child : node.object.ChildrenInPlace()) {
        if (!child->IsActiveSelf()) continue;
        const Node below = Describe(*child, node.state);
        // A child canvas that overrides sorting is in the roster itself and gets its own walk;
        // going into it here would visit it twice.
        if (!below.sortsItself) Descend(below, enter, leave);
    }
    leave(node);
}

/// The order in which the renderer draws them.
auto Rank(const Canvas& canvas) {
    // Compared left to right: canvases with a camera come before those without, then lower camera
    // depth, then lower sorting order. Distance is negated so that farther comes first: at z 10
    // and 4 the keys are -10 and -4. The serial number settles ties.
    const Ref<Camera> camera = canvas.ViewCamera();
    const float nearness = camera ? -camera->WorldToScreen(canvas.SortingPoint()).z : 0;
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.sortingOrder, nearness, canvas.Serial());
}

std::vector<Ref<Canvas>> CanvasesOnScreen() {
    std::vector<Ref<Canvas>> canvases = Roster<Canvas>::Running();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
        const Ref<Camera> camera = canvas->ViewCamera();
        if (camera && (!camera->IsRunning() || camera->targetTexture)) return true;
        return !canvas->IsDrawnBy(camera.Get());
    });
    // The index sits inside decltype and is never evaluated, so an empty list is fine.
    std::vector<std::pair<decltype(Rank(*canvases[0])), Ref<Canvas>>> ranked;
    for (const Ref<Canvas>& canvas : canvases) ranked.emplace_back(Rank(*canvas), canvas);
    std::ranges::sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(ranked, canvases.begin(), [](const auto& entry) { return entry.second; });
    return canvases;
}

}  // namespace

Inherited Inherited::Of(const Object& object) { return Describe(object, AboveOf(object)).state; }

void Walk(const Canvas& canvas, const std::function<bool(const Node&)>& enter,
          const std::function<void(const Node&)>& leave) {
    // The starting object is not tested for sortsItself, which lets an overriding canvas be walked
    // from its own root.
    Descend(Describe(canvas.Owner(), AboveOf(canvas.Owner())), enter, leave);
}

Rect Placed::ToScreen(const Rect& local) const {
    const auto project = [&](Vec2 corner) { return canvas.WorldToScreen(node.object.ToWorld({corner, 0})); };
    // All four corners count, because the object may be rotated. For a square turned by 45
    // degrees, min and max alone could land on one vertical line and give a box with no width.
    Rect box{project(local.min), project(local.min)};
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = project(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void WalkScreen(bool (Inherited::*wanted)() const, const std::function<void(const Placed&)>& visit) {
    for (const Ref<Canvas>& canvas : CanvasesOnScreen()) {
        const Canvas& root = *canvas->Root();
        std::vector<Rect> clips{{Vec2(0), Screen::Size()}};
        const auto enter = [&](const Node& node) {
            // Refusing here drops the whole subtree, which loses nothing for IsVisible or
            // TakesTouches: neither can become true again further down.
            if (!(node.state.*wanted)()) return false;
            if (!node.frame) return true;
            const Placed placed{node, root, clips.back()};
            visit(placed);
            // Pushed after the visit, so a mask cuts its children but not its own object. Nested
            // masks intersect.
            if (node.mask) clips.push_back(placed.clip.Intersection(placed.ToScreen(node.frame->LocalRect())));
            return true;
        };
        Walk(*canvas, enter, [&](const Node& node) {
            // Must test the same condition as the push, or the stack would go out of step for
            // later siblings.
            if (node.frame && node.mask) clips.pop_back();
        });
    }
}

}  // namespace Ui
