#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/backend/Pose.h"
#include "engine/physics/backend/Space.h"

namespace Physics::Backend {

/// A running rigid body. Its solids are one compound shape, built around the centre of mass.
class Body {
public:
    /// What the next step is to do with it.
    struct Orders {
        Vec3 force;
        Vec3 torque;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        bool wake = true;
    };

    Orders orders;
    bool moved = false;  ///< its transform was written since the last `Sync`
    bool gone = false;

    Body(Rigidbody& component, Space& home);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() { space.RemoveBody(bullet); }

    /// None unless it is running.
    static Body* Of(Ref<Rigidbody> component) { return component ? *component->body : nullptr; }
    /// The nearest at or above the object.
    static Body* Around(Ref<Object> object);

    Ref<Rigidbody> Source() const { return source; }
    Object& Owner() const { return source->Owner(); }
    btRigidBody& Bullet() { return bullet; }
    const Pose& WorldPose() const { return pose; }
    Vec3 Scale() const { return scale; }
    /// From its origin, along its axes, in world units.
    Vec3 Center() const { return center; }
    Vec3 WorldCenter() const { return pose * center; }
    /// 1 along the axes on which it can move.
    Vec3 Freedom() const { return FromBullet(bullet.getLinearFactor()); }
    bool IsDynamic() const { return occupant.dynamic; }
    bool IsSleeping() const { return !orders.wake && !bullet.isActive(); }
    int Teleports() const { return teleports; }

    /// The body above it in the hierarchy.
    const Body* Carrier() const { return carrier; }
    int Depth() const { return carrier ? carrier->Depth() + 1 : 0; }
    void FindCarrier() { carrier = Around(Owner().Parent()); }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    std::vector<Fixture*> Fixtures() const;
    const Fixture& Solid(int child) const { return *solids.at(static_cast<std::size_t>(child)); }
    void CollectSolids(const Bounds& box, std::vector<const Fixture*>& found) const;

    /// Its solids or its settings have changed.
    void Reshape() { stale = true; }
    /// Takes the place that its transform was given.
    void SyncPose();
    void SyncShape();

    void BeforeStep(Vec3 gravity, float seconds);
    /// Writes the result to its component and transform. Its carrier has done so already.
    void AfterStep();

    /// Where it is `fraction` of the way through its last step; none when it stood still.
    std::optional<Pose> PoseAt(float fraction) const;
    /// Puts the transform, and nothing else, there until `StopShowing`.
    void Show(const Pose& shown);
    void StopShowing();

private:
    struct Showing {
        Pose real;   ///< local
        Pose shown;  ///< local
    };

    void SetUpMass();
    Vec3 Inertia() const;
    void Drive(float seconds);
    void StopAtObstacle();
    void Place(const Pose& newPose);
    Pose Destination() const {
        return {orders.position.value_or(pose.position), orders.rotation.value_or(pose.rotation)};
    }
    Pose CenterPose(const Pose& origin) const { return {origin * center, origin.rotation}; }

    Space& space;
    Ref<Rigidbody> source;
    const Body* carrier = nullptr;
    std::vector<Fixture*> solids;
    std::vector<Fixture*> triggers;
    bool stale = true;
    bool stepping = false;   ///< the current step moves it
    bool rewritten = false;  ///< the last step changed its transform
    int teleports = 0;

    Pose pose;
    Pose previous;
    Vec3 scale{1};
    Vec3 center;
    std::optional<Showing> showing;

    Occupant occupant{.body = this};
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    btRigidBody bullet{0, nullptr, compound.get()};
};

}  // namespace Physics::Backend
