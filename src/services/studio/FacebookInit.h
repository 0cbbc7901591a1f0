#pragma once

#include "framework/Vocabulary.h"
#include "framework/flow/QvSceneManager.h"
#include "framework/settings/QvDrembleSettings.h"

/// Gives the services of the boot scene a few frames, then goes on to the next scene.
class FacebookInit : public Component {
public:
    Ref<Quorvane::Internal::Settings::QvDrembleSettings> settings;

private:
    void OnWake() override { Owner().KeepAcrossScenes(); }
    void OnStart() override { StartRoutine(Advance()); }

    static Routine Advance() {
        co_await WaitFrames(9);
        QvSceneManager::LoadNextScene();
    }
};
