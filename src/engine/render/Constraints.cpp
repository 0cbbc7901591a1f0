#include "engine/render/Constraints.h"

#include "engine/core/Time.h"

namespace {

/// The share of a gap to close this frame, so that the motion is the same at any frame rate.
float ShareToClose(float speed) { return 1 - std::exp(-speed * Time::Delta()); }

}  // namespace

void SmoothTransformConstraint::OnLate() {
    if (!target) return;
    const Vec3 gap = target->Position() + offset + TargetVelocity() * lead - Owner().Position();
    const float shareLeft = std::pow(1 - Math::Clamp01(positionSpeed), 60 * Time::Delta());
    Owner().SetPosition(Owner().Position() + gap * axes * (1 - shareLeft));
}

void SmoothTransformConstraint::Snap() {
    if (!target) return;
    // The jump is no motion to lead.
    ForgetMotion();
    const Vec3 gap = target->Position() + offset - Owner().Position();
    Owner().SetPosition(Owner().Position() + gap * axes);
}

Vec3 SmoothTransformConstraint::TargetVelocity() {
    const Vec3 seen = target->Position();
    if (tracked != target) {
        tracked = target;
        ForgetMotion();
    }
    // Averaged over about this many seconds, or every bounce of the target would shake the view.
    constexpr float SecondsToAverage = 0.3f;
    // A stopped clock says nothing of the speed.
    if (lastSeen && Time::Delta() > 0) {
        const Vec3 now = (seen - *lastSeen) / Time::Delta();
        velocity += (now - velocity) * ShareToClose(1 / SecondsToAverage);
    }
    lastSeen = seen;
    return velocity;
}

void SmoothTransformConstraint::ForgetMotion() {
    lastSeen.reset();
    velocity = Vec3(0);
}

void SmoothLookAtConstraint::OnLate() {
    const Vec3 direction = target ? Math::Normalize(target->Position() - Owner().Position()) : Vec3(0);
    if (direction == Vec3(0)) return;
    const Quat aimed = Math::LookRotation(direction) * glm::inverse(Math::LookRotation(pointAxis));
    Owner().SetRotation(Math::Slerp(Owner().Rotation(), aimed, ShareToClose(speed)));
}
