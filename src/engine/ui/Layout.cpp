/*
 * Sizes and places the children of rows, columns and grids. A pass first fits the canvases to the
 * screen, as the layouts take their room from them, and then arranges the layouts in order of
 * depth. `Arrange` does the shared work: it gathers the children, asks the subclass's `Plan` for
 * rectangles measured right and down, and turns those into anchored positions, whose y goes up.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Roster.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ticks.h"

namespace Ui {
namespace {

/// One after another along `axis`; across it they line up by `share`, from the left or the top.
std::vector<Rect> InLine(const std::vector<Vec2>& sizes, int axis, float spacing, float share) {
    const int across = 1 - axis;
    std::vector<Rect> places;
    float along = 0, thickness = 0;
    for (const Vec2& size : sizes) {
        Vec2 corner(0);
        // The old value is where this child starts, and `along` moves on to the next: widths of 50
        // and 30 with a spacing of 10 start at 0 and 60.
        corner[axis] = std::exchange(along, along + size[axis] + spacing);
        places.push_back({corner, corner + size});
        thickness = std::max(thickness, size[across]);
    }
    for (Rect& place : places) {
        // This needs a second pass, as the thickness is known only after the last child. Until now
        // `min` is 0 across, so `max` still holds the child's size, and `min` must be set first.
        // With a thickness of 40, a size of 20 and a share of 0.5, the child goes from 10 to 30.
        place.min[across] = (thickness - place.max[across]) * share;
        place.max[across] += place.min[across];
    }
    return places;
}

int DepthOf(const Ref<Layout>& layout) {
    int depth = 0;
    for (Ref<Object> above = layout->Owner().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

/// The outermost object at or above `object` that hides all below it, or none.
Ref<Object> HiderOf(Object& object) {
    Ref<Object> hider;
    for (Ref<Object> at = object; at; at = at->Parent()) {
        const Ref<Group> group = at->Get<Group>();
        const Ref<Canvas> canvas = at->Get<Canvas>();
        // The climb doesn't stop at the first match. A later one is further out and overwrites it,
        // so the result covers as many layouts as possible.
        if ((group && group->IsEnabled() && group->alpha <= 0) || (canvas && !canvas->IsEnabled())) hider = at;
    }
    return hider;
}

/// The layouts of one screen follow each other, so one search serves for all of a hidden screen.
void DropHidden(std::vector<Ref<Layout>>& layouts) {
    Ref<Object> hider;
    std::erase_if(layouts, [&](const Ref<Layout>& layout) {
        // The last hider is kept while layouts lie within it. The order of the layouts affects
        // only how often the search runs, not which ones are dropped.
        if (!hider || !layout->Owner().IsWithin(*hider)) hider = HiderOf(layout->Owner());
        return static_cast<bool>(hider);
    });
}

void Update(bool hiddenToo) {
    for (const Ref<Canvas>& canvas : Roster<Canvas>::Running()) canvas->FitToScreen();

    std::vector<Ref<Layout>> layouts = Roster<Layout>::Running();
    if (!hiddenToo) DropHidden(layouts);
    // Sizes that fit their content are found from the inside out, and then room is handed down from the outside in.
    std::ranges::stable_sort(layouts, {}, DepthOf);
    for (auto inner = layouts.rbegin(); inner != layouts.rend(); ++inner) {
        // A layout that fits must have its size before the one around it measures its children.
        // The others don't change their own size, so they can wait for the second loop.
        if ((*inner)->fitWidth || (*inner)->fitHeight) (*inner)->Arrange();
    }
    for (const Ref<Layout>& layout : layouts) layout->Arrange();
}

}  // namespace

void Layout::Arrange() {
    std::vector<Ref<Ui::Frame>> children;
    for (const Object* child : Owner().ChildrenInPlace()) {
        // A child that is switched off or has no frame is left out of the plan, so it leaves no
        // gap.
        const Ref<Ui::Frame> frame = child->IsActiveSelf() ? child->Get<Ui::Frame>() : nullptr;
        if (frame) children.push_back(frame);
    }
    const std::vector<Rect> places = Plan(children);
    // Starting from zero means that a layout without children has an empty block, and one that
    // fits shrinks to its padding.
    Vec2 block(0);
    for (const Rect& place : places) block = glm::max(block, place.max);

    Ui::Frame& own = Frame();
    if (fitWidth || fitHeight) {
        // The mix picks per axis: with only `fitWidth`, x comes from the children and y stays. It
        // has to come before `spare`, which reads the new size.
        own.SetSize(glm::mix(own.Size(), block + padding.Total(), glm::bvec2(fitWidth, fitHeight)));
    }
    const Vec2 spare = own.Size() - padding.Total() - block;
    // Alignment counts y from the bottom but the plan counts it from the top, hence the `1 -`. If
    // the children are too big, `spare` is negative, and centred ones stick out equally on both
    // sides.
    const Vec2 corner = Vec2(padding.left, padding.top) + spare * Vec2(alignment.x, 1 - alignment.y);

    for (std::size_t i = 0; i < children.size(); ++i) {
        Ui::Frame& child = *children[i];
        const Vec2 size = places[i].Size(), topLeft = corner + places[i].min;
        if (child.AnchorMin() != Anchor::TopLeft || child.AnchorMax() != Anchor::TopLeft) {
            // The anchor goes first, because the size delta and the position are relative to it.
            // With both anchors at one point, the size delta is the size itself.
            child.SetAnchor(Anchor::TopLeft);
        }
        if (child.SizeDelta() != size) child.SetSizeDelta(size);
        // The position is that of the pivot, with y negative below the top. A child of 100 by 50
        // at (10, 20) with a centred pivot gets (10, -70) + (50, 25) = (60, -45).
        child.SetAnchoredPosition(Vec2(topLeft.x, -topLeft.y - size.y) + size * child.Pivot());
    }
}

void Layout::OnEnable() { Roster<Layout>::Join(*this); }

std::vector<Rect> RowLayout::Plan(const std::vector<Ref<Ui::Frame>>& children) const {
    std::vector<Vec2> sizes;
    std::optional<std::size_t> yielding;
    // Each child adds one spacing, but there is one gap fewer than there are children, so the sum
    // starts one short.
    float width = padding.Total().x - spacing;
    for (const Ref<Ui::Frame>& child : children) {
        Vec2 size = child->Size();
        if (const Ref<Text> text = child->Owner().Get<Text>(); text && !text->wrap) {
            size.x = text->PreferredSize().x;
            if (text->shrinkToFit) yielding = sizes.size();
        }
        sizes.push_back(size);
        width += size.x + spacing;
    }
    // The text gives up just the excess, and no more than its own width: if the row needs 320 and
    // has 300, a text of 120 becomes 100. A row that fits its width grows instead. Padding is part
    // of both widths.
    if (yielding && !fitWidth) sizes[*yielding].x -= Math::Clamp(width - Frame().Size().x, 0, sizes[*yielding].x);
    return InLine(sizes, 0, spacing, 1 - alignment.y);
}

std::vector<Rect> ColumnLayout::Plan(const std::vector<Ref<Ui::Frame>>& children) const {
    std::vector<Vec2> sizes;
    for (const Ref<Ui::Frame>& child : children) {
        const Ref<Text> text = child->Owner().Get<Text>();
        const bool grows = text && text->wrap && !text->shrinkToFit;
        sizes.emplace_back(child->Size().x, grows ? text->PreferredSize().y : child->Size().y);
    }
    // Places across a column are measured from the left, as `alignment.x` is, so it needs no flip
    // like the one in a row.
    return InLine(sizes, 1, spacing, alignment.x);
}

std::vector<Rect> GridLayout::Plan(const std::vector<Ref<Ui::Frame>>& children) const {
    // Cells that were sized to fill the width exactly must not lose a column to rounding.
    constexpr float Slack = 0.01f;
    const Vec2 pitch = cellSize + spacing;
    // The last column has no spacing after it, so one is added to the room. Cells of 100 with a
    // spacing of 10 in a width of 320 give 330.01 / 110, which is 3 columns.
    const float room = Frame().Size().x - padding.Total().x + spacing.x + Slack;
    // At least one column, even in a frame narrower than a cell, as the loop below divides by
    // this.
    const int perRow = columns > 0 ? columns : std::max(1, Math::SaturateToInt(room / pitch.x));

    std::vector<Rect> places;
    for (int i = 0; i < std::ssize(children); ++i) {
        const Vec2 corner = Vec2(i % perRow, i / perRow) * pitch;
        places.push_back({corner, corner + cellSize});
    }
    return places;
}

void UpdateLayouts() { Update(true); }

void Ticks::LayOut() { Update(false); }

}  // namespace Ui
