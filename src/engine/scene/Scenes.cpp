/*
 * Keeps the registered scenes and at most one pending load. `LoadAsync` only records a request;
 * `RunPendingLoad` later takes it, tears down the old scene, builds the new one and raises the
 * events. Each handle shares its state with `pending`, so a hold set through a copy delays the
 * load itself, and `done` shows in every copy.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

struct SceneLoad::State {
    int index = 0;
    int readyAtFrame = 0;
    bool held = false;
    bool done = false;
};

namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

std::vector<Scene> scenes;
int activeIndex = -1;
SceneLoad pending;

std::vector<Ref<Object>> RootsWhere(bool kept) {
    std::vector<Ref<Object>> roots;
    for (Object* root : World::Roots()) {
        if (root->IsKept() == kept) roots.emplace_back(root);
    }
    return roots;
}

}  // namespace

void SceneLoad::Hold(bool held) {
    if (state) state->held = held;
}

bool SceneLoad::IsHeld() const { return state && state->held; }
bool SceneLoad::IsDone() const { return state && state->done; }

float SceneLoad::Progress() const {
    if (IsDone()) return 1;
    // A load requested in frame 10 reports 0 during frame 10 and 0.9 from frame 11 on, held or
    // not, until it is done.
    return state && Time::FrameCount() >= state->readyAtFrame ? 0.9f : 0;
}

void Scenes::Add(std::string name, std::function<void()> build) {
    scenes.push_back({std::move(name), std::move(build)});
}

int Scenes::Count() { return static_cast<int>(scenes.size()); }
int Scenes::ActiveIndex() { return activeIndex; }
std::string Scenes::ActiveName() { return activeIndex < 0 ? "" : scenes[activeIndex].name; }
std::vector<Ref<Object>> Scenes::SceneRoots() { return RootsWhere(false); }
std::vector<Ref<Object>> Scenes::KeptRoots() { return RootsWhere(true); }

void Scenes::Load(int index) { LoadAsync(index); }
void Scenes::Load(std::string_view name) { LoadAsync(name); }

SceneLoad Scenes::LoadAsync(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("there is no scene named {}", name);
        return {};
    }
    return LoadAsync(index);
}

int Scenes::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

SceneLoad Scenes::LoadAsync(int index) {
    if (index < 0 || index >= Count()) {
        Log::Error("there is no scene {}", index);
        return {};
    }
    // A fresh state, not a rewrite of the old one: the handle of a replaced load keeps its own
    // state, which never becomes done.
    pending.state = std::make_shared<SceneLoad::State>(SceneLoad::State{index, Time::FrameCount() + 1});
    return pending;
}

void Scenes::RunPendingLoad() {
    if (!pending || pending.IsHeld()) return;
    // Emptied before any hook or listener runs, so a load that one of them requests stays pending
    // for a later call.
    const SceneLoad load = std::exchange(pending, {});
    const int previous = activeIndex;
    const int next = load.state->index;

    // `activeIndex` still names the old scene here, so destroy hooks and `sceneUnloaded` listeners
    // see it as active.
    World::UnloadScene();
    if (previous >= 0) sceneUnloaded.Raise(previous);

    activeIndex = next;
    Time::Detail::MarkSceneLoad();
    World::BuildScene(scenes[next].build);
    load.state->done = true;
    activeSceneChanged.Raise(previous, next);
    sceneLoaded.Raise(next);
}

void Scenes::Reset() {
    scenes.clear();
    activeIndex = -1;
    pending = {};
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    sceneLoaded.Clear();
}
