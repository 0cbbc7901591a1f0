#pragma once

/// A component that moves only when a tick channel calls it, rather than on the engine's own hooks, so that it runs
/// only while that channel is raised and in the order of its listeners. Content binds its tick with `ListenTick`; the
/// tests of every portion and of the shipped scenes find one that nothing bound, which would otherwise stand still
/// without a word.
class TickedByChannel {
public:
    bool TickIsBound() const { return tickIsBound; }
    void BindTick() { tickIsBound = true; }

protected:
    ~TickedByChannel() = default;

private:
    bool tickIsBound = false;
};
