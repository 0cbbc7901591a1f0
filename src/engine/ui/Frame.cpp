/*
 * Keeps each frame's rectangle and local position in step with its parent's rectangle. Setters and
 * most getters go through Fit, which first asks the parent for its rectangle and so brings the
 * frames above up to date. FitInto then moves the object by the shift of its anchor point and
 * passes a changed rectangle down to the child frames.
 */
#include "engine/ui/Frame.h"

namespace Ui {
namespace {

Rect RectOfParent(const Frame& frame) {
    const Ref<Frame> parent = frame.Parent();
    return parent ? parent->LocalRect() : Rect{};
}

}  // namespace

Ref<Frame> Frame::Create(std::string name, Ref<Object> parent, Vec2 size) {
    const Ref<Object> object = Object::Create(std::move(name), parent);
    if (parent) object->SetLayer(parent->Layer());
    const Ref<Frame> frame = object->Add<Frame>();
    frame->SetSizeDelta(size);
    return frame;
}

void Frame::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Fit();
}

void Frame::SetPivot(Vec2 point) {
    pivot = point;
    Fit();
}

Vec2 Frame::AnchoredPosition() const {
    Fit();
    return Vec2(Owner().LocalPosition()) - anchorPoint;
}

void Frame::SetAnchoredPosition(Vec2 position) {
    Fit();
    const Vec3 local(anchorPoint + position, Owner().LocalPosition().z);
    if (local != Owner().LocalPosition()) Owner().SetLocalPosition(local);
}

void Frame::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Fit();
}

Vec2 Frame::Size() const { return LocalRect().Size(); }

// The anchors' span already supplies part of the size: for 150 in a parent of 200 with anchors at
// 0 and 1, the delta is -50.
void Frame::SetSize(Vec2 size) { SetSizeDelta(size - RectOfParent(*this).Size() * (anchorMax - anchorMin)); }

Vec2 Frame::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

Vec2 Frame::OffsetMax() const { return OffsetMin() + sizeDelta; }

void Frame::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new sizeDelta, so the size is set first. Offsets of 10 and -10 give a delta of -20
    // and, with a pivot of 0.5, a position of 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void Frame::Stretch(Padding margin) {
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

Rect Frame::LocalRect() const {
    Fit();
    return rect;
}

Ref<Frame> Frame::Parent() const {
    const Ref<Object> parent = Owner().Parent();
    return parent ? parent->Get<Frame>() : nullptr;
}

void Frame::OnReparented(Keep keep) {
    // Taking the new anchor point as the old one leaves the fit nothing to shift.
    if (keep == Keep::World) anchorPoint = AnchorPointIn(RectOfParent(*this));
    Fit();
}

Vec2 Frame::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Frame::Fit() const { FitInto(RectOfParent(*this)); }

void Frame::FitInto(const Rect& parentRect) const {
    const Vec2 point = AnchorPointIn(parentRect);
    if (point != anchorPoint) {
        const Vec3 local = Owner().LocalPosition();
        // Keeps the distance to the anchor point: when that goes from 0 to 50, a local 10 becomes
        // 60.
        Owner().SetLocalPosition({Vec2(local) - std::exchange(anchorPoint, point) + point, local.z});
    }

    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect fitted{-size * pivot, size * (1.f - pivot)};
    // Children depend only on this rectangle, so the descent can stop here.
    if (fitted == rect) return;
    rect = fitted;
    for (const Object* child : Owner().ChildrenInPlace()) {
        // Handing the rectangle over spares each child a fit of the whole chain above.
        if (const Ref<Frame> frame = child->Get<Frame>()) frame->FitInto(rect);
    }
}

}  // namespace Ui
