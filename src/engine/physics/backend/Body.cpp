/*
 * Carries a rigid body's state between its component, its scene object and Bullet. SyncPose takes
 * over transform writes and may find a new scale, which SyncShape then needs for its rebuild, so
 * the pose comes first. BeforeStep loads velocities and orders into Bullet, and AfterStep writes
 * the outcome back and clears the orders. `pose` stands at the object's origin but Bullet's
 * transform at the centre of mass, with CenterPose leading from one to the other. Show lends the
 * object another pose while `pose` keeps the real one.
 */
#include "engine/physics/backend/Body.h"

#include "engine/physics/backend/Casts.h"
#include "engine/physics/backend/Fixture.h"

namespace Physics::Backend {
namespace {

constexpr float SleepBelowSpeed = 0.05f;
constexpr float BareInertiaPerMass = 0.1f;

/// 0 on the frozen axes of the three whose bits start at `firstBit`, else 1.
Vec3 FreeAxes(int constraints, int firstBit) {
    // The shift binds tighter than the mask. Freeze::Depth is 56, which gives (1, 1, 0) from
    // PositionX and (0, 0, 1) from RotationX.
    return Vec3(!(constraints & firstBit), !(constraints & firstBit << 1), !(constraints & firstBit << 2));
}

float Bulk(const Fixture& solid) {
    // The product serves only as a weight against other solids, so a constant factor doesn't
    // matter. The floor keeps a flat solid from weighing nothing.
    const Vec3 extents = glm::max(solid.Geometry().Extents(), Vec3(1e-3f));
    return extents.x * extents.y * extents.z;
}

Vec3 MiddleOf(const std::vector<Fixture*>& solids) {
    Vec3 moment(0);
    float bulk = 0;
    for (const Fixture* solid : solids) {
        moment += solid->LocalPose().position * Bulk(*solid);
        bulk += Bulk(*solid);
    }
    // Bulks of 3 at x = 0 and 1 at x = 4 balance at x = 1.
    return bulk > 0 ? moment / bulk : Vec3(0);
}

Pose LocalPoseOf(const Object& object) { return {object.LocalPosition(), object.LocalRotation()}; }

struct ChildCollector final : btDbvt::ICollide {
    ChildCollector(const Body& body, std::vector<const Fixture*>& found) : body(body), found(found) {}
    using ICollide::Process;
    // A leaf holds its child's index in the compound, which equals the index in `solids` because
    // SyncShape adds them in that order.
    void Process(const btDbvtNode* leaf) override { found.push_back(&body.Solid(leaf->dataAsInt)); }

    const Body& body;
    std::vector<const Fixture*>& found;
};

}  // namespace

// Starts out moved and stale, so the first sync reads the transform and builds the shape.
Body::Body(Rigidbody& component, Space& home) : moved(true), space(home), source(component) {
    bullet.setUserPointer(&occupant);
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);  // which also drops the gyroscopic force
    bullet.setSleepingThresholds(SleepBelowSpeed, SleepBelowSpeed);
}

Body* Body::Around(Ref<Object> object) {
    for (; object; object = object->Parent())
        if (Body* body = Of(object->Get<Rigidbody>())) return body;
    return nullptr;
}

void Body::Attach(Fixture& fixture) {
    (fixture.IsTrigger() ? triggers : solids).push_back(&fixture);
    // Triggers are not part of the compound, so only a solid calls for a rebuild.
    stale |= !fixture.IsTrigger();
}

void Body::Detach(Fixture& fixture) {
    std::erase(triggers, &fixture);
    stale |= std::erase(solids, &fixture) > 0;
}

std::vector<Fixture*> Body::Fixtures() const {
    std::vector<Fixture*> all = solids;
    all.insert(all.end(), triggers.begin(), triggers.end());
    return all;
}

// Compares boxes only, so a solid found here need not really reach into `box`. The compound must
// be up to date with `solids`, or the indexes name the wrong ones.
void Body::CollectSolids(const Bounds& box, std::vector<const Fixture*>& found) const {
    const Pose back = CenterPose(pose).Inverse();
    const Bounds local = box.Transformed(Math::Compose(back.position, back.rotation, Vec3(1)));
    const btDbvt& tree = *compound->getDynamicAabbTree();
    ChildCollector collector(*this, found);
    tree.collideTV(tree.m_root, btDbvtVolume::FromCE(ToBullet(local.center), ToBullet(local.extents)), collector);
}

void Body::SyncPose() {
    if (!std::exchange(moved, false)) return;
    ++teleports;
    orders.wake = true;
    const Vec3 newScale = Owner().WorldScale();
    // The tolerance keeps rounding in the world scale from forcing a rebuild.
    stale |= Largest(glm::abs(newScale - scale)) > 1e-4f;
    scale = newScale;

    // Done before and after the move, for the neighbours it leaves and for those it comes to.
    space.WakeAround(bullet);
    Place(Pose::Of(Owner()));
    // Equal poses make PoseAt return none, so a teleport isn't shown as a glide.
    previous = pose;
    space.WakeAround(bullet);
}

