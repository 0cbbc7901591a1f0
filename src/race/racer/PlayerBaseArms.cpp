// From a stroke to a wheel of four spokes: the stroke, a rebuilt twin, and a copy of each on the opposite side.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "framework/events/TimedEvents.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/mesh/MeshBender.h"
#include "geometry/mesh/SplineFactory.h"
#include "geometry/spline/Spline.h"
#include "race/arms/Arm.h"
#include "race/racer/PlayerBase.h"

namespace Quorvane::Tarnhollow {

namespace {

using Tiles = std::vector<Ref<MeshRenderer>>;

// Fades evenly: after 0.25 seconds the motor factor is 2.25 and the x push 0.175 a frame. The
// limits rise along with the push, as LimitVelocity would otherwise cut the gain off.
constexpr BoostParams NewArmsBoost{.velocityAtStart = {0.35f, 0.035f, 0},
                                   .velocityAtEnd = Vec3(0),
                                   .limitsAtStart = {0, 0.175f, 0.7f},
                                   .limitsAtEnd = Vec3(0),
                                   .motorFactorAtStart = 3.5f,
                                   .motorFactorAtEnd = 1,
                                   .seconds = 0.5f};
/// Shorter strokes get no boost, or scribbling dots would be the fastest way to race.
constexpr float LeastBoostedRatio = 0.1f;
constexpr float SpeedUpgradeWeight = 0.75f;
constexpr float SpeedEventFactor = 1.25f;
constexpr int FramesToWaitForTiles = 5;

Tiles TilesOf(const Object& spoke) { return spoke.GetAllInChildren<MeshRenderer>(Search::All); }

/// Gives the tile's collider the tile's shape. None when a part of the tile is missing.
Ref<MeshCollider> ShapeCollider(const Ref<MeshRenderer>& tile) {
    if (!tile || !tile->mesh) return nullptr;
    // The search must reach inactive children too: ShowMeshRenderers switches the collider's
    // object off, and the hardening has to find it again through here.
    const Ref<MeshCollider> collider = tile->Owner().GetInChildren<MeshCollider>(Search::All);
    if (collider) collider->SetSharedMesh(tile->mesh);
    return collider;
}

/// Shifts one half of the arm so that `point` lies on its shoulder.
void PutOnShoulder(Object& half, Vec3 point) { half.SetPosition(half.Position() + half.Parent()->Position() - point); }

Vec3 NodePosition(const Spline& stroke, int node) { return stroke.Owner().ToWorld(stroke.Node(node).Position()); }

/// Copies a half with its shoulder, turns the copy to `degrees`, and returns its tiles.
Tiles AddOppositeSpoke(const Object& half, float degrees) {
    const Ref<Object> copy = Instantiate(half.Parent(), half.Parent()->Parent());
    copy->SetLocalEuler({0, 0, degrees});
    // This path needs the half as the shoulder's first child and the stroke as the half's.
    return TilesOf(*copy->Child(0)->Child(0));
}

/// The far pair of spokes gets a colour of its own. Four bent spokes in one colour would read as a hooked cross.
void TintAsFarSide(const Tiles& spoke) {
    constexpr Color Distance = Color::Hex(0xdfe6ff);
    for (const Ref<MeshRenderer>& tile : spoke) {
        if (!tile->mesh || !tile->material) continue;
        // A look's pattern is in its vertices, which no material can lighten.
        Mesh& mesh = *tile->mesh;
        mesh.colors.resize(mesh.vertices.size(), Pixel::From(Color::White));
        for (Pixel& color : mesh.colors) {
            // The material's colour is worked into the vertices, hence the white override below,
            // and a fifth of the look survives the blend.
            color = Pixel::From(Math::Lerp(color.ToColor() * tile->material->color, Distance, 0.8f));
        }
        mesh.Commit();
        tile->colorOverride = Color::White;
    }
}

bool IsSpeedEventOn() {
    const Ref<TimedEvents> events = TimedEvents::Current();
    return events && events->IsEventActif(TemporaryEventType::SPEED_BONUS);
}

}  // namespace

// Measures to the furthest node, not along the line, so doubling back adds nothing: nodes at 0, 3
// and 1 on a line reach 3, which is 0.25 of a length of 12. Fewer than two nodes reach 0.
float PlayerBase::GetSpeedRatio(const Spline& spline, float maxLength) {
    float reach = 0;
    for (int node = 1; node < spline.NodeCount(); ++node) {
        reach = std::max(reach, glm::distance(spline.Node(0).Position(), spline.Node(node).Position()));
    }
    return Math::InverseLerp(0, maxLength, reach);
}

void PlayerBase::CreateNewArms(Ref<Spline> rightSpline) {
    if (!isActive) return;

    if (addHands->value) DestroyHands();
    rightArmTransform = rightSpline->Owner();
    // Covers the first arms after the race began and those after a respawn, where the body is
    // still frozen.
    if (rigidBody->IsKinematic() && raceIsStarted) StartPlayer();

    armLengthRatio = GetSpeedRatio(*rightSpline, maxDrawingLineLength);
    // A full upgrade gives 1.75, and 2.1875 with the event on. Values above 1 carry the motor past
    // the top of its tuned range.
    speedRatio = 1 + SpeedUpgradeWeight * Getupgrade_speedValue();
    if (IsSpeedEventOn()) speedRatio *= SpeedEventFactor;
    // A running boost is not restarted, so redrawing within its half second gains nothing.
    if (armLengthRatio > LeastBoostedRatio && !boostTweener.IsAlive()) Boost(NewArmsBoost);

    const Ref<Spline> leftSpline = CopyStroke(*rightSpline);
    if (isArmCreated) {
        // Must come before DestroyArm, after which the old arms have no body to read. UpdateArm
        // hands the speeds to the new arms, so that redrawing does not stop the racer.
        SaveVelocities();
        DestroyArm();
    }
    AttachArm(*rightSpline, *leftSpline);
    waitForArmToBreak = waitBeforArmBreaks->value;

    assembly.Stop();
    assembly = StartRoutine(UpdateArm(rightArmTransform, leftSpline->Owner()));
    onPlayerSplineReady->Raise(rightSpline, isPlayer);
}

Ref<Spline> PlayerBase::CopyStroke(Spline& stroke) {
    const Ref<Spline> copy = SplineFactory::Current().GetNewSpline(Owner());
    copy->Owner().Get<MeshAlongSplineV2>()->CopySplineAndMesh(*stroke.Owner().Get<MeshAlongSplineV2>(), false);
    copy->Owner().SetLocalRotation(stroke.Owner().LocalRotation());
    copy->Owner().SetLocalScale(stroke.Owner().LocalScale());
    return copy;
}

void PlayerBase::AttachArm(Spline& right, Spline& left) {
    arm = Instantiate(armPrefab, armParent);
    arm->Owner().SetLocalPosition(Vec3(0));
    arm->Owner().SetLocalRotation(Quat());
    arm->hingeJoint->connectedBody = rigidBody;
    isArmCreated = true;

    const auto attach = [](Spline& stroke, Object& half) {
        stroke.Owner().SetParent(half, Keep::Local);
        // The old arms are gone, and the wheel is put together only on the next frame. This one shows the bare strokes.
        for (const Ref<MeshBender>& tile : stroke.Owner().GetAllInChildren<MeshBender>()) tile->ComputeIfNeeded();
        // Holds only until UpdateArm, which centres the first tile on the shoulder instead of the
        // first node.
        if (stroke.NodeCount() > 0) PutOnShoulder(half, NodePosition(stroke, 0));
    };
    attach(right, *arm->rightArmParent);
    attach(left, *arm->leftArmParent);
    // Tinted before UpdateArm copies the left half; the copy shares its meshes and so gets the
    // colour too.
    TintAsFarSide(TilesOf(left.Owner()));

    // A ratio of 0.25 gives the arms 1.5 and the body about 2.12. The body stays the heavier one,
    // and the arms never fall below 1, which matters to DriveMotor as it divides by their mass.
    arm->rigidBody->SetMass(1 + std::sqrt(armLengthRatio));
    rigidBody->SetMass(1 + std::sqrt(armLengthRatio + 1));
}

void PlayerBase::SaveVelocities() {
    veloBodySaved = rigidBody->Velocity();
    angulerVeloBodySaved = rigidBody->AngularVelocity();
    if (const Ref<Rigidbody> armBody = ArmBody()) {
        veloArmSaved = armBody->Velocity();
        angularVeloArmSaved = armBody->AngularVelocity();
    }
}

void PlayerBase::ApplySavedVelocities() {
    rigidBody->SetVelocity(veloBodySaved);
    rigidBody->SetAngularVelocity(angulerVeloBodySaved);
    if (const Ref<Rigidbody> armBody = ArmBody()) {
        armBody->SetVelocity(veloArmSaved);
        armBody->SetAngularVelocity(angularVeloArmSaved);
        // The motor restarts from rest, so new arms cannot fling the body.
        arm->hingeJoint->motor.targetVelocity = arm->hingeJoint->motor.force = 0;
    }
}

Routine PlayerBase::UpdateArm(Ref<Object> rightSplineTransform, Ref<Object> leftSplineTransform) {
    isArmGrowing = true;
    const auto findTiles = [&] {
        if (!rightSplineTransform || !leftSplineTransform) return false;
        meshRenderersRight = TilesOf(*rightSplineTransform);
        meshRenderersLeft = TilesOf(*leftSplineTransform);
        return !meshRenderersRight.empty() && !meshRenderersLeft.empty();
    };
    // Looks up to six times, a frame apart, and gives the arms up if either stroke still has no
    // tiles or is gone.
    for (int waits = 0; !findTiles(); ++waits) {
        if (waits == FramesToWaitForTiles) co_return DestroyArm();
        co_await NextFrame();
    }
    co_await NextFrame();

    const Ref<MeshRenderer> rightRoot = meshRenderersRight.front(), leftRoot = meshRenderersLeft.front();
    if (!ShapeCollider(rightRoot) || !ShapeCollider(leftRoot)) co_return DestroyArm();
    // The drawn spoke stands at -90 degrees and its copy at 90, half a turn apart. The turn comes
    // before the shift, which uses bounds in world space that the turn moves.
    arm->rightArmParent->Parent()->SetLocalEuler({0, 0, -90});
    PutOnShoulder(*arm->rightArmParent, rightRoot->WorldBounds().center);
    PutOnShoulder(*arm->leftArmParent, leftRoot->WorldBounds().center);
    // Copied before the hands exist, so the opposite spokes carry none, and before the tiles below
    // are hidden: the reveal turns only the first pair back on, and copies of hidden tiles would
    // stay hidden.
    meshRenderersRight2 = AddOppositeSpoke(*arm->rightArmParent, 90);
    meshRenderersLeft2 = AddOppositeSpoke(*arm->leftArmParent, 0);

    for (const Tiles* spoke : {&meshRenderersRight, &meshRenderersLeft}) {
        for (const Ref<MeshRenderer>& tile : *spoke) tile->Owner().SetActive(false);
    }
    ApplySavedVelocities();
    if (addHands->value) CreateHands(*rightSplineTransform, *leftSplineTransform);

    hardening = {StartRoutine(ShowMeshColliders(&PlayerBase::meshRenderersRight)),
                 StartRoutine(ShowMeshColliders(&PlayerBase::meshRenderersRight2)),
                 StartRoutine(ShowMeshColliders(&PlayerBase::meshRenderersLeft2))};
    reveal = StartRoutine(ShowMeshRenderers());
}

Routine PlayerBase::ShowMeshRenderers() {
    Arm::Colliders rightList, leftList;
    const auto show = [](const Ref<MeshRenderer>& tile, Arm::Colliders& list) {
        const Ref<MeshCollider> collider = ShapeCollider(tile);
        if (!collider) return false;
        collider->Owner().SetActive(false);
        tile->Owner().SetActive(true);
        list.emplace_back(collider);
        return true;
    };

    const std::size_t count = meshRenderersRight.size();
    for (std::size_t index = 0; index < count;) {
        // At least one tile a frame, or the loop would never end. Ten tiles at four a frame appear
        // as 4, 8 and 10 over three frames.
        const std::size_t batchEnd =
            std::min(index + static_cast<std::size_t>(std::max(speedUpArmDisplay->value, 1)), count);
        for (; index < batchEnd; ++index) {
            if (!show(meshRenderersRight[index], rightList)) co_return DestroyArm();
            if (index < meshRenderersLeft.size() && !show(meshRenderersLeft[index], leftList)) co_return DestroyArm();
        }
        // The lists grow over the whole reveal, so this passes the colliders of all tiles shown so
        // far, not just the new batch.
        arm->InitColliders(isPlayer, rightList, leftList);
        co_await NextFrame();
    }
    if (addHands->value) PopHands();
}

/// Makes a spoke solid a tile a frame, along with the left one, so that it pushes the racer up and never traps it.
Routine PlayerBase::ShowMeshColliders(Tiles PlayerBase::*spoke) {
    const auto harden = [](const Ref<MeshRenderer>& tile) {
        const Ref<MeshCollider> collider = ShapeCollider(tile);
        if (collider) collider->Owner().SetActive(true);
        return static_cast<bool>(collider);
    };
    // The count stays true across the waits: DestroyArm stops this routine before it empties the
    // lists.
    const std::size_t count = (this->*spoke).size();
    for (std::size_t index = 0; index < count; ++index) {
        // Waiting first keeps the hardening behind the reveal, which switches a collider off as it
        // shows the tile. A tile hardened before its reveal would go soft again and stay so.
        co_await NextFrame();
        if (!harden((this->*spoke)[index])) co_return DestroyArm();
        if (index < meshRenderersLeft.size() && !harden(meshRenderersLeft[index])) co_return DestroyArm();
    }
    // The first of the three hardening routines to finish ends the growth. From then on
    // ApplyPushes uses the full limits and CrumbleArmIfTornAway may act.
    isArmGrowing = false;
}

void PlayerBase::CreateHands(const Object& rightStroke, const Object& leftStroke) {
    if (!newHandPrefab) return;

    const auto create = [&](const Spline& stroke, Ref<Object> half) {
        // Samples run by node, so a stroke of four nodes ends at 3. The tangent there turns the
        // hand to point out along the stroke.
        const CurveSample tip = stroke.GetSample(static_cast<float>(stroke.NodeCount() - 1));
        const Vec3 outward = stroke.Owner().Rotation() * tip.tangent;
        const Ref<Object> hand = Instantiate(newHandPrefab, stroke.Owner().ToWorld(tip.location),
                                             Math::LookRotation(Math::Forward, outward), half);
        hand->SetActive(false);  // until the arm has grown out to it
        return hand;
    };
    rightHand = create(*rightStroke.Get<Spline>(), arm->rightArmParent);
    leftHand = create(*leftStroke.Get<Spline>(), arm->leftArmParent);
    OnHandsCreated->Raise(this);
}

void PlayerBase::PopHands() {
    for (const Ref<Object>& hand : {rightHand, leftHand}) {
        if (!hand) continue;
        hand->SetActive(true);
        Tween::Kill(hand);
        // Read before the shrinking, so the bounce ends at the size the hand was made with.
        const Vec3 size = hand->LocalScale();
        hand->SetLocalScale(Vec3(0.5f));
        Tween::Scale(hand, size, 0.25f).Ease(Ease::OutBounce);
    }
}

void PlayerBase::DestroyHands() {
    Destroy(std::exchange(rightHand, nullptr));
    Destroy(std::exchange(leftHand, nullptr));
}

void PlayerBase::DestroyArm() {
    // The routines stop before anything else, since they use the arm and index the tile lists
    // after each wait.
    assembly.Stop();
    reveal.Stop();
    for (RoutineHandle& routine : hardening) routine.Stop();
    if (!isArmCreated) return;

    if (arm) arm->DestroyArm();
    arm = nullptr;
    isArmCreated = false;
    for (Tiles* spoke : {&meshRenderersRight, &meshRenderersLeft, &meshRenderersRight2, &meshRenderersLeft2}) {
        spoke->clear();
    }
    DestroyHands();
}

bool PlayerBase::DestroyArmsAnimated() { return arm && arm->DestroyPartOfTheArm(0.05f); }

int PlayerBase::GetArmsLength() const { return arm ? arm->GetArmsLength() : 0; }

Ref<Spline> PlayerBase::GetCurrentSpline() const {
    // `rightArmTransform` is not cleared with the arms, so the test of `arm` is what tells whether
    // the stroke still counts.
    return arm && rightArmTransform ? rightArmTransform->Get<Spline>() : nullptr;
}

}  // namespace Quorvane::Tarnhollow
