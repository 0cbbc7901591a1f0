/*
 * Builds clips out of tracks and cues, and poses objects from them. The transform and activity
 * methods hand a setter to AddTrack, which wraps it with its keys and lengthens the clip if
 * needed. Sample runs those writers and leaves the cues alone; they are kept sorted for the
 * Animator to raise.
 */
#include "engine/scene/AnimationClip.h"

AnimationClip& AnimationClip::Position(const Subject& subject, Keyframes<Vec3> keys) {
    return AddTrack<Object>(subject.object, subject.path, &Object::SetLocalPosition, std::move(keys));
}

AnimationClip& AnimationClip::Euler(const Subject& subject, Keyframes<Vec3> keys) {
    return AddTrack<Object>(subject.object, subject.path, &Object::SetLocalEuler, std::move(keys));
}

AnimationClip& AnimationClip::Scale(const Subject& subject, Keyframes<Vec3> keys) {
    return AddTrack<Object>(subject.object, subject.path, &Object::SetLocalScale, std::move(keys));
}

AnimationClip& AnimationClip::UniformScale(const Subject& subject, Keyframes<float> keys) {
    const auto setScale = [](Object& object, float scale) { object.SetLocalScale(Vec3(scale)); };
    return AddTrack<Object>(subject.object, subject.path, setScale, std::move(keys));
}

AnimationClip& AnimationClip::Active(const Subject& subject, Keyframes<bool> keys) {
    return AddTrack<Object>(subject.object, subject.path, &Object::SetActive, std::move(keys));
}

AnimationClip& AnimationClip::Loop() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::Lasting(float seconds) {
    // The length only grows: with a last key at 0.6, Lasting(1) gives 1, and a later key at 0.8
    // leaves it there.
    length = std::max(length, seconds);
    return *this;
}

void AnimationClip::Sample(Object& root, float time) const {
    for (const BoundTrack& track : tracks) {
        Entity* target = track.target.Get();
        // The path is used only if no target was ever set. A target that was set but is now null
        // skips its track.
        if (!track.target.WasSet()) target = track.path.empty() ? &root : root.Find(track.path).Get();
        if (target) (*track.write)(*target, time);
    }
}

Event<>& AnimationClip::AddCue(float time) {
    Lasting(time);
    // Cues with equal times keep the order in which they were added. The reference must be used at
    // once, since the next insertion may move the events.
    return cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, {}})->event;
}
