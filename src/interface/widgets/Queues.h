#pragma once

#include <deque>
#include <map>

#include "engine/tween/Tween.h"

/// Runs routines one after another on a component. It must outlive its loop, as a member of that component does.
class RoutineQueue {
public:
    explicit RoutineQueue(Ref<Component> owner) : _owner(owner) {}

    void EnqueueAction(Routine action) {
        _actions.push_back(std::move(action));
        StartLoop();
    }
    void StartLoop() {
        if (!loop.IsRunning()) loop = _owner->StartRoutine(Process());
    }
    /// The routine that is running goes on to its end.
    void StopLoop() { loop.Stop(); }
    int Count() const { return static_cast<int>(_actions.size()); }

private:
    Routine Process() {
        while (!_actions.empty()) {
            Routine next = std::move(_actions.front());
            _actions.pop_front();
            const RoutineHandle running = _owner->StartRoutine(std::move(next));
            co_await running;
        }
    }

    Ref<Component> _owner;
    RoutineHandle loop;
    std::deque<Routine> _actions;
};

/// Counts tweens until they have ended, and lets go of one a frame. It too must outlive its loop.
class TweenQueue {
public:
    explicit TweenQueue(Ref<Component> owner) : _owner(owner) {}

    /// Returns the ticket by which it can be taken out again.
    int EnqueueAction(const Tween& tween) {
        _tweens[++lastTicket] = tween;
        StartLoop();
        return lastTicket;
    }
    void DequeueAction(int ticket) { _tweens.erase(ticket); }
    void StartLoop() {
        if (!loop.IsRunning()) loop = _owner->StartRoutine(Process());
    }
    void StopLoop() { loop.Stop(); }
    int Count() const { return static_cast<int>(_tweens.size()); }

private:
    Routine Process() {
        while (!_tweens.empty()) {
            const auto ended = std::ranges::find_if(_tweens, [](const auto& entry) { return !entry.second.IsAlive(); });
            if (ended != _tweens.end()) _tweens.erase(ended);
            co_await NextFrame();
        }
    }

    Ref<Component> _owner;
    RoutineHandle loop;
    std::map<int, Tween> _tweens;
    int lastTicket = 0;
};
