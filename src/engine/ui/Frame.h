#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Object.h"

namespace Ui {

/// Points of a rectangle, as fractions from its bottom left. They serve as anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the four sides of a rectangle.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Padding All(float distance) { return {distance, distance, distance, distance}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// A rectangle tied to the frame of its parent by two anchors.
///
/// The object's local position is the pivot and stays the truth, so a position tween and the anchored position agree.
/// When the parent's rectangle changes, the object is moved along with its anchors.
class Frame : public Component {
public:
    /// A new object with a frame, centred in its parent.
    static Ref<Frame> Create(std::string name, Ref<Object> parent, Vec2 size = Vec2(100));

    /// These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 point);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the span of its anchors: with a single anchor, its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent, but for `margin`.
    void Stretch(Padding margin = {});

    /// In the object's own space.
    Rect LocalRect() const;
    /// The frame of the parent object, if it has one.
    Ref<Frame> Parent() const;

private:
    int ExecutionOrder() const override { return EngineOrder; }
    void OnWake() override { Fit(); }
    void OnReparented(Keep keep) override;

    Vec2 AnchorPointIn(const Rect& parentRect) const;
    void Fit() const;
    void FitInto(const Rect& parentRect) const;

    Vec2 anchorMin = Anchor::Center, anchorMax = Anchor::Center, pivot = Anchor::Center;
    Vec2 sizeDelta{100};

    // What the last fit found. A copy starts from these, and so keeps its anchored position under any parent.
    mutable Vec2 anchorPoint{0};  ///< in the parent's space
    mutable Rect rect;
};

/// A component that works on the frame of its object.
class Widget : public Component {
public:
    /// The object is given one if it has none.
    Ui::Frame& Frame() const { return *Owner().GetOrAdd<Ui::Frame>(); }
};

}  // namespace Ui
