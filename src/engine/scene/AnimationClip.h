#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

/// A value at a time in seconds.
template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    Ease ease = Ease::InOutSine;  ///< of the way here from the key before
};

/// In order of time. A track holds its first value before them, and its last after them.
template <class Value>
using Keyframes = std::vector<Keyframe<Value>>;

/// Keyed tracks and timed calls. A clip is a plain value: copied with its component, it animates the copied tree.
///
///     clip.Euler(lid, {{0, Vec3(0)}, {0.4f, Vec3(110, 0, 0), Ease::OutBack}})
///         .Number(glow, &Ui::Group::alpha, {{0.1f, 0}, {0.4f, 1}})
///         .Call(0.4f, chest, &Chest::OnOpened);
class AnimationClip {
public:
    /// An object itself, or a path from the object that the clip is played on ("" for that object).
    struct Subject {
        Subject(Ref<Object> target) : object(target) {}
        Subject(Object& target) : object(target) {}
        Subject(const char* pathFromRoot) : path(pathFromRoot) {}

        Ref<Object> object;
        std::string path;
    };

    // These write the local transform. Angles are blended one by one, so 0 to 360 is a whole turn.
    AnimationClip& Position(const Subject& subject, Keyframes<Vec3> keys);
    AnimationClip& Euler(const Subject& subject, Keyframes<Vec3> keys);
    AnimationClip& Scale(const Subject& subject, Keyframes<Vec3> keys);
    AnimationClip& UniformScale(const Subject& subject, Keyframes<float> keys);
    /// Switches at each key.
    AnimationClip& Active(const Subject& subject, Keyframes<bool> keys);

    /// `property` is a field, a setter, or a lambda `(T& target, Value value)` that captures no handle.
    template <class Value, class T, class Property>
    AnimationClip& Track(Ref<T> target, Property property, Keyframes<Value> keys) {
        return AddTrack<T>(&*target, {}, property, std::move(keys));
    }
    template <class T, class Property>
    AnimationClip& Number(Ref<T> target, Property property, Keyframes<float> keys) {
        return Track<float>(target, property, std::move(keys));
    }
    template <class T, class Property>
    AnimationClip& Tint(Ref<T> target, Property property, Keyframes<Color> keys) {
        return Track<Color>(target, property, std::move(keys));
    }

    /// Calls what `Event::Bind` would bind, each time an animator plays past `time`.
    template <class... Binding>
    AnimationClip& Call(float time, Binding&&... binding) {
        AddCue(time).Bind(std::forward<Binding>(binding)...);
        return *this;
    }

    AnimationClip& Loop();
    /// Makes the clip last at least this long, for a pause after its last key.
    AnimationClip& Lasting(float seconds);

    bool Loops() const { return loops; }
    /// Seconds to the last key or call.
    float Length() const { return length; }

    /// Poses everything as it is at `time`, and calls nothing. Paths start from `root`.
    void Sample(Object& root, float time) const;

private:
    friend class Animator;
    using Writer = std::function<void(Entity&, float)>;

    struct BoundTrack {
        Ref<Entity> target;
        std::string path;  ///< used when no target was given
        std::shared_ptr<const Writer> write;
    };
    struct Cue {
        float time;
        Event<> event;
    };

    template <class Value>
    static Value ValueAt(const Keyframes<Value>& keys, float time) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
        if (next == keys.begin()) return next->value;
        const Keyframe<Value>& previous = *std::prev(next);
        if constexpr (std::is_same_v<Value, bool>) {
            return previous.value;
        } else {
            if (next == keys.end()) return previous.value;
            const float progress = Evaluate(next->ease, Math::InverseLerp(previous.time, next->time, time));
            return Math::LerpUnclamped(previous.value, next->value, progress);
        }
    }

    template <class T, class Property, class Value>
    AnimationClip& AddTrack(Ref<Entity> target, std::string path, Property property, Keyframes<Value> keys) {
        if (keys.empty()) return *this;
        Lasting(keys.back().time);
        const auto write = [property, keys = std::move(keys)](Entity& entity, float time) {
            if constexpr (std::is_member_object_pointer_v<Property>) {
                static_cast<T&>(entity).*property = ValueAt(keys, time);
            } else {
                std::invoke(property, static_cast<T&>(entity), ValueAt(keys, time));
            }
        };
        tracks.push_back({target, std::move(path), std::make_shared<const Writer>(write)});
        return *this;
    }
    Event<>& AddCue(float time);

    std::vector<BoundTrack> tracks;
    std::vector<Cue> cues;  ///< in order of time
    float length = 0;
    bool loops = false;
};
