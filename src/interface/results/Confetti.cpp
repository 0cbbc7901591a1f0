/*
 * Runs two kinds of confetti. UIConfettis places its particle emitters around the menu camera's
 * view when it wakes, then stays inactive until Show deals out shuffled materials, adjusts gravity
 * and switches the emitters on. ConfettiGameOver tweens images instead: DOAnim sends each one
 * toward its side's target, and a scene change kills whatever is still moving.
 */
#include "interface/results/Confetti.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "framework/util/QvRandom.h"
#include "framework/util/SUtil.h"

namespace {

/// Three quarters of the earth's, whatever gravity the race is run under.
constexpr float ConfettiGravity = -7.3575f;

}  // namespace

void UIConfettis::OnWake() {
    InitListParticleRenderers();
    UpdateParticlePositions();
    Hide();
}

void UIConfettis::InitListParticleRenderers() {
    // The list is filled once, so turning `spawnLeftRight` on or off later does not change which
    // systems are in it.
    if (!allParticles.empty()) return;
    std::vector emitters{bottomLeftParticleParent, bottomRightParticleParent};
    if (spawnLeftRight) emitters.insert(emitters.end(), {leftParticleParent, rightParticleParent});
    for (const Ref<ParticleSystem>& emitter : emitters) {
        std::ranges::copy(emitter->Owner().GetAllInChildren<ParticleSystem>(Search::All),
                          std::back_inserter(allParticles));
    }
}

void UIConfettis::UpdateParticlePositions() {
    PlacePair({0, 0.75f}, leftParticleParent->Owner(), rightParticleParent->Owner());
    // With the camera at x = 0, the first emitter stands at 0.75 of the view's width and its
    // mirror at 0.25. A height of -0.05 is just below the bottom edge.
    PlacePair({0.75f, -0.05f}, bottomLeftParticleParent->Owner(), bottomRightParticleParent->Owner());
}

void UIConfettis::PlacePair(Vec2 screenFraction, Object& emitter, Object& mirrored) const {
    const Vec3 point = uiCam->ViewportToWorld({screenFraction, 0});
    emitter.SetPosition({point.x, point.y, emitter.Position().z});
    mirrored.SetPosition({-point.x, point.y, mirrored.Position().z});
}

void UIConfettis::Show() {
    UpdateParticlePositions();
    InitListParticleRenderers();
    QvRandom::Shuffle(materials);
    QvRandom::Shuffle(allParticles);

    const float gravity = Physics::Gravity().y;
    for (int i = 0; const Ref<ParticleSystem>& particles : allParticles) {
        // The modifier scales the race's gravity, so dividing by that gravity cancels it: at -9.81
        // it is 0.75, at -19.62 it is 0.375, and both give -7.3575. Zero gravity must not reach
        // the division.
        particles->gravityModifier = gravity != 0 ? ConfettiGravity / gravity : 0;
        if (!materials.empty()) particles->material = particles->trailMaterial = SUtil::Get(materials, i++);
    }

    // Off before on, so that a repeated Show still takes the emitters from inactive to active.
    SetSidesActive(false);
    SetBottomsActive(false);
    Owner().SetActive(true);
    if (spawnLeftRight) Tween::After(this, 0.5f, [this] { SetSidesActive(true); }).Unscaled();
    SetBottomsActive(true);
}

void UIConfettis::Hide() {
    Owner().SetActive(false);
    SetSidesActive(false);
    SetBottomsActive(false);
}

void UIConfettis::SetSidesActive(bool active) {
    leftParticleParent->Owner().SetActive(active);
    rightParticleParent->Owner().SetActive(active);
}

void UIConfettis::SetBottomsActive(bool active) {
    bottomLeftParticleParent->Owner().SetActive(active);
    bottomRightParticleParent->Owner().SetActive(active);
}

Color ConfettiGameOver::color() { return {Random::Value(), Random::Value(), Random::Value(), 1}; }

float ConfettiGameOver::duration() { return Random::Range(1.f, 3.f); }

float ConfettiGameOver::delay() { return Random::Range(0.f, 4.f); }

void ConfettiGameOver::OnStart() {
    Scenes::sceneLoaded.Subscribe(this, &ConfettiGameOver::OnSceneLoaded);
    Scenes::sceneUnloaded.Subscribe(this, &ConfettiGameOver::OnSceneLoaded);
}

void ConfettiGameOver::OnSceneLoaded() {
    for (const auto* side : {&imagesLeft, &imagesRight}) {
        for (const Ref<Ui::Image>& image : *side) {
            // The fade runs on the image, the jump and the shrinking on its object, so both are
            // killed.
            Tween::Kill(image);
            Tween::Kill(image->Owner());
        }
    }
}

void ConfettiGameOver::DOAnim() {
    for (const Ref<Ui::Image>& image : imagesLeft) Throw(image, *leftTarget);
    for (const Ref<Ui::Image>& image : imagesRight) Throw(image, *rightTarget);
}

void ConfettiGameOver::Throw(Ref<Ui::Image> image, const Ui::Frame& target) const {
    // Full alpha here and a new scale below undo the fade and shrink of an earlier throw.
    image->color = color();
    const float seconds = duration();
    const Ref<Object> scrap = image->Owner();
    scrap->SetLocalScale(Vec3(Random::Range(0.5f, 1.f)));

    // Not in depth: the menu's plane is far from the origin, and the scrap would leave its camera's view.
    const Vec3 landing = target.Owner().Position() * Vec3(Vec2(Random::Range(0.6f, 1.2f)), 1);
    // x and y share one factor, so the landing lies on the line from the origin through the
    // target: (400, 300) at 0.6 gives (240, 180).
    Tween::Jump(scrap, landing, jumpMax * Random::Range(0.8f, 1.2f), 1, seconds);
    // Both start at half time: a two-second scrap flies whole for one second and is gone as it
    // lands.
    Ui::Fade(image, 0, seconds / 2).Delay(seconds / 2);
    Tween::Scale(scrap, Vec3(0), seconds / 2).Delay(seconds / 2);
}
