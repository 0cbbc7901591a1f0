#pragma once

#include "meta/RewardModules/RVModule.h"

class Animator;

namespace MorvekPackages::Tech::FreeChest {

/// Turns the moments of the chest's clips into events.
class AnimationEventTrigger : public Component {
public:
    Event<> animationCompleteEvent, entryHapticEvent, idleHapticEvent, openHapticEvent;

    void AnimationTriggered() { animationCompleteEvent.Raise(); }
    void EntryHapticTriggered() { entryHapticEvent.Raise(); }
    void IdleHapticTriggered() { idleHapticEvent.Raise(); }
    void OpenHapticTriggered() { openHapticEvent.Raise(); }
};

/// What those events are bound to.
class ChestCallback : public Component {
public:
    Event<> completeCallback;

    void AnimationComplete() { completeCallback.Raise(); }
    void EntryHaptic();
    void OpenHaptic();
    void IdleHaptic();
    void SkinGetHaptic() { EntryHaptic(); }
};

/// One chest that costs nothing, every few hours.
class FreeChest : public MultiplierModule {
public:
    /// Of its object, by which the wrapper finds it.
    static constexpr const char* Name = "FreeChest";
    static constexpr const char* OpenTrigger = "OpenIt";
    static constexpr const char* DeleteTrigger = "Delete";

    Ref<Animator> animator;
    Ref<ChestCallback> animationCallback;

    std::string_view FullName() const override { return "MorvekPackages.Tech.FreeChest.FreeChest"; }
    void Play() override;
    /// For the button that declines the video.
    void TurnDownRV();

private:
    void OnStart() override;
    void OnRVFailed() override;
};

}  // namespace MorvekPackages::Tech::FreeChest
