/*
 * Gives one slat its stretch of curve and the means to move over it. `Init` settles all four
 * control points, and the curve methods then only evaluate the stored slot, so `Init` or
 * `CopyPart` has to come first. Movement goes through the rigidbody when there is one and through
 * the object otherwise. A collision on a running conveyor becomes a timed push on the racer.
 */
#include "course/treadmill/TreadmillPart.h"

#include "course/obstacles/RacerContact.h"
#include "course/treadmill/Treadmill.h"
#include "engine/physics/Collision.h"

namespace {

// Mirrors `otherEnd` through `end`. For a segment from 0 to 4 the missing outer points become -4
// and 8, and the curve is then a straight line at constant speed.
Vec3 Beyond(Vec3 end, Vec3 otherEnd) { return end + (end - otherEnd); }

}  // namespace

void TreadmillPart::Init(Ref<Treadmill> owner, float velocityRatio, float velocityDuration, std::optional<Vec3> p0,
                         Vec3 p1, Vec3 p2, std::optional<Vec3> p3, Vec3 scale, const Quat& rotation) {
    treadmill = owner;
    slot = {.catmullPosStart = p0.value_or(Beyond(p1, p2)),
            .startPos = p1,
            .endPos = p2,
            .catmullPosEnd = p3.value_or(Beyond(p2, p1)),
            .prefabScale = scale,
            .prefabRotation = rotation,
            .velocityRatio = velocityRatio,
            .velocityDuration = velocityDuration};
}

Vec3 TreadmillPart::GetCurvePosition(float t) const {
    return GetPoint(t, slot.catmullPosStart, slot.startPos, slot.endPos, slot.catmullPosEnd);
}

Vec3 TreadmillPart::GetTangent(float t) const {
    return CalculateTangent(t, slot.catmullPosStart, slot.startPos, slot.endPos, slot.catmullPosEnd);
}

void TreadmillPart::MoveTo(Vec3 position) {
    rigidbody ? rigidbody->MovePosition(position) : Owner().SetPosition(position);
}

void TreadmillPart::TurnTo(const Quat& rotation) {
    rigidbody ? rigidbody->MoveRotation(rotation) : Owner().SetRotation(rotation);
}

void TreadmillPart::JumpTo(Vec3 position) {
    rigidbody ? rigidbody->SetPosition(position) : Owner().SetPosition(position);
}

// `factors` multiply the slot's prefab scale, not the present scale, so repeated calls don't pile
// up.
void TreadmillPart::Resize(Vec3 factors) {
    // Writing a scale, even the same one, wakes everything near and rebuilds the shape.
    Object& object = rigidbody ? rigidbody->Owner() : Owner();
    if (const Vec3 scale = slot.prefabScale * factors; scale != object.LocalScale()) object.SetLocalScale(scale);
}

// Both work from `p1`: far along a course, sums of whole positions would round away the motion of one step.

Vec3 TreadmillPart::GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const Vec3 a = p0 - p1, b = p2 - p1, c = p3 - p1;
    // At t = 0 only `p1` is left. At t = 1 the bracket adds up to 2b, which lands on `p2`, so
    // neighbouring segments meet.
    return p1 + 0.5f * t * (b - a + t * (2.f * a + 4.f * b - c + t * (c - a - 3.f * b)));
}

Vec3 TreadmillPart::CalculateTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const Vec3 a = p0 - p1, b = p2 - p1, c = p3 - p1;
    // The derivative of `GetPoint` by t, so the two formulas have to change together.
    return 0.5f * (b - a) + t * (2.f * a + 4.f * b - c + 1.5f * t * (c - a - 3.f * b));
}

TreadmillPart::Sample TreadmillPart::GetPoint(float t, const std::array<Vec3, 4>& points) {
    const auto& [p0, p1, p2, p3] = points;
    const Vec3 tangent = CalculateTangent(t, p0, p1, p2, p3), normal = CalculateNormal(tangent, Math::Up);
    return {GetPoint(t, p0, p1, p2, p3), tangent, normal, Math::LookRotation(tangent, normal)};
}

Vec3 TreadmillPart::CurveInterpolation(std::optional<Vec3> p0, Vec3 p1, Vec3 p2, std::optional<Vec3> p3, float t) {
    return GetPoint(t, p0.value_or(Beyond(p1, p2)), p1, p2, p3.value_or(Beyond(p2, p1)));
}

// Spreads each number over a vector and reads one axis back, so numbers follow the same curve as
// positions.
float TreadmillPart::CatmullInterpolate(float y0, float y1, float y2, float y3, float mu) {
    return GetPoint(mu, Vec3(y0), Vec3(y1), Vec3(y2), Vec3(y3)).x;
}

void TreadmillPart::OnCollisionEnter(const Collision& collision) {
    if (!treadmill || slot.velocityRatio == 0 || !treadmill->doAnimation) return;
    if (!racer) racer = RacerContact::RacerOf(*collision.collider);
    if (!racer) return;
    // A negative `AnimationSpeed` turns the push round. At 2 slots a second and a ratio of 1.5,
    // the speed is 3 along the slat's right axis.
    racer->TweenVelocity(Owner().Right() * treadmill->AnimationSpeed * slot.velocityRatio, slot.velocityDuration);
}

// Unlike a slat, this looks at neither `doAnimation` nor a slot's ratio.
void TreadmillTrigger::OnCollisionEnter(const Collision& collision) {
    if (!treadmill) return;
    if (!racer) racer = RacerContact::RacerOf(*collision.collider);
    if (racer) racer->TweenVelocity(Owner().Right() * treadmill->AnimationSpeed, 1);
}
