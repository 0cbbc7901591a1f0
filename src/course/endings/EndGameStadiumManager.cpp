/*
 * Places the stands, colours the crowd and animates it by shifting poses along each group. Setup
 * comes first: it stores the reference, picks the lane layout and rearms the cheer. The first
 * OnFinishLineReached after that shows the confetti and starts Cheer, which has no end of its own
 * and is stopped by the next Setup.
 */
#include "course/endings/EndGameStadiumManager.h"

#include "course/level/Level.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "framework/levels/CurrentLevel.h"

namespace {

constexpr float SecondsBetweenPoses = 0.02f;
constexpr std::size_t PlacesPerStep = 2;

void SwitchAll(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(on);
    }
}

}  // namespace

void EndGameStadiumManager::OnWake() {
    for (Group* group : {&_anim1People, &_anim2People, &_anim3People}) {
        // Empty entries are dropped here because the pose code dereferences every part without a
        // test.
        std::erase_if(*group, [](const Ref<Object>& part) { return !part; });
    }
}

void EndGameStadiumManager::Setup(const Level& level, Ref<Object> referenceParent) {
    _started = false;
    _referenceParent = referenceParent;
    StopAllRoutines();
    Instance = this;

    const int number = CurrentLevel->currentLevel();
    _isSingleLane = level.isBonusLevel || number == 1;
    RefreshPosition();
    SwitchAll(ToDisableInSingleLane, !_isSingleLane);
    ShowConfetti(false);

    // Seeded with the level number, so a level shows the same crowd colours each time. The braces
    // fix the order of the three draws.
    RandomSource random(static_cast<std::uint64_t>(number));
    for (const Ref<Renderer>& spectator : AnimatedPeople) {
        if (spectator) spectator->colorOverride = Color{random.Value(), random.Value(), random.Value()};
    }
}

void EndGameStadiumManager::RefreshPosition() {
    if (!_referenceParent) return;
    const Vec3 scale = _referenceParent->WorldScale();
    Owner().SetLocalScale(scale);
    // The offset follows the reference's scale: at 0.5 the default dual lane distance of 16.4
    // becomes 8.2.
    Owner().SetPosition(_referenceParent->Position() +
                        (_isSingleLane ? SingleLanePosition : DualLanePosition) * scale.x);
}

void EndGameStadiumManager::DisableIfNewLevelBonus(bool isLevelBonus) {
    SwitchAll(objectsToDsableIfNewLevelBonus, !isLevelBonus);
}

void EndGameStadiumManager::OnFinishLineReached(bool /*isPlayer*/) {
    if (std::exchange(_started, true)) return;
    ShowConfetti(true);
    StartRoutine(Cheer());
}

void EndGameStadiumManager::ShowConfetti(bool show) {
    for (const Ref<ParticleSystem>& confetti : ConfettisParticles) {
        if (confetti) confetti->Owner().SetActive(show);
    }
}

Routine EndGameStadiumManager::Cheer() {
    while (true) {
        co_await WaitSeconds(SecondsBetweenPoses);
        for (const Group* group : {&_anim1People, &_anim2People, &_anim3People}) IterateThroughList(*group);
    }
}

void EndGameStadiumManager::OrganizeAnimations(const Group& group, const AnimationClip& clip) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        // A 2 second clip over 4 parts is sampled at 0, 0.5, 1 and 1.5; the end time itself is
        // left out.
        clip.Sample(*group[i]->Parent(), clip.Length() / static_cast<float>(group.size()) * static_cast<float>(i));
    }
}

void EndGameStadiumManager::IterateThroughList(const Group& group) {
    if (group.size() < PlacesPerStep) return;
    struct Pose {
        Vec3 position, scale;
        Quat rotation;
    };
    // Poses are copied first because the writes below would otherwise feed changed values to later
    // parts. With 5 parts, part 0 takes pose 2, part 3 takes pose 0 and part 4 takes pose 1.
    std::vector<Pose> poses;
    poses.reserve(group.size());
    for (const Ref<Object>& part : group) {
        poses.push_back({part->LocalPosition(), part->LocalScale(), part->LocalRotation()});
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        const Pose& pose = poses[(i + PlacesPerStep) % poses.size()];
        group[i]->SetLocalPosition(pose.position);
        group[i]->SetLocalScale(pose.scale);
        group[i]->SetLocalRotation(pose.rotation);
    }
}
