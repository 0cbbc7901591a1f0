#pragma once

// Components that are placed in a scene to do one thing.

#include <vector>

#include "framework/Vocabulary.h"

class ParticleSystem;

namespace Quorvane::Internal {

/// Publishes a scene object, so that whoever holds `globalGO` can reach it.
class DORefGameObjectInGlobalGameOject : public Component {
public:
    Ref<Object> gameObjectToRegInGlobalGameObject;
    Ref<GlobalGameObject> globalGO;

private:
    void OnWake() override { globalGO->value = gameObjectToRegInGlobalGameObject; }
};

/// Activates objects when it starts.
class GameObjectsToActivateAtStart : public Component {
public:
    std::vector<Ref<Object>> toActivate;

private:
    void OnStart() override;
};

/// Whatever its name says, this too activates its objects.
class GameObjectsToDesactivateAtStart : public Component {
public:
    std::vector<Ref<Object>> toDesactivate;

private:
    void OnStart() override;
};

/// Keeps a piece of the lasting menus from carrying a half-played scale animation into the next scene.
class ResetMenuManagerElementSceneLoaded : public Component {
public:
    Vec3 scale{1};

    /// Takes the present scale as the one to return to.
    void DOAwake() { scale = Owner().LocalScale(); }

private:
    void OnStart() override;
    void Restore();
};

}  // namespace Quorvane::Internal

/// Lets its object outlive scene loads.
class DontDestroyMeOnLoad : public Component {
    void OnWake() override { Owner().KeepAcrossScenes(); }
};

/// Switches off what only other platforms offer.
class DisableIfAndroid : public Component {
    void OnWake() override { Owner().SetActive(false); }
};

/// Plays the particles of its object in real time, whatever the time scale.
class SimulateDeltaTime : public Component {
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<ParticleSystem> particles;
    double lastTime = 0;
};
