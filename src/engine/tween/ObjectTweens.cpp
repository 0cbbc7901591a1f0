// The tweens that move, turn and scale scene objects.

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

using Detail::TweenState;

namespace {

/// One vector of an object's transform.
struct Property {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Property WorldPosition{&Object::Position, &Object::SetPosition};
constexpr Property LocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property WorldEuler{&Object::Euler, &Object::SetEuler};
constexpr Property LocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property LocalScale{&Object::LocalScale, &Object::SetLocalScale};

// The closures below hold a plain pointer: a tween is never played once its target is gone.

Tween Vector(const Ref<Object>& target, Property property, Vec3 to, float seconds) {
    Object* object = &*target;
    return Tween::Value(
        target, [=] { return (object->*property.get)(); }, [=](Vec3 value) { (object->*property.set)(value); }, to,
        seconds);
}

Tween OneAxis(const Ref<Object>& target, Property property, Axis axis, float to, float seconds) {
    Object* object = &*target;
    const auto index = static_cast<int>(axis);
    // Reads the whole vector afresh and changes one component, so tweens on X and Y of one object
    // can run together.
    const auto set = [=](float value) {
        Vec3 vector = (object->*property.get)();
        vector[index] = value;
        (object->*property.set)(vector);
    };
    return Tween::Value(
        target, [=] { return (object->*property.get)()[index]; }, set, to, seconds);
}

/// Tweens `to` up from zero, and sets the local rotation that `turned` makes of the starting one and that value.
template <class T, class Turned>
Tween FromStartRotation(const Ref<Object>& target, T to, float seconds, Turned turned) {
    Object* object = &*target;
    // Shared, since the two closures copy what they capture: the getter stores the rotation here
    // when the tween begins, or when From() is called, and the setter reads it.
    const auto start = std::make_shared<Quat>();
    const auto get = [=] {
        *start = object->LocalRotation();
        return T(0);
    };
    return Tween::Value(
        target, get, [=](T value) { object->SetLocalRotation(turned(*start, value)); }, to, seconds);
}

Quat ParentRotation(const Ref<Object>& object) { return object->Parent() ? object->Parent()->Rotation() : Quat(); }

// The add modes rebuild the rotation from the stored start, so 720 degrees makes two full turns.
// The others interpolate the Euler angles of `property`, which Beyond360 takes as given.
Tween Angles(const Ref<Object>& object, Property property, Vec3 degrees, float seconds, Turn turn) {
    if (turn == Turn::LocalAdd) {
        return FromStartRotation(object, degrees, seconds, [](Quat start, Vec3 by) { return start * Math::Euler(by); });
    }
    if (turn == Turn::WorldAdd) {
        return FromStartRotation(object, degrees, seconds, [object](Quat start, Vec3 by) {
            const Quat parent = ParentRotation(object);
            // `parent * start` is the starting rotation in world space. The turn goes on its left,
            // and the conjugate, an inverse for unit quaternions, takes the result back under the
            // parent.
            return glm::conjugate(parent) * Math::Euler(by) * parent * start;
        });
    }
    Tween tween = Vector(object, property, degrees, seconds);
    if (turn == Turn::Shortest) {
        Tweens::StateOf(tween).prepare = [](TweenState& state) {
            // `to` already includes the offset here. Taking the shorter way would turn an offset
            // of 270 into -90.
            if (state.relative) return;
            for (int axis = 0; axis < 3; ++axis) {
                // From 350 to 10 the difference is 20, so the end becomes 370 and the value
                // doesn't run back through 180.
                state.to[axis] = state.from[axis] + Math::DeltaAngle(state.from[axis], state.to[axis]);
            }
            // Measured again because `to` may have moved; SpeedBased() divides this length right
            // after `prepare`.
            state.length = glm::distance(state.from, state.to);
        };
    }
    return tween;
}

Tween Punch(const Ref<Object>& object, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Counts half swings: a vibrato of 10 over 0.5 s gives 5 - 1 = 4. A whole number brings the
    // sine back to zero at the end, and at least 1 keeps the fade's divisor above zero.
    const float swings = std::max(1.f, std::floor(static_cast<float>(vibrato) * seconds) - 1);
    Tween tween = Vector(object, property, Vec3(0), seconds).Relative().Ease(Ease::Linear);
    Tweens::StateOf(tween).shape = [=](const TweenState& state, float t) {
        // Stays at 1 up to the first peak, then falls evenly to 0. With 4 half swings that peak is
        // at t = 0.125, where 0.875 / 0.875 = 1.
        const float fade = std::min(1.f, (1 - t) / (1 - 0.5f / swings));
        const float swing = std::sin(Math::Pi * swings * t) * fade;
        // Swings to the far side of the start are scaled by elasticity: at 0.5, -0.8 becomes -0.4;
        // at 0 they vanish.
        return state.from + Vec4(punch, 0) * (swing < 0 ? swing * Math::Clamp01(elasticity) : swing);
    };
    return tween;
}

Tween Hops(const Ref<Object>& object, Property property, Vec3 to, float height, int jumps, float seconds) {
    Tween tween = Vector(object, property, to, seconds).Ease(Ease::Linear);
    Tweens::StateOf(tween).shape = [=](const TweenState& state, float t) {
        // The fraction of the current jump done. With 2 jumps, t = 0.25 gives 0.5, the top of the
        // first. Counts below 1 play as one jump.
        const float hop = Math::Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
        // The parabola 4 * hop * (1 - hop) is 0 at both ends and 1 in the middle, so a jump peaks
        // `height` above the straight line.
        return Math::LerpUnclamped(state.from, state.to, t) + Vec4(Math::Up, 0) * (4 * height * hop * (1 - hop));
    };
    return tween;
}

// Makes a Catmull-Rom curve of short straight pieces. `points` must not be empty; three of them
// give 1 + 2 * 10 = 21.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int StepsPerPiece = 10;
    std::vector<Vec3> line{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 b = points[i], c = points[i + 1];
        // Missing neighbours at the ends are mirrored: with a = 2b - c the slope at b, (c - a) /
        // 2, is c - b, straight towards the next point.
        const Vec3 a = i > 0 ? points[i - 1] : 2.f * b - c;
        const Vec3 d = i + 2 < points.size() ? points[i + 2] : 2.f * c - b;
        for (int step = 1; step < StepsPerPiece; ++step) {
            const float t = static_cast<float>(step) / StepsPerPiece;
            line.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
        line.push_back(c);
    }
    return line;
}

void FollowLine(TweenState& state, std::vector<Vec3> line) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));
    state.length = distances.back();
    state.shape = [line = std::move(line), distances = std::move(distances)](const TweenState&, float t) {
        const float distance = Math::Clamp01(t) * distances.back();
        // Finds the first point farther than `distance`. Point 0 lies at 0, so `next` is at least
        // 1 and the gap divided by below isn't zero. With distances 0, 3 and 10, halfway is 5:
        // `next` is 2 and `along` is 2 / 7. At the full length no point is farther.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == line.size()) return Vec4(line.back(), 0);
        const float along = Math::InverseLerp(distances[next - 1], distances[next], distance);
        return Vec4(Math::Lerp(line[next - 1], line[next], along), 0);
    };
}

}  // namespace

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) { return Vector(object, WorldPosition, to, seconds); }
Tween Tween::LocalMove(Ref<Object> object, Vec3 to, float seconds) {
    return Vector(object, LocalPosition, to, seconds);
}
Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) { return Vector(object, LocalScale, to, seconds); }

