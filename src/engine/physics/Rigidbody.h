#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

namespace Physics::Backend {
class Body;
}

/// World axes along or about which a body can't move. Combine them with `|`.
namespace Freeze {
inline constexpr int None = 0;
inline constexpr int PositionX = 2, PositionY = 4, PositionZ = 8;
inline constexpr int RotationX = 16, RotationY = 32, RotationZ = 64;
inline constexpr int Position = PositionX | PositionY | PositionZ;
inline constexpr int Rotation = RotationX | RotationY | RotationZ;
/// Keeps a body in the x-y plane.
inline constexpr int Depth = PositionZ | RotationX | RotationY;
}  // namespace Freeze

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Hands its object to the simulation, with the colliders of the object and its descendants as its shape.
/// Writing the transform, its own or an ancestor's, teleports it. The simulation's own moves carry no other dynamic
/// body.
class Rigidbody final : public Component {
public:
    float Mass() const { return mass; }
    void SetMass(float value);
    /// A kinematic body goes only where it is put, and nothing pushes it. Turning kinematic ends its motion.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    bool UsesGravity() const { return gravity; }
    void SetUseGravity(bool on);
    /// `Freeze` bits.
    int Constraints() const { return constraints; }
    void SetConstraints(int frozen);
    /// Motion falls to 1/e in 1/drag seconds.
    void SetDrag(float linear, float angular);
    /// Sweeps a small, fast body along its path so that it can't skip through a thin collider.
    void SetContinuous(bool on);

    /// In the object's own space. Until it is set, it follows the colliders: a wheel that grows wants it set to its
    /// hub.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    /// Makes it harder to turn than its shape says, which steadies the light links of a chain.
    void SetInertiaScale(float scale);

    /// A kinematic body ignores what is written to its velocities.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Radians a second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);

    /// Acts in the next step only.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Acts in the next step only.
    void AddTorque(Vec3 torque);
    /// Away from `origin`, fading to nothing at `radius`; a radius of 0 reaches everywhere at full strength.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0);

    Vec3 Position() const;
    Quat Rotation() const;
    /// Teleports, and cancels a move that was asked for.
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    /// A kinematic body travels there during the next step and carries its riders; a dynamic one is put there at once.
    void MovePosition(Vec3 position);
    void MoveRotation(const Quat& rotation);

    bool IsSleeping() const;
    void WakeUp();

private:
    friend class Physics::Backend::Body;

    int ExecutionOrder() const override { return EngineOrder - 1; }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(Object& moved) override;
    void OnHierarchyChanged() override;

    template <class T>
    void Set(T& setting, T value);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float inertiaScale = 1;
    int constraints = Freeze::None;
    bool kinematic = false;
    bool gravity = true;
    bool continuous = false;
    std::optional<Vec3> centerOfMass;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Transient<Physics::Backend::Body*> body;
};