void Body::SyncShape() {
    if (!std::exchange(stale, false)) return;
    // Leaving the space drops its contacts, which name the old shape's children by index.
    space.RemoveBody(bullet);
    // Must be settled first: the children's offsets, the inertia and Bullet's transform are all
    // taken from it.
    center = source->centerOfMass ? *source->centerOfMass * scale : MiddleOf(solids);
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
    LayerMask layers = 0;
    for (const Fixture* solid : solids) {
        const Pose local = solid->LocalPose();
        compound->addChildShape(ToBullet(Pose{local.position - center, local.rotation}), &solid->Geometry().Bullet());
        layers |= Layer::Bit(solid->LayerIndex());
    }
    bullet.setCollisionShape(compound.get());
    // Place comes after this because it derives the world inertia from the mass set here, and
    // AddBody comes last so that the body enters complete.
    SetUpMass();
    Place(pose);
    space.AddBody(bullet, layers);
}

void Body::SetUpMass() {
    const Rigidbody& settings = *source;
    occupant.dynamic = !settings.kinematic;
    bullet.setLinearFactor(ToBullet(FreeAxes(settings.constraints, Freeze::PositionX)));
    bullet.setAngularFactor(ToBullet(FreeAxes(settings.constraints, Freeze::RotationX)));
    // Bullet keeps (1 - damping)^t of the speed after t seconds, which makes this e^(-drag * t).
    // With a drag of 2, about 0.37 is left after half a second.
    bullet.setDamping(1 - std::exp(-settings.drag), 1 - std::exp(-settings.angularDrag));
    bullet.setMassProps(IsDynamic() ? settings.mass : 0, ToBullet(IsDynamic() ? Inertia() : Vec3(0)));
    // Has to follow setMassProps, which changes the static flag by itself according to the mass.
    bullet.setCollisionFlags(
        IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    bullet.setLinearVelocity(ToBullet(settings.velocity));
    bullet.setAngularVelocity(ToBullet(settings.angularVelocity));
    // A kinematic body rests until Drive gives it somewhere to go.
    bullet.forceActivationState(IsDynamic() ? ACTIVE_TAG : ISLAND_SLEEPING);
    bullet.setDeactivationTime(0);
}

Vec3 Body::Inertia() const {
    Vec3 sum(0);
    float bulk = 0;
    for (const Fixture* solid : solids) {
        btVector3 own;
        solid->Geometry().Bullet().calculateLocalInertia(1, own);
        const Pose local = solid->LocalPose();
        const glm::mat3 axes = glm::mat3_cast(local.rotation);
        const Vec3 arm = local.position - center;
        // Squared rotation entries turn the solid's own inertia into the body's axes, keeping only
        // the diagonal. The rest is the parallel axis theorem: an arm of (0, 2, 0) adds (4, 0, 4).
        sum += Bulk(*solid) * (glm::matrixCompMult(axes, axes) * FromBullet(own) + glm::dot(arm, arm) - arm * arm);
        bulk += Bulk(*solid);
    }
    Vec3 inertia = (bulk > 0 ? sum / bulk : Vec3(BareInertiaPerMass)) * source->mass * source->inertiaScale;

    // Zero means immovable to the solver, which otherwise counts on a turn that never happens.
    const Vec3 free = FreeAxes(source->constraints, Freeze::RotationX);
    // With at most one free axis, a local axis at right angles to it stays so however the body
    // turns. If only z is free and the body is upright, x and y become 0 and z keeps its inertia.
    const bool staysAligned = Math::SqrLength(free) <= 1;
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis)
        if (staysAligned && glm::length(axes[axis] * free) < 0.01f) inertia[axis] = 0;
    return inertia;
}

void Body::BeforeStep(Vec3 gravity, float seconds) {
    previous = pose;
    if (!IsDynamic()) return Drive(seconds);

    if (orders.wake) bullet.activate();
    bullet.setGravity(ToBullet(source->gravity ? gravity : Vec3(0)));
    // Bullet's factors scale forces and impulses but not a velocity that is set, so frozen axes
    // are cleared here.
    bullet.setLinearVelocity(ToBullet(source->velocity) * bullet.getLinearFactor());
    bullet.setAngularVelocity(ToBullet(source->angularVelocity) * bullet.getAngularFactor());
    bullet.applyCentralForce(ToBullet(orders.force));
    bullet.applyTorque(ToBullet(orders.torque));
    stepping = bullet.isActive();
}

