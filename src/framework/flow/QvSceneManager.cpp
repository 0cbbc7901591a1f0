/*
 * Loads scenes by their place in SceneNames, and logs an error when none follows.
 */
#include "framework/flow/QvSceneManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

SceneLoad QvSceneManager::LoadNextScene() {
    const std::string active = Scenes::ActiveName();
    const std::string_view next = SceneNames::After(active);
    if (next.empty()) {
        Log::Error("there is no scene after {}", active);
        return {};
    }
    return LoadScene(next);
}

// The button must be on the same entity as this component.
void ReloadScene::OnWake() { Owner().Get<Ui::Button>()->onClick.Subscribe(this, &QvSceneManager::LoadFirstScene); }