Tween Tween::Move(Ref<Object> object, Axis axis, float to, float seconds) {
    return OneAxis(object, WorldPosition, axis, to, seconds);
}

Tween Tween::LocalMove(Ref<Object> object, Axis axis, float to, float seconds) {
    return OneAxis(object, LocalPosition, axis, to, seconds);
}

Tween Tween::Scale(Ref<Object> object, Axis axis, float to, float seconds) {
    return OneAxis(object, LocalScale, axis, to, seconds);
}

Tween Tween::Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn) {
    return Angles(object, WorldEuler, degrees, seconds, turn);
}

Tween Tween::LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn) {
    return Angles(object, LocalEuler, degrees, seconds, turn);
}

Tween Tween::Rotate(Ref<Object> object, const Quat& to, float seconds) {
    return FromStartRotation(object, 1.f, seconds, [object, to](Quat start, float t) {
        // The world goal is converted to the parent's space for each value, so it holds while the
        // parent turns.
        return Math::Slerp(start, glm::conjugate(ParentRotation(object)) * to, t);
    });
}

Tween Tween::LocalRotate(Ref<Object> object, const Quat& to, float seconds) {
    return FromStartRotation(object, 1.f, seconds, [to](Quat start, float t) { return Math::Slerp(start, to, t); });
}

Tween Tween::PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween Tween::PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalPosition, punch, seconds, vibrato, elasticity);
}

Tween Tween::PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalEuler, punch, seconds, vibrato, elasticity);
}

Tween Tween::Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
    return Hops(object, WorldPosition, to, height, jumps, seconds);
}

Tween Tween::LocalJump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) {
    return Hops(object, LocalPosition, to, height, jumps, seconds);
}

Tween Tween::Path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathKind kind) {
    return Path(
        object, [object] { return object->Position(); }, [object](Vec3 position) { object->SetPosition(position); },
        std::move(points), seconds, kind);
}

Tween Tween::Path(Ref<Entity> target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                  std::vector<Vec3> points, float seconds, PathKind kind) {
    Tween tween =
        Value(std::move(target), std::move(get), std::move(set), points.empty() ? Vec3(0) : points.back(), seconds);
    // Waits for the start of play, since the line begins where the target then is. The points can
    // be moved now that the end value has been read.
    Tweens::StateOf(tween).prepare = [points = std::move(points), kind](TweenState& state) {
        const Vec3 start(state.from);
        std::vector<Vec3> line{start};
        for (const Vec3& given : points) {
            // Relative points are offsets from the start, not from one another.
            const Vec3 point = state.relative ? start + given : given;
            // A repeated point would add a piece without length and distort the curve. If none
            // remain, the line is the start alone and the target stays there.
            if (point != line.back()) line.push_back(point);
        }
        FollowLine(state, kind == PathKind::CatmullRom ? Smoothed(line) : line);
    };
    return tween;
}
