/*
 * Builds three hanging structures from templates: a plank bridge between two anchors, a row of
 * sprung links, and a rope with an optional weight. A build first clears its holder object, so it
 * can be repeated, then places its pieces in order and ties them to the piece before or to a mount
 * of their own. The bridge goes on working afterwards: its physics tick reads the joints gathered
 * by the build, slows the bodies they connect and, after enough overloads, builds itself again.
 */
#include "course/joints/Spans.h"

#include "course/joints/Mounts.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "framework/util/Layers.h"

namespace {

constexpr int FramesBetweenChecks = 10;
// Bounds each component of a velocity, linear or angular, so a diagonal speed can be higher.
constexpr float FastestPlank = 150;
constexpr float Overload = 1000;
constexpr int MostOverloads = 25;

/// They leave the simulation at once, so that what is built in their place doesn't collide with them.
void DestroyChildren(const Object& holder) {
    for (const Ref<Object>& child : holder.Children()) {
        child->SetActive(false);
        Destroy(child);
    }
}

// A null `partner` is passed on as it is: the top link of a rope uses that to hang from a fixed
// point.
void Tie(HingeJoint& joint, Ref<Rigidbody> partner, Vec3 axis, Vec3 anchor = Vec3(0)) {
    joint.connectedBody = partner;
    joint.axis = axis;
    joint.anchor = anchor;
}

}  // namespace

void ChainObject::BuildObject(Ref<Rigidbody> connected, float mass, float spring, float damper) {
    JointProperties::MountOnSpring(Owner(), connected, mass, spring, damper);
}

