#pragma once

#include "engine/scene/Scenes.h"
#include "framework/flow/SceneNames.h"

/// Asynchronous scene loads. Each goes ahead by itself unless the caller holds it.
struct QvSceneManager {
    static SceneLoad LoadScene(int num) { return Scenes::LoadAsync(num); }
    static SceneLoad LoadScene(std::string_view name) { return Scenes::LoadAsync(name); }
    static SceneLoad ReLoadScene() { return LoadScene(Scenes::ActiveIndex()); }
    /// After the last scene there is none, which is logged and loads nothing.
    static SceneLoad LoadNextScene();
    static SceneLoad LoadPreviousScene() { return LoadScene(Scenes::ActiveIndex() - 1); }
    static SceneLoad LoadFirstScene() { return LoadScene(SceneNames::Boot); }
};

/// Sits on a button that sends the game back to the boot scene.
class ReloadScene : public Component {
    void OnWake() override;
};

/// Placed in any other scene, it sends a run that begins there through the boot scene first.
class FakeScene : public Component {
    void OnWake() override { Scenes::Load(SceneNames::Boot); }
};
