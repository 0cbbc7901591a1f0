/*
 * Keeps a body's settings and velocities, and turns writes to them into work for the backend body.
 * A changed setting marks that body as changed, while forces, kinematic moves and wake-ups gather
 * in its orders until a step uses them up. Velocities live here: a step loads them into the solver
 * and writes the result back. The backend body exists only from OnEnable to OnDisable, so `*body`
 * may be null at other times.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/backend/Simulation.h"

using Physics::Backend::Simulation;

namespace {

constexpr float LeastMass = 1e-5f;

}  // namespace

template <class T>
void Rigidbody::Set(T& setting, T value) {
    if (std::exchange(setting, value) != value && *body) Simulation::Current().MarkChanged(**body);
}

// The floor keeps the division by mass in AddForce finite, and Bullet would take a mass of 0 as
// immovable.
void Rigidbody::SetMass(float value) { Set(mass, std::max(LeastMass, value)); }

void Rigidbody::SetKinematic(bool on) {
    if (on == kinematic) return;
    Set(kinematic, on);
    velocity = angularVelocity = Vec3(0);
    // Forces and moves asked for under the old mode must not act under the new one.
    if (*body) (*body)->orders = {};
}

void Rigidbody::SetUseGravity(bool on) { Set(gravity, on); }
void Rigidbody::SetConstraints(int frozen) { Set(constraints, frozen); }
// Read afresh after a step, so the shape and mass need no rebuild.
void Rigidbody::SetContinuous(bool on) { continuous = on; }
void Rigidbody::SetInertiaScale(float scale) { Set(inertiaScale, scale); }
void Rigidbody::SetCenterOfMass(Vec3 local) { Set(centerOfMass, std::optional(local)); }

void Rigidbody::SetDrag(float linear, float angular) {
    Set(drag, linear);
    Set(angularDrag, angular);
}

Vec3 Rigidbody::CenterOfMass() const {
    if (centerOfMass || !*body) return centerOfMass.value_or(Vec3(0));
    Simulation::Current().Sync();
    // The backend's centre is in world units along the body's axes, so it goes through world space
    // to come out in local ones.
    return Owner().ToLocal(Position() + Rotation() * (*body)->Center());
}

void Rigidbody::SetVelocity(Vec3 value) {
    // An unchanged value returns before WakeUp, so writing the same velocity again and again
    // doesn't keep a resting body awake.
    if (kinematic || !Math::IsFinite(value) || value == velocity) return;
    velocity = value;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    if (kinematic || !Math::IsFinite(value) || value == angularVelocity) return;
    angularVelocity = value;
    WakeUp();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (kinematic || !*body || !Math::IsFinite(force)) return;
    // The first two modes wait for the step, the others change the velocity at once. With a mass
    // of 2, an Acceleration of 10 queues a force of 20, and an Impulse of 10 adds 5 to the
    // velocity.
    switch (mode) {
        case ForceMode::Force: (*body)->orders.force += force; break;
        case ForceMode::Acceleration: (*body)->orders.force += force * mass; break;
        case ForceMode::Impulse: velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (kinematic || !*body || !Math::IsFinite(torque)) return;
    (*body)->orders.torque += torque;
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier) {
    const Vec3 away = Owner().ToWorld(CenterOfMass()) - origin;
    // Fades linearly: 1 unit away with a radius of 4, the share is 0.75. The upward shift tilts
    // the direction but doesn't count in the distance.
    const float share = radius > 0 ? Math::Clamp01(1 - glm::length(away) / radius) : 1;
    const Vec3 direction = Math::Normalize(away + Math::Up * upwardsModifier);
    AddForce((direction == Vec3(0) ? Math::Up : direction) * force * share);
}

Vec3 Rigidbody::Position() const { return Owner().Position(); }
Quat Rigidbody::Rotation() const { return Owner().Rotation(); }

void Rigidbody::SetPosition(Vec3 position) {
    if (*body) (*body)->orders.position.reset();
    Owner().SetPosition(position);
}

void Rigidbody::SetRotation(const Quat& rotation) {
    if (*body) (*body)->orders.rotation.reset();
    Owner().SetRotation(rotation);
}

void Rigidbody::MovePosition(Vec3 position) {
    if (kinematic && *body)
        (*body)->orders.position = position;
    else
        SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (kinematic && *body)
        (*body)->orders.rotation = glm::normalize(rotation);
    else
        SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const { return !*body || (*body)->IsSleeping(); }

void Rigidbody::WakeUp() {
    if (*body) (*body)->orders.wake = true;
}

void Rigidbody::OnEnable() {
    WatchMoves();
    *body = &Simulation::Current().Add(*this);
}

// The pointer is cleared before Remove runs, so whatever that calls already finds no running body
// here.
void Rigidbody::OnDisable() { Simulation::Current().Remove(*std::exchange(*body, nullptr)); }

void Rigidbody::OnMoved(Object&) {
    if (*body) Simulation::Current().MarkMoved(**body);
}

void Rigidbody::OnHierarchyChanged() {
    if (!*body) return;
    Simulation::Current().MarkMoved(**body);
    Simulation::Current().MarkHierarchyChanged();
}