void Body::Drive(float seconds) {
    // Runs once more after the last order: the destination is then the present pose, which brings
    // the velocities to 0 and lets the body rest.
    const bool wasDriven = std::exchange(stepping, orders.position || orders.rotation);
    if (!stepping && !wasDriven) return;

    const Pose from = CenterPose(pose);
    const Pose to = CenterPose(Destination());
    const Quat turn = to.rotation * glm::conjugate(from.rotation);
    source->velocity = (to.position - from.position) / seconds;
    // For a small turn, twice the vector part is nearly the angle: 0.1 radians in 0.02 seconds
    // gives about 5 a second. A negative w is the same turn written the long way round, hence the
    // sign.
    source->angularVelocity = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -2.f : 2.f) / seconds;
    bullet.setLinearVelocity(ToBullet(source->velocity));
    bullet.setAngularVelocity(ToBullet(source->angularVelocity));
    bullet.forceActivationState(stepping ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void Body::AfterStep() {
    if (IsDynamic()) {
        // Adds bodies woken during the step, and keeps those that fell asleep in it, whose last
        // movement must still be written.
        stepping |= bullet.isActive();
        source->velocity = FromBullet(bullet.getLinearVelocity());
        source->angularVelocity = FromBullet(bullet.getAngularVelocity());
    }
    // A rewritten transform drags its descendants along, and `rewritten` passes that on down the
    // chain of carriers.
    const bool carried = carrier && carrier->rewritten;
    rewritten = stepping || carried;

    if (stepping && IsDynamic()) {
        // Must come before the transform is read, since it may pull it back.
        if (source->continuous) StopAtObstacle();
        const Pose reached = FromBullet(bullet.getWorldTransform());
        pose = {reached * -center, reached.rotation};
        space.BodyMoved(bullet);
        for (Fixture* trigger : triggers) trigger->FollowBody();
    } else if (stepping) {
        Place(Destination());
    } else if (carried && !IsDynamic()) {
        Place(Pose::Of(Owner()));
        previous = pose;  // it is shown wherever its carrier is
    }
    // A dynamic body isn't carried, so its own world pose is written again to undo the drag of its
    // parent.
    if (stepping || (carried && IsDynamic())) Owner().SetSimulatedPose(pose.position, pose.rotation);
    // The default asks for a wake, which would keep the body from ever falling asleep.
    orders = {.wake = false};
}

void Body::StopAtObstacle() {
    if (solids.empty()) return;
    // `pose` is still that of the step's start, while Bullet already stands at its end.
    const Vec3 from = WorldCenter();
    const Vec3 path = FromBullet(bullet.getWorldTransform().getOrigin()) - from;
    const auto isObstacle = [&](const Fixture& other) {
        return !other.IsTrigger() && !other.IsDynamic() && other.Meets(*solids.front());
    };
    const std::optional<RaycastHit> hit = Cast(space, {from, path}, 0, glm::length(path), isObstacle);
    if (!hit) return;
    // Takes away only the part that runs into the surface: (3, -4, 0) against a normal of (0, 1,
    // 0) becomes (3, 0, 0).
    source->velocity -= hit->normal * std::min(glm::dot(source->velocity, hit->normal), 0.f);
    bullet.getWorldTransform().setOrigin(ToBullet(hit->point + hit->normal * gContactBreakingThreshold));
}

void Body::Place(const Pose& newPose) {
    pose = newPose;
    bullet.setWorldTransform(ToBullet(CenterPose(pose)));
    bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
    bullet.updateInertiaTensor();
    // There is no handle while SyncShape has the body out of the space.
    if (bullet.getBroadphaseHandle()) space.BodyMoved(bullet);
    for (Fixture* trigger : triggers) trigger->FollowBody();
}

std::optional<Pose> Body::PoseAt(float fraction) const {
    if (moved || gone || previous == pose) return std::nullopt;
    return Pose{Math::Lerp(previous.position, pose.position, fraction),
                Math::Slerp(previous.rotation, pose.rotation, fraction)};
}

void Body::Show(const Pose& shown) {
    const Pose real = LocalPoseOf(Owner());
    Owner().SetSimulatedPose(shown.position, shown.rotation);
    // Read back from the object because StopShowing compares exactly, and the way from world to
    // local may round.
    showing = {real, LocalPoseOf(Owner())};
}

void Body::StopShowing() {
    const std::optional<Showing> was = std::exchange(showing, std::nullopt);
    if (!was || !source) return;
    Object& owner = Owner();
    if (!moved && !gone) return owner.SetSimulatedPose(pose.position, pose.rotation);

    // Somebody moved it or an ancestor meanwhile: what they wrote stays, and the rest goes back.
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 position = owner.LocalPosition();
        // Judged axis by axis: if only y was written meanwhile, y stays and x and z return to
        // their real values.
        if (position[axis] != was->shown.position[axis]) continue;
        position[axis] = was->real.position[axis];
        owner.SetLocalPosition(position);
    }
    if (owner.LocalRotation() == was->shown.rotation) owner.SetLocalRotation(was->real.rotation);
}

}  // namespace Physics::Backend
