/*
 * Builds the key that is picked up on the course, and the manager and race popup that go with it.
 * CourseKey assembles a template with a trigger, a model, sparkles and an animator, and registers
 * it with the pool manager as the prefab for keys. AddKeys creates a ChestRoomKeysManager that
 * outlives scene changes, then a popup in the HUD with an icon template for its row.
 */
#include "content/meta/Keys.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/course/Prop.h"
#include "content/race/RaceEffects.h"
#include "content/screens/MenuCanvas.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Animator.h"
#include "framework/util/Layers.h"
#include "race/effects/QvPoolManager.h"
#include "race/keys/ChestRoomKeysManager.h"
#include "race/keys/KeyCollectable.h"

using namespace Widgets;
using MorvekPackages::Tech::ChestRoom::ChestRoomKeysManager;

namespace {

/// Only the body picks a key up, and how high that rides depends on the arms. So the trigger reaches from the ground
/// to above the longest of them.
constexpr Vec3 Reach{1.6f, 4.8f, 2};
/// Brings the key down to where a climber's head usually passes.
constexpr Vec3 Hover{0, -0.2f, 0};

// The ring, shaft, collar and two teeth are put together upright. The tilt of 20 degrees and the
// scale of 1.3 come last so that they apply to the whole key.
MeshBuilder KeyShape() {
    MeshBuilder key = Shapes::Torus(0.3f, 0.115f).Rotate({90, 0, 0}).Move({0, 0.45f, 0});
    key.Add(Shapes::Capsule(0.1f, 1.1f).Move({0, -0.3f, 0}));
    key.Add(Shapes::Cylinder(0.16f, 0.1f, 12, 0.03f).Move({0, 0.02f, 0}));
    for (const float y : {-0.42f, -0.68f})
        key.Add(Shapes::RoundedBox({0.38f, 0.16f, 0.15f}, 0.05f).Move({0.18f, y, 0}));
    return key.Paint(Theme::Gold).Rotate({0, 0, -20}).Scale(Vec3(1.3f));
}

// Sets only the look that the glitter, the halo and the pickup burst share. Callers choose the
// rate or burst, the speed and the looping.
Ref<ParticleSystem> AddSparkles(const Prop& parent) {
    const auto sparkles = parent.Child("Sparkles").Add<ParticleSystem>();
    sparkles->sprite = IconSprite("star_plain");
    sparkles->palette = {Theme::Gold, Color::White};
    sparkles->spread = 180;
    sparkles->spin = {60, 240};
    sparkles->lifetime = {0.6f, 0.9f};
    sparkles->size = {0.2f, 0.36f};
    sparkles->sizeOverLife = AnimationCurve::Linear({{0, 0}, {0.25f, 1}, {1, 0}});
    return sparkles;
}

// The idle clip ends in the pose it starts from, so the two-second loop has no jump. Collecting
// hides the glitter at once, then the key rises, spins twice, swells to 1.4 and shrinks to nothing
// by 0.6 s, when it is switched off.
void Animate(Animator& animator, Ref<Object> key, Ref<Object> glitter) {
    animator.AddState(KeyCollectable::IDLE_ANIMATION)
        .Loop()
        .Position(key, {{0, Vec3(0)}, {1, {0, 0.25f, 0}}, {2, Vec3(0)}})
        .Euler(key, {{0, {0, -15, 0}}, {1, {0, 55, 0}}, {2, {0, -15, 0}}});
    animator.AddState(KeyCollectable::COLLECT_TRIGGER)
        .Active(glitter, {{0, false}})
        .Position(key, {{0, Vec3(0)}, {0.6f, {1, 2.4f, 0}, Ease::OutCubic}})
        .Euler(key, {{0, Vec3(0)}, {0.6f, {0, 720, 0}, Ease::OutQuad}})
        .UniformScale(key, {{0, 1}, {0.2f, 1.4f}, {0.6f, 0, Ease::InBack}})
        .Active(key, {{0, true}, {0.6f, false}});
}

}  // namespace

CourseKey::CourseKey(const Kit& kit) {
    const Prop root = Prop::Template("Key").OnLayer(Layers::COIN).Trigger(Reach);
    const Prop hover = root.Child("Hover", Hover);
    // The clips overwrite the model's local position, so the hover offset has to live on a parent.
    // The trigger is on the root and is not moved by either.
    const Prop model = hover.Child("Model").Look(KeyShape(), Material::Lit(Color::White.Shaded(1.2f), 0.8f));

    const Ref<ParticleSystem> glitter = AddSparkles(hover);
    glitter->looping = true;
    glitter->rate = 9;
    glitter->radius = 1.1f;
    glitter->speed = {0.1f, 0.5f};

    // A child of the glitter, so it disappears together with it on collection.
    const Ref<ParticleSystem> halo = AddSparkles(Prop(glitter->Owner()).Child("Halo", {0.2f, 0.1f, 0.5f}));
    halo->sprite = IconSprite("glow");
    halo->palette = {Color::White};
    halo->looping = true;
    halo->rate = 4;
    halo->speed = {0};
    halo->size = {3.4f};

    const auto key = root.Add<KeyCollectable>();
    key->Collider = root->Get<Collider>();
    // Hangs from `hover` and not from the model, which shrinks and is switched off during the
    // collect clip and would take the burst with it. It does not play when enabled and has to be
    // started.
    key->Particle = AddSparkles(hover);
    key->Particle->playOnEnable = false;
    key->Particle->burst = 22;
    key->Particle->speed = {3, 7};
    key->Particle->drag = 3;
    key->Anim = root.Add<Animator>();
    Animate(*key->Anim, model, glitter->Owner());
    kit.Get<RaceEffects>().poolManager->keyCollectablePrefab = key;
}

void AddKeys(const Kit& kit, const MenuCanvas& menu) {
    const Ref<Object> manager = Object::Create("ChestRoomKeysManager");
    manager->KeepAcrossScenes();
    manager->Add<ChestRoomKeysManager>()->currentLevel = kit.Get<GameSettings>()._CurrentLevel;

    const auto root = Box(menu.hud, "Key popup").At({0.5f, 0.39f}, 0, 90);
    root.Root()->SetLocalScale(Vec3(0.8f));
    const auto pill = Shape(root, {440, 150}, Theme::Paper).Named("Keys");
    const auto rim = pill.Add<Ui::Outline>();
    rim->color = Theme::Gold;
    rim->distance = Vec2(9);
    const auto row = pill.Add<Ui::RowLayout>();
    row->spacing = 14;
    pill.Add<PopIn>();

    // The icon template sits under an inactive box, so it is not drawn itself. The popup gets it
    // along with the pill, whose row layout spaces the icons.
    const auto icon = Box(Box(root, "Templates").Inactive(), "Key", Vec2(110));
    Icon(icon, "key", 110);

    const auto popup = root.Add<KeyPopUp>();
    popup->m_KeyContainer = pill.Root();
    popup->m_KeyTemplate = icon.Add<KeyIcon>();
}
