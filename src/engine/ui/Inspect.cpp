/*
 * Finds out what a player can read and press by walking the live objects, not by looking at
 * pixels. World texts are gathered first, then the walk over the screen adds UI texts from back to
 * front, and an opaque sheet met on the way empties the list so far. The search for controls
 * builds its labels from that same list. It tries its points with the `HitTest` that real touches
 * go through, so both agree on what is covered.
 */
#include "engine/ui/Inspect.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Targets.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Walk.h"

namespace Ui {
namespace {

struct SeenText {
    Ref<Object> object;
    std::string text;
};

bool IsOnCamera(const WorldText& text) {
    const Rect letters = text.LetterBounds();
    const Bounds bounds =
        Bounds::FromMinMax(Vec3(letters.min, 0), Vec3(letters.max, 0)).Transformed(text.Owner().WorldMatrix());
    // Extents of zero mean that there are no letters or that the object is scaled to nothing. A
    // camera with a target texture doesn't count, as it draws into that and not onto the screen.
    return bounds.extents != Vec3(0) && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               return !camera->targetTexture && camera->Sees(text.Owner()) && camera->IsInView(bounds);
           });
}

std::vector<SeenText> SeenWorldTexts() {
    std::vector<SeenText> seen;
    for (const Ref<WorldText>& text : Object::FindAll<WorldText>()) {
        if (!text->IsRunning() || text->color.a <= 0 || !IsOnCamera(*text)) continue;
        if (std::string plain = text->PlainText(); !plain.empty()) seen.push_back({text->Owner(), std::move(plain)});
    }
    return seen;
}

/// An opaque sheet over the whole screen, such as a loading page or a finished fade.
bool HidesAllBehind(const Placed& placed) {
    const auto* image = dynamic_cast<const Image*>(placed.node.graphic);
    if (!image || image->sprite || image->texture || image->fill != Fill::None || image->ringWidth > 0) return false;

    // The alphas multiply: an opaque image in a group at 0.5 comes to 0.5 and hides nothing. With
    // a gradient, the fainter end decides.
    float opacity = image->color.a * placed.node.state.alpha;
    if (const Ref<GradientEffect> shade = image->Owner().Get<GradientEffect>()) {
        opacity *= std::min(shade->top.a, shade->bottom.a);
    }
    const Rect area = placed.ToScreen(image->Frame().LocalRect()).Intersection(placed.clip);
    // One pixel of slack at each edge allows for rounding: on a screen of 1920 by 1080, the sheet
    // has to hold (1, 1) and (1919, 1079).
    return opacity >= 1 && area.Contains(Vec2(1)) && area.Contains(Screen::Size() - 1.f);
}

std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> seen = SeenWorldTexts();
    WalkScreen(&Inherited::IsVisible, [&](const Placed& placed) {
        // This relies on the walk going from back to front. World texts are already in the list,
        // so a sheet drops them too.
        if (HidesAllBehind(placed)) seen.clear();
        const auto* text = dynamic_cast<const Text*>(placed.node.graphic);
        if (!text || text->text.empty() || text->color.a <= 0) return;
        if (placed.ToScreen(text->LetterBounds()).Intersection(placed.clip).IsEmpty()) return;
        if (std::string plain = text->PlainText(); !plain.empty()) seen.push_back({text->Owner(), std::move(plain)});
    });
    return seen;
}

bool IsClickable(const Node& node) {
    const Ref<Control> control = node.object.Get<Control>();
    return (control.As<Button>() || control.As<Toggle>()) && control->IsRunning() && control->IsInteractable();
}

/// The middle, or else a point toward an edge that nothing covers.
std::optional<Vec2> PointThatReaches(const Ref<Object>& object, const Rect& area) {
    // An area of 200 by 100 at the origin is tried at (100, 50), (100, 15), (100, 85), (30, 50)
    // and (170, 50), in that order.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.5f, 0.15f), Vec2(0.5f, 0.85f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f)}) {
        const Vec2 point = area.min + area.Size() * share;
        // The touch may land on a child, such as an icon, so the nearest object with a press
        // handler is compared, not the one that was hit.
        if (NearestWith<PressHandler>(HitTest(point)) == object) return point;
    }
    return std::nullopt;
}

std::string LabelOf(const Ref<Object>& control, const std::vector<SeenText>& texts) {
    std::string label;
    for (const SeenText& seen : texts) {
        // A text counts for the nearest press handler at or above it, so a button inside another
        // keeps its own words. "Buy" and "50" become "Buy 50".
        if (NearestWith<PressHandler>(seen.object) == control) label += (label.empty() ? "" : " ") + seen.text;
    }
    return label;
}

/// Those that a touch reaches, and that it would press now, or that are still fading in.
std::vector<Reachable> ControlsInReach(bool arriving) {
    const std::vector<SeenText> texts = SeenTexts();
    std::vector<Reachable> controls;
    WalkScreen(&Inherited::TakesTouches, [&](const Placed& placed) {
        if (!IsClickable(placed.node)) return;
        const Ref<Object> object = placed.node.frame->Owner();
        const Rect area = placed.ToScreen(placed.node.frame->LocalRect()).Intersection(placed.clip);
        // The area is already cut to its clip, so the points tried lie in the part that shows.
        // `arriving` splits the controls in two, and none is in both lists of one moment.
        if (area.IsEmpty() || IsMidFade(*object) != arriving) return;
        if (const std::optional<Vec2> point = PointThatReaches(object, area)) {
            controls.push_back({object, object->name, LabelOf(object, texts), *point});
        }
    });
    return controls;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (SeenText& seen : SeenTexts()) texts.push_back(std::move(seen.text));
    return texts;
}

std::vector<Reachable> ReachableControls() { return ControlsInReach(false); }

std::vector<Reachable> ArrivingControls() { return ControlsInReach(true); }

}  // namespace Ui
