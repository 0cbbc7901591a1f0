/*
 * Holds the parts of the course that fall, shatter or fly off when touched, and the plain trigger
 * that passes contacts on as events. Most wait in a held state until a contact or a tap, then let
 * physics or a tween take over. Those that must react only once keep a flag, set at the first
 * contact, because several colliders may report the same touch.
 */
#include "course/obstacles/Breakables.h"

#include "course/level/Level.h"
#include "course/level/LevelPortion.h"
#include "course/obstacles/RacerContact.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "framework/feedback/HapticHelper.h"

namespace Orlam {

void FallingObjectsTrap::Activate() {
    for (const Ref<Rigidbody>& body : doorRigidBodies) body->SetKinematic(false);
}

void FallingObjectsActivator::OnWake() {
    // A trap assigned by hand takes precedence over the one found among the parents.
    if (!trap) trap = Owner().GetInParent<FallingObjectsTrap>();
}

void FallingObjectsActivator::OnCollisionEnter(const Collision& collision) {
    // A collision from a layer outside the mask doesn't set the flag, so the trap stays armed.
    if (_activated || !Layer::InMask(collision.collider->Owner().Layer(), triggerLayer)) return;
    _activated = true;
    trap->Activate();
}

}  // namespace Orlam

// Until it is struck, the whole thing is held by one kinematic body. The bodies of the pieces are
// removed, and their mass and constraints noted so that OnTriggerEnter can make them anew.
void RigidbodyActivation::OnWake() {
    rigidbody->SetKinematic(true);
    for (const Ref<Rigidbody>& body : Owner().GetAllInChildren<Rigidbody>()) {
        // The search also returns the main body, which must survive.
        if (body == rigidbody) continue;
        pieces.push_back({body->Owner(), body->Mass(), body->Constraints()});
        body->SetKinematic(true);  // it has the rest of this frame to fall in
        Destroy(body);
    }
    colliderList = Owner().GetAllInChildren<Collider>();
    // As triggers, the colliders report the first touch without stopping the racer.
    for (const Ref<Collider>& collider : colliderList) collider->SetTrigger(true);
}

void RigidbodyActivation::OnTriggerEnter(Collider& other) {
    if (isActive || !RacerContact::IsBodyOrArm(other)) return;
    isActive = true;
    // With no pieces the object falls as one. Otherwise the main body goes, and each piece gets a
    // body of its own.
    pieces.empty() ? rigidbody->SetKinematic(false) : Destroy(rigidbody);
    for (const Piece& piece : pieces) {
        const Ref<Rigidbody> body = piece.object->Add<Rigidbody>();
        body->SetMass(piece.mass);
        body->SetConstraints(piece.constraints);
        body->SetDrag(0.3f, 1.5f);  // or they rock and roll for the rest of the race
    }
    // They turn solid only after the bodies are in place.
    for (const Ref<Collider>& collider : colliderList) collider->SetTrigger(false);
    PlayHaptic();
}

void RigidbodyActivation::PlayHaptic() const {
    const Ref<Level> level = Owner().GetInParent<Level>();
    // Only the player's own course is felt; outside any level nothing is played.
    if (!level || !level->isPlayer) return;
    switch (hapticStrength) {
        case HAPTIC_STRENGTH::NONE: return;
        case HAPTIC_STRENGTH::SELECTION: return HapticHelper::Selection();
        case HAPTIC_STRENGTH::LIGHT: return HapticHelper::LightImpact();
        case HAPTIC_STRENGTH::MEDIUM: return HapticHelper::MediumImpact();
        case HAPTIC_STRENGTH::HEAVY: return HapticHelper::HeavyImpact();
    }
}

namespace {

constexpr float ShardSeconds = 5;
constexpr float WeakestBlast = 50, StrongestBlast = 1500, BlastRadius = 50;
constexpr float ThinnestShard = 0.01f;

/// Seen from both sides.
Ref<Mesh> TriangleOf(const Mesh& mesh, std::size_t triangle) {
    MeshBuilder shard;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        // The index list holds three entries for each triangle, so triangle 4 reads entries 12 to
        // 14.
        const std::uint32_t i = mesh.triangles[3 * triangle + corner];
        // Texture coordinates and colours may be absent, but normals are required.
        shard.Vertex(mesh.vertices[i], mesh.normals[i], mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i],
                     mesh.colors.empty() ? Color::White : mesh.colors[i].ToColor());
    }
    shard.Triangle(0, 1, 2);
    shard.Triangle(2, 1, 0);
    return shard.Build();
}

}  // namespace

