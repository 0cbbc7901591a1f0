#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

/// An asynchronous scene load.
class SceneLoad {
public:
    /// The load goes ahead when it is no longer held.
    void Hold(bool held);
    bool IsHeld() const;
    /// 0 at first, 0.9 once it waits only for its release, 1 when done.
    float Progress() const;
    bool IsDone() const;
    /// False for a handle that was never given a load.
    explicit operator bool() const { return state != nullptr; }

private:
    friend class Scenes;
    struct State;
    std::shared_ptr<State> state;
};

/// One scene is loaded at a time, by index, between two frames: the old one is destroyed, the new one is built, it
/// wakes, `activeSceneChanged` and `sceneLoaded` are raised, and then it starts. A newer load replaces one that is
/// waiting.
class Scenes {
public:
    /// Nothing that `build` makes wakes until it has returned. The first scene added has index 0.
    static void Add(std::string name, std::function<void()> build);
    static int Count();

    static void Load(int index);
    static SceneLoad LoadAsync(int index);
    /// The same by the name it was added under, which is an error for a name that no scene has.
    static void Load(std::string_view name);
    static SceneLoad LoadAsync(std::string_view name);
    /// -1 for a name that no scene has.
    static int IndexOf(std::string_view name);

    /// -1 before the first load.
    static int ActiveIndex();
    static std::string ActiveName();

    /// The roots that go with the active scene, and those kept across loads.
    static std::vector<Ref<Object>> SceneRoots();
    static std::vector<Ref<Object>> KeptRoots();

    static inline Event<int> sceneUnloaded;
    static inline Event<int, int> activeSceneChanged;  ///< from, to
    static inline Event<int> sceneLoaded;

private:
    friend class Engine;
    static void RunPendingLoad();
    static void Reset();
};
