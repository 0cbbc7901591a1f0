#pragma once

#include <utility>

/// A member that copies leave behind: the copy of a component starts with a fresh `T`.
/// It is for owned pointers, maps keyed by `Ref`, and other state that belongs to one running instance.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient(Transient&&) noexcept = default;
    Transient& operator=(const Transient&) = delete;
    Transient& operator=(Transient&&) noexcept = default;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};
