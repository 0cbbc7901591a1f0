/*
 * Finds effects by name through the one instance, which is set only when StartUp has finished
 * waiting for the A/B handler; before that, playing and stopping do nothing. Init must have filled
 * dicSound by then for the pools to be made at start-up.
 */
#include "framework/feedback/SoundManager.h"

#include "engine/scene/Scenes.h"
#include "framework/pools/PooledEffects.h"
#include "services/abtest/ABTestHandler.h"

namespace {

constexpr int FramesBetweenChecks = 5;

void StoreSwitch() { PreferenceCodec::SetBool("ButtonSound", SoundManager::isActivate); }

}  // namespace

void SoundManager::PlayFX(std::string_view fxName) {
    const Ref<QvAudioSource> effect = Find(fxName);
    if (isActivate && effect) effect->GetPooledInstance<QvAudioSource>();
}

// Doesn't ask isActivate, because switching effects off leaves those already playing, and they
// must still be stoppable.
void SoundManager::StopFX(std::string_view fxName) {
    if (const Ref<QvAudioSource> effect = Find(fxName)) effect->DespawnAll();
}

void SoundManager::OnClicked() {
    isActivate = !isActivate;
    StoreSwitch();
}

void SoundManager::OnABTestInitialized() { StartRoutine(StartUp()); }

void SoundManager::Init() {
    dicSound.clear();
    for (const Ref<QvAudioSource>& effect : Assets::LoadAll<QvAudioSource>("SoundManager")) {
        // Of two templates with the same name, the first loaded is kept.
        dicSound.emplace(effect->Owner().name, effect);
    }
}

void SoundManager::OnWake() {
    if (USE_SOUNDS) {
        Owner().KeepAcrossScenes();
    } else {
        Destroy(Owner());
    }
}

Routine SoundManager::StartUp() {
    while (!ABTestHandler::instance || !ABTestHandler::isInit) co_await WaitFrames(FramesBetweenChecks);

    isActivate = true;
    StoreSwitch();
    instance = this;
    for (const auto& [name, effect] : dicSound) {
        if (effect) effect->InitPool(nullptr);
    }
    // Start-up can run again, and without this each scene would then be handled twice.
    Scenes::sceneLoaded.UnsubscribeAll(this);
    Scenes::sceneLoaded.Subscribe(this, &SoundManager::OnSceneLoaded);
}

void SoundManager::OnSceneLoaded() {
    for (const auto& [name, effect] : dicSound) {
        if (!effect) continue;
        // A change of cohort destroys the pools, and not the manager.
        effect->InitPool(nullptr);
        // What was still playing is not carried into the new scene.
        effect->DespawnAll();
    }
}

// Runs on disabling and again on destruction, so it must bear being repeated. The test keeps a
// manager that isn't the current one from clearing the instance of the one that is.
void SoundManager::Retire() {
    if (instance.Get() == this) instance = nullptr;
    StoreSwitch();
}

Ref<QvAudioSource> SoundManager::Find(std::string_view fxName) {
    if (!instance) return nullptr;
    const auto entry = instance->dicSound.find(fxName);
    return entry == instance->dicSound.end() ? nullptr : entry->second;
}
