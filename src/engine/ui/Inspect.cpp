#include "engine/ui/Inspect.h"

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

std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> seen;
    WalkScreen(&Inherited::IsVisible, [&](const Placed& placed) {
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
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.5f, 0.15f), Vec2(0.5f, 0.85f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f)}) {
        const Vec2 point = area.min + area.Size() * share;
        if (NearestWith<PressHandler>(HitTest(point)) == object) return point;
    }
    return std::nullopt;
}

std::string LabelOf(const Ref<Object>& control, const std::vector<SeenText>& texts) {
    std::string label;
    for (const SeenText& seen : texts) {
        if (NearestWith<PressHandler>(seen.object) == control) label += (label.empty() ? "" : " ") + seen.text;
    }
    return label;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (SeenText& seen : SeenTexts()) texts.push_back(std::move(seen.text));
    return texts;
}

std::vector<Reachable> ReachableControls() {
    const std::vector<SeenText> texts = SeenTexts();
    std::vector<Reachable> controls;
    WalkScreen(&Inherited::TakesTouches, [&](const Placed& placed) {
        if (!IsClickable(placed.node)) return;
        const Ref<Object> object = placed.node.frame->Owner();
        const Rect area = placed.ToScreen(placed.node.frame->LocalRect()).Intersection(placed.clip);
        if (area.IsEmpty()) return;
        if (const std::optional<Vec2> point = PointThatReaches(object, area)) {
            controls.push_back({object, object->name, LabelOf(object, texts), *point});
        }
    });
    return controls;
}

}  // namespace Ui
