#pragma once

#include <string>

#include "engine/ui/Frame.h"

namespace Widgets {

/// Where a new widget goes: an object, or any component's or piece's object.
struct Parent {
    Parent(Ref<Object> parent) : object(parent) {}
    Parent(Object& parent) : object(parent) {}
    template <std::derived_from<Component> T>
    Parent(const Ref<T>& component) : object(component->Owner()) {}

    Ref<Object> object;
};

/// A widget that has just been made: a handle to it, with the words that place it. It starts in the middle of its
/// parent. `Handle` is a `Ref` to its main component, or a struct derived from one that names its other parts.
template <class Handle>
class Piece : public Handle {
public:
    explicit Piece(const Handle& handle) : Handle(handle) {}

    Ref<Object> Root() const { return (*this)->Owner(); }
    Ref<Ui::Frame> Frame() const { return Root()->template Get<Ui::Frame>(); }

    /// Puts its middle at an offset from the parent's middle, or from another of the parent's points.
    Piece At(float x, float y) const { return At(Ui::Anchor::Center, x, y); }
    Piece At(Vec2 anchor, float x, float y) const {
        Frame()->SetAnchor(anchor);
        Frame()->SetAnchoredPosition({x, y});
        return *this;
    }
    /// Puts its own corner or side at an offset from the same one of the parent.
    Piece Dock(Vec2 anchor, float x = 0, float y = 0) const {
        Frame()->SetPivot(anchor);
        return At(anchor, x, y);
    }
    Piece Size(float width, float height) const {
        Frame()->SetSize({width, height});
        return *this;
    }
    Piece Stretch(Ui::Padding margin = {}) const {
        Frame()->Stretch(margin);
        return *this;
    }
    /// Anticlockwise.
    Piece Tilt(float degrees) const {
        Root()->SetLocalEuler({0, 0, degrees});
        return *this;
    }
    Piece Named(std::string name) const {
        Root()->name = std::move(name);
        return *this;
    }
    Piece Inactive() const {
        Root()->SetActive(false);
        return *this;
    }

    /// Another component on its object.
    template <class T>
    Ref<T> Add() const {
        return Root()->template Add<T>();
    }
};

template <class T>
using PieceOf = Piece<Ref<T>>;

}  // namespace Widgets