// Hides the source and puts one object with its own mesh, collider and body in place of each
// triangle, so the cost grows with the triangle count.
void MeshTriangulator::Triangulate(Object& source) {
    const Ref<MeshRenderer> renderer = source.Get<MeshRenderer>();
    source.SetActive(false);
    for (std::size_t triangle = 0; triangle < renderer->mesh->triangles.size() / 3; ++triangle) {
        const Ref<Mesh> mesh = TriangleOf(*renderer->mesh, triangle);
        const Ref<Object> shard = Object::Create("Tiangle" + std::to_string(triangle));
        shard->SetLayer(Layers::ObstacleExploded);
        shard->SetPosition(source.Position());
        shard->SetRotation(source.Rotation());
        shard->SetLocalScale(source.LocalScale());
        MeshRenderer::AddTo(shard, mesh, renderer->material);

        const Ref<BoxCollider> box = shard->Add<BoxCollider>();
        box->SetCenter(mesh->LocalBounds().center);
        // A triangle lying flat along an axis has bounds of zero thickness there, so each side is
        // kept to a minimum.
        box->SetSize(glm::max(mesh->LocalBounds().Size(), Vec3(ThinnestShard)));
        const Ref<Rigidbody> body = shard->Add<Rigidbody>();
        body->SetContinuous(true);
        // The blast is centred at height 0 below or above the source: one at (4, 3, 2) is blown
        // from (4, 0, 2), which throws its shards upwards.
        body->AddExplosionForce(Random::Range(WeakestBlast, StrongestBlast), source.Position() * Vec3(1, 0, 1),
                                BlastRadius);
        Destroy(shard, ShardSeconds);
        // The mesh was made for this shard alone, so it is given the same lifetime.
        Destroy(mesh, ShardSeconds);
    }
}

void SinksOutOfSight::OnWake() {
    if (const Ref<LevelPortion> owner = Owner().GetInParent<LevelPortion>()) portion = owner->Owner();
}

void SinksOutOfSight::OnFrame() {
    // Measured in the portion's own space, so a portion placed high or low makes no difference.
    // With a depth of 2, a local height of -2 still shows and -2.1 is hidden. Without a portion
    // nothing is ever hidden.
    if (!portion || portion->ToLocal(Owner().Position()).y >= -depth) return;
    // Only the looks are switched off; bodies and colliders are left as they are.
    for (const Ref<Renderer>& look : Owner().GetAllInChildren<Renderer>()) look->SetEnabled(false);
    SetEnabled(false);
}

void Structure::OnFrame() {
    const Ref<Camera> camera = Input::PointerWentDown() ? Camera::Main() : nullptr;
    if (!camera) return;
    // The camera's culling mask limits the ray to layers the camera draws.
    const auto hit = Physics::Raycast(camera->ScreenRay(Input::PointerPosition()), camera->farClip, camera->cullingMask,
                                      Physics::Triggers::Ignore);
    // The collider must sit on this very object; a hit on a child doesn't count.
    if (hit && &hit->collider->Owner() == &Owner()) MeshTriangulator::Triangulate(Owner());
}

void DiamondContainer::OnEnable() {
    alreadyAnimated = false;
    t->SetLocalRotation(Quat());
    t->SetLocalScale({1, 3, 1});
    t->SetPosition(parent->Position());
}

void DiamondContainer::DOOnTriggerEnter(const Collider& other) {
    constexpr float StruckFromBelow = 3, Distance = 100, Seconds = 2;
    if (std::exchange(alreadyAnimated, true)) return;
    HapticHelper::Selection();
    col->SetEnabled(false);

    // The blow is taken from 3 units below the striker, so the flight tends upwards. A striker at
    // the origin and `t` at (4, 0, 0) give (4, 3, 0), which becomes (80, 60, 0) for each loop.
    const Vec3 blow = other.Owner().Position() - other.Owner().Up() * StruckFromBelow;
    // The second loop carries on from where the first ended: 200 units in 4 seconds, after which
    // the container switches itself off.
    Tween::Move(Owner(), Math::Normalize(t->Position() - blow) * Distance, Seconds)
        .Relative()
        .Ease(Ease::Linear)
        .Loops(2, Loop::Incremental)
        .Owner(this)
        .OnComplete([this] {
            t->SetPosition(parent->Position());
            Owner().SetActive(false);
        });
}

// The match is exact, and an empty list lets nothing through.
bool Trigger::CheckForTriggerTag(const std::vector<std::string>& tags, const std::string& tag) {
    return std::ranges::count(tags, tag) > 0;
}

// No flag is kept, so each matching collider that enters raises the event again.
void Trigger::OnTriggerEnter(Collider& other) {
    if (CheckForTriggerTag(TriggerTags, other.Owner().tag)) OnEnter.Raise();
}

void Trigger::OnTriggerExit(Collider& other) {
    if (CheckForTriggerTag(TriggerTags, other.Owner().tag)) OnExit.Raise();
}
