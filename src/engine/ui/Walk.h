#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"

// Drawing, touching and inspecting all see the widgets through these walks, so they cannot disagree.
namespace Ui {

class Graphic;

/// What an object has from the groups, canvases and controls at and above it.
struct Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool raycasterOn = true;
    bool canvasOn = true;
    bool grey = false;

    static Inherited Of(const Object& object);
    bool IsVisible() const { return canvasOn && alpha > 0.004f; }
    bool TakesTouches() const { return canvasOn && raycasterOn && blocksRaycasts; }
};

/// An active object met on a walk, with its running widgets.
struct Node {
    const Object& object;
    Inherited state;
    Frame* frame = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    bool sortsItself = false;  ///< it has a canvas that overrides sorting
};

/// Visits what `canvas` draws, from the back to the front. `enter` says whether to go into the object; if so, `leave`
/// follows its children.
void Walk(const Canvas& canvas, const std::function<bool(const Node&)>& enter,
          const std::function<void(const Node&)>& leave);

/// An object of a canvas as it lies on the screen.
struct Placed {
    const Node& node;
    const Canvas& canvas;
    Rect clip;  ///< the screen, less what masks cut off

    /// The box around a rectangle of the object's own space.
    Rect ToScreen(const Rect& local) const;
};

/// Visits the objects with a frame on every canvas, from the back to the front, as far as `wanted` holds of them.
void WalkScreen(bool (Inherited::*wanted)() const, const std::function<void(const Placed&)>& visit);

}  // namespace Ui
