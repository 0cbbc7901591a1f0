#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transient.h"
#include "engine/scene/AnimationClip.h"

/// Plays one named clip at a time, and moves between them on triggers and flags.
///
///     animator->AddState("Idle").Loop().UniformScale(chest, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}});
///     animator->AddState("Giggle").Euler(chest, {{0, Vec3(0)}, {0.1f, Vec3(0, 0, 8)}, {0.3f, Vec3(0)}});
///     animator->AddTransition({.from = "Idle", .to = "Giggle", .trigger = "Giggle"});
///     animator->AddTransition({.from = "Giggle", .to = "Idle"});
///
/// It begins in the first state added, and again after its object was deactivated; disabled, it only pauses.
/// A clip that is left early is put in its last pose, and what the next clip doesn't key stays so.
class Animator : public Component {
public:
    /// Taken as soon as all that it asks for holds. One with neither trigger nor flag is taken at the clip's end.
    struct Transition {
        std::string from;  ///< empty for any state
        std::string to;
        std::string trigger;
        std::string flag;
        bool flagValue = true;
        bool atEnd = false;  ///< lets the clip, or this round of its loop, finish first
    };

    float speed = 1;  ///< 0 or more
    bool unscaledTime = false;

    AnimationClip& AddState(std::string name);
    void AddTransition(Transition transition);

    /// Starts the state from its beginning. An unknown name is logged as an error.
    void Play(std::string_view state);
    /// It stays set until a transition takes it. One that no transition names plays the state of the same name.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;

    /// Empty when there are no states.
    std::string_view CurrentState() const;
    /// Seconds into the clip.
    float StateTime() const { return playback->time; }

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Playback {
        std::size_t state = 0;
        float time = 0;
        std::size_t nextCue = 0;
        bool posed = false;
        unsigned entries = 0;  ///< tells when a call from the clip has changed the state
    };
    using Names = std::set<std::string, std::less<>>;

    int ExecutionOrder() const override { return EngineOrder; }
    void OnLate() override;
    void OnDisable() override;

    void Advance(float seconds);
    bool TakeTransition(bool clipEnded);
    bool Allows(const Transition& transition, bool clipEnded) const;
    void Enter(std::size_t index);

    std::deque<State> states;
    std::vector<Transition> transitions;
    Names flags;
    Transient<Names> triggers;
    Transient<Playback> playback;
};
