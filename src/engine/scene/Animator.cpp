/*
 * Runs a state machine over clips. Each late update tries the transitions that needn't wait, then
 * advances the clip, raises the cues it passed and, at its end, tries the waiting transitions
 * before looping. Play and the transitions change state through Enter, which replaces the playback
 * and raises its entry count. Advance compares that count to notice that a cue has changed the
 * state beneath it.
 */
#include "engine/scene/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

// A deque doesn't move its elements when it grows at the end, so clips returned earlier stay valid
// as states are added.
AnimationClip& Animator::AddState(std::string name) { return states.emplace_back(State{std::move(name)}).clip; }

void Animator::AddTransition(Transition transition) {
    // With nothing to wait for, such a transition would otherwise cut its clip off on the first
    // frame.
    transition.atEnd |= transition.trigger.empty() && transition.flag.empty();
    transitions.push_back(std::move(transition));
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) {
        Log::Error("the animator of {} has no state or trigger \"{}\"", Owner().name, state);
        return;
    }
    Enter(static_cast<std::size_t>(found - states.begin()));
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::ranges::count(transitions, trigger, &Transition::trigger) > 0) {
        triggers->emplace(trigger);
    } else {
        Play(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) { triggers->erase(std::string(trigger)); }

void Animator::SetBool(std::string_view flag, bool value) {
    if (value) {
        flags.emplace(flag);
    } else {
        flags.erase(std::string(flag));
    }
}

bool Animator::GetBool(std::string_view flag) const { return flags.contains(flag); }

std::string_view Animator::CurrentState() const {
    return states.empty() ? std::string_view() : states[playback->state].name;
}

void Animator::OnLate() {
    if (states.empty()) return;
    // Comes before the advance, so that a newly entered clip is posed in this same frame.
    TakeTransition(false);
    Advance(std::max(speed, 0.f) * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
}

void Animator::OnDisable() {
    // Disabling just the component keeps its place. If the object is inactive, playback returns to
    // the first state, and the raised count stops an Advance that is under way. Flags are kept.
    if (Owner().IsActive()) return;
    triggers->clear();
    *playback = {.entries = playback->entries + 1};
}

void Animator::Advance(float seconds) {
    const AnimationClip& clip = states[playback->state].clip;
    // A clip of length 0 is at its end from the start; `posed` makes sure that it is still sampled
    // once.
    const bool resting = playback->posed && playback->time >= clip.Length();
    const float reached = playback->time + seconds;
    const unsigned entry = playback->entries;

    // A finished clip lets go of its objects, so that others may move them.
    if (!resting) {
        playback->time = std::min(reached, clip.Length());
        playback->posed = true;
        clip.Sample(Owner(), playback->time);
    }
    while (playback->entries == entry && playback->nextCue < clip.cues.size() &&
           clip.cues[playback->nextCue].time <= playback->time) {
        // The index moves on before the call, because a cue may replace the playback, and the
        // increment must not fall on the new one.
        clip.cues[playback->nextCue++].event.Raise();
    }
    // A resting clip gets here on every update too, so a trigger set long after its end can still
    // take a waiting transition.
    if (playback->entries != entry || reached < clip.Length() || TakeTransition(true)) return;

    if (clip.Loops() && clip.Length() > 0) {
        playback->time = 0;
        playback->nextCue = 0;
        // With a length of 1.2, reaching 1.4 starts a new round that plays 0.2 seconds, with its
        // cues. The remainder is shorter than the clip, so this nests once; whole rounds skipped
        // by a long frame raise no cues.
        Advance(std::fmod(reached, clip.Length()));
    }
}

// The first transition added that holds wins, and uses up its trigger before others can see it.
bool Animator::TakeTransition(bool clipEnded) {
    for (const Transition& transition : transitions) {
        if (!Allows(transition, clipEnded)) continue;
        triggers->erase(transition.trigger);
        Play(transition.to);
        return true;
    }
    return false;
}

bool Animator::Allows(const Transition& transition, bool clipEnded) const {
    // A flag stays set, and would restart its own state on every frame.
    const bool leadsFromHere = transition.from.empty() ? !transition.trigger.empty() || transition.to != CurrentState()
                                                       : transition.from == CurrentState();
    return leadsFromHere && (clipEnded || !transition.atEnd) &&
           (transition.trigger.empty() || triggers->contains(transition.trigger)) &&
           (transition.flag.empty() || GetBool(transition.flag) == transition.flagValue);
}

void Animator::Enter(std::size_t index) {
    const Playback left = std::exchange(*playback, {.state = index, .entries = playback->entries + 1});
    const AnimationClip& clip = states[left.state].clip;
    // A clip left at 0.3 of 0.4 seconds is posed at 0.4, without raising its remaining cues. One
    // that was never posed moves nothing.
    if (left.posed && left.time < clip.Length()) clip.Sample(Owner(), clip.Length());
}