namespace Orlam {

void Bridge::Clear() {
    // Emptied along with the planks, so that the tick doesn't read joints that are on their way
    // out.
    joints.clear();
    DestroyChildren(*objectsParent);
}

void Bridge::Build() {
    Clear();
    // A template with x scale 2 and the default spacing of 1.125 gives a pitch of 2.25.
    const float pitch = prefab->Owner().LocalScale().x * spaceBetweenPlanks;
    // Moves the anchor to the plank, not the plank to the anchor, so the plank must already be in
    // its place.
    const auto moor = [](Object& anchor, const BridgePlank& plank) {
        anchor.SetPosition(plank.Owner().Position());
        return anchor.Get<Rigidbody>();
    };

    Ref<BridgePlank> previous;
    for (int i = 0; i < length; ++i) {
        const Ref<BridgePlank> plank = Instantiate(prefab, objectsParent);
        // Centres the row on the parent: four planks with a pitch of 2 stand at -3, -1, 1 and 3.
        plank->Owner().SetLocalPosition({pitch * static_cast<float>(2 * i - (length - 1)) / 2, 0, 0});
        plank->rigidBody->SetMass(plankMass);
        if (!materials.empty())
            plank->meshRenderer->material = materials[static_cast<std::size_t>(i) % materials.size()];
        Tie(*plank->joint, previous ? previous->rigidBody : moor(*bridgeBegin, *plank), Math::Right);
        previous = plank;
    }
    if (previous) {
        // Each plank's own hinge reaches back to the one before, so the last plank needs a second
        // hinge to reach the end anchor. It copies the first one's settings, so that both sides of
        // the plank behave alike.
        const Ref<HingeJoint> last = previous->Owner().Add<HingeJoint>();
        last->softness = previous->joint->softness;
        last->holdsAxis = previous->joint->holdsAxis;
        Tie(*last, moor(*bridgeEnd, *previous), Math::Right);
    }
    // Gathered last, so that the closing hinge is in the list too.
    joints = Owner().GetAllInChildren<Joint>();
}

void Bridge::OnFixedUpdate(bool started) {
    if (!started || Time::FrameCount() % FramesBetweenChecks != 0) return;
    // The pass stops at the first joint that is gone or has no partner; those after it are left as
    // they are.
    const auto broken = std::ranges::find_if(joints, [](const auto& joint) { return !joint || !joint->connectedBody; });

    bool overloaded = false;
    for (auto joint = joints.begin(); joint != broken; ++joint) {
        Rigidbody& body = *(*joint)->connectedBody;
        const bool strained = std::abs((*joint)->CurrentForce().x) > Overload;
        // A strained joint stops its partner dead, since the clamp to zero clears both velocities.
        const float fastest = strained ? 0 : FastestPlank;
        body.SetVelocity(glm::clamp(body.Velocity(), -fastest, fastest));
        body.SetAngularVelocity(glm::clamp(body.AngularVelocity(), -fastest, fastest));
        overloaded |= strained;
    }
    // Several strained joints count as one check, and calm checks in between don't reset the
    // count. The old value is compared, so the 27th overloaded check rebuilds.
    if (overloaded && countCata++ > MostOverloads) {
        countCata = 0;
        // `Build` refills `joints`, so it has to wait until the loop over that list is done.
        Build();
    }
}

void Chain::Clear() { DestroyChildren(*objectsParent); }

void Chain::Build() {
    Clear();
    if (prefabs.empty()) return;
    // This call also fills `_meshRenderers`, which the loop below reads.
    float cursor = -ChainLengthRecalculateMeshes() / 2;
    for (int i = 0; i < length; ++i) {
        if (!PrefabFor(i)) return Log::Error("Chain : Null gameObject in list");
        // Measuring stopped at this link and has already logged why.
        if (i >= std::ssize(_meshRenderers)) return;

        const float width = _meshRenderers[static_cast<std::size_t>(i)]->WorldBounds().Size().x;
        // Half a width is added before the link and half after it, so links of different widths
        // touch without overlapping. Widths 2 and 4 with no extra space start at -3 and put the
        // centres at -2 and 1.
        cursor += spaceX + width / 2;
        const Ref<Object> holder = objectsParent->AddChild("SpringObject", Owner().Right() * cursor);
        const Ref<Rigidbody> mount = holder->AddChild("ConnectedRigidBody")->Add<Rigidbody>();
        // Kinematic, so that the spring moves the link and not its mount.
        mount->SetKinematic(true);
        const Ref<Object> link = Instantiate(PrefabFor(i), holder);
        link->SetLocalPosition(Vec3(0));
        link->GetOrAdd<ChainObject>()->BuildObject(mount, objectsMass, objectsSpring, objectsDamper);
        cursor += width / 2;
    }
}

float Chain::ChainLengthRecalculateMeshes() {
    _meshRenderers.clear();
    for (int i = 0; i < length && !prefabs.empty(); ++i) {
        // Renderers measured so far are kept, so that `Build` can still lay the links before the
        // gap. It also logs the missing template.
        if (!PrefabFor(i)) return -1;
        const Ref<MeshRenderer> renderer = PrefabFor(i)->GetInChildren<MeshRenderer>();
        if (!renderer) {
            Log::Error("Chain : Missing Renderer");
            return -1;
        }
        _meshRenderers.push_back(renderer);
    }
    return ChainLength();
}

float Chain::ChainLength() const {
    float total = 0;
    for (const Ref<MeshRenderer>& renderer : _meshRenderers) total += renderer->WorldBounds().Size().x;
    return total;
}

void Rope::Clear() { DestroyChildren(*ropeBase); }

void Rope::Build() {
    Clear();
    const float linkHeight = prefab->Owner().Get<Renderer>()->WorldBounds().Size().y;
    // With the base at local zero and a y scale of 1, links 0.5 high hang at -1.5, -2 and -2.5.
    const Vec3 top = ropeBase->LocalPosition() - Math::Up * ropeBase->LocalScale().y * 1.5f;

    Ref<RopePart> previous;
    for (int i = 0; i < length; ++i) {
        const Ref<RopePart> link = Instantiate(prefab, ropeBase);
        link->Owner().SetLocalPosition(top - Math::Up * linkHeight * static_cast<float>(i));
        // Tied to the weight, so that the tip is ten times as heavy as a link whatever its mass.
        link->rigidBody->SetMass(ropeTipMass / 10);
        Tie(*link->joint, previous ? previous->rigidBody : nullptr, Math::Forward,
            Math::Up * prefab->Owner().LocalScale().y * 0.5f);
        previous = link;
    }
    if (ropeTip && previous) HangTip(previous->Owner());
}

void Rope::HangTip(Object& lastLink) const {
    const Ref<Object> tip = Instantiate(ropeTip, ropeBase);
    const Ref<Rigidbody> body = tip->GetOrAdd<Rigidbody>();
    body->SetConstraints(Freeze::Depth);
    body->SetMass(ropeTipMass);
    tip->SetLocalPosition(lastLink.LocalPosition() - Math::Up * (lastLink.LocalScale().y + tip->LocalScale().y) / 2.f);
    tip->SetLayer(Layers::ROPE);
    for (const Ref<Object>& child : tip->Children()) child->SetLayer(Layers::ROPE);
    // Here the upper body carries the hinge, unlike between links, so the tip's template needs no
    // joint.
    Tie(*lastLink.Add<HingeJoint>(), body, Math::Right);
}

void RopeGroup::BuildRopes() const {
    // A rope clears itself before building, so a repeated call replaces the links and doesn't
    // double them.
    for (const Ref<Rope>& rope : Owner().GetAllInChildren<Rope>()) rope->Build();
}

void RopeGroup::ClearRopes() const {
    for (const Ref<Rope>& rope : Owner().GetAllInChildren<Rope>()) rope->Clear();
}

}  // namespace Orlam
