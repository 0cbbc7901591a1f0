/*
 * Builds the switched-off templates of the race's effects and gathers them in one pool manager
 * template. Each effect starts from Pooled, which sets how many copies to make ahead, then takes
 * its particles from AddBurst and changes the settings that differ. The constructor fills the
 * manager's prefab fields and borrows the spline template from Arms. AddPoolManager puts an
 * instance of the finished template into the race.
 */
#include "content/race/RaceEffects.h"

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/race/Arms.h"
#include "content/ui/Widgets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "race/effects/QvPoolManager.h"
#include "race/effects/TextScoreInGame.h"

using namespace Quorvane::Tarnhollow;

namespace {

template <class T>
Ref<T> Pooled(std::string name, int count) {
    const Ref<T> pooled = Object::CreateTemplate(std::move(name))->Add<T>();
    pooled->prepoolTotal = count;
    // The template is switched off before its children are added, so that the bursts hung under it
    // do not play on the template itself.
    pooled->Owner().SetActive(false);
    return pooled;
}

/// Small solids that fly out and shrink away.
Ref<ParticleSystem> AddBurst(Object& parent, const MeshBuilder& shape, std::vector<Color> colors, int count) {
    // A child for each burst lets one effect carry several with different settings, as the death
    // effect does with its stars and smoke.
    const Ref<ParticleSystem> burst = parent.AddChild("Burst")->Add<ParticleSystem>();
    burst->mesh = shape.Build();
    burst->material = Material::Unlit(Color::White);
    burst->palette = std::move(colors);
    burst->burst = count;
    burst->spread = 180;
    burst->speed = {3, 7};
    burst->drag = 3;
    burst->size = {0.25f, 0.5f};
    burst->spin = {120, 400};
    burst->lifetime = {0.45f, 0.8f};
    // A multiple of the piece's size: one of 0.5 starts at 0.3, is full after a fifth of its life
    // and then shrinks to nothing, so that it does not vanish at full size.
    burst->sizeOverLife = AnimationCurve::Linear({{0, 0.6f}, {0.2f, 1}, {1, 0}});
    return burst;
}

MeshBuilder Star() { return Shapes::Extrude(Shapes::StarOutline(5, 0.5f, 0.24f), 0.15f); }

Ref<TimedFXPoolObject> DeathEffect() {
    const auto effect = Pooled<TimedFXPoolObject>("Death effect", 2);
    AddBurst(effect->Owner(), Star(), {Theme::Gold, Theme::Red}, 12);
    const auto smoke = AddBurst(effect->Owner(), Shapes::Sphere(0.5f, 10), {Color::White, Theme::Hollow}, 12);
    smoke->speed = {1.5f, 3.5f};
    smoke->size = {0.5f, 1};
    return effect;
}

Ref<TimedFXPoolObject> BoostEffect() {
    const auto effect = Pooled<TimedFXPoolObject>("Boost effect", 2);
    const auto wake = AddBurst(effect->Owner(), Star(), {Theme::Gold, Theme::Orange, Color::White}, 8);
    // Turns the burst's +z to -x, against a run along +x, so that the narrow cone set below trails
    // behind the climber.
    wake->Owner().SetLocalEuler({0, -90, 0});
    wake->looping = true;
    wake->rate = 40;
    wake->spread = 22;
    wake->radius = 0.35f;
    return effect;
}

/// Its sizes are a course's own, since it takes the scale of the button that it leaps from.
Ref<TimedFXPoolObject> CoinEffect() {
    const auto effect = Pooled<CoinCollectedPoolObject>("Coin effect", 3);
    MeshBuilder coin = Shapes::Cylinder(1.1f, 0.3f, 18, 0.08f).Rotate({90, 0, 0}).Paint(Theme::Gold);
    // The star's depth becomes 0.15 * 2.8 = 0.42, more than the coin's 0.3, so that it stands out
    // of the metal instead of lying buried in it.
    coin.Add(Star().Scale({1.4f, 1.4f, 2.8f}).Paint(Color::Hex(0xfff2a8)));
    MeshRenderer::AddTo(effect->Owner(), coin.Build("Leaping coin"), Material::Lit(Color::White, 0.7f));

    const auto sparks = AddBurst(effect->Owner(), Star(), {Theme::Gold, Color::White}, 8);
    sparks->speed = {6, 12};
    sparks->size = {0.6f, 1};
    return effect;
}

Ref<ITextScoreInGame> FloatingText() {
    const auto floating = Pooled<ITextScoreInGame>("Floating text", 8);
    floating->text = floating->Owner().Add<Ui::WorldText>();
    Widgets::ApplyStyle(*floating->text, Theme::Hud.Sized(1.3f).Colored(Theme::Gold));
    // Its sparks take its scale, so they wait until it has swollen.
    const auto sparks = AddBurst(floating->Owner(), Star(), {Theme::Gold, Color::White}, 6);
    sparks->startDelay = 0.1f;
    sparks->speed = {5, 9};
    sparks->size = {0.55f, 0.9f};
    sparks->lifetime = {0.3f, 0.5f};
    floating->colorScore = Theme::Gold;
    floating->colorPerfectText = Color::White;
    return floating;
}

// This template is registered under an asset path and has no field in the pool manager, so whoever
// asks for it must use exactly this path.
void RegisterFlyingCoin() {
    const Ref<Ui::Image> coin = Object::CreateTemplate("coin")->Add<Ui::Image>();
    coin->sprite = Widgets::IconSprite("coin");
    coin->Frame().SetSize(Vec2(80));
    Assets::Register("CoinEff/coin", coin->Owner());
}

}  // namespace

RaceEffects::RaceEffects(const Kit& kit) : poolManager(Object::CreateTemplate("QvPoolManager")->Add<QvPoolManager>()) {
    poolManager->textScoreInGamePrefab = FloatingText();
    poolManager->deathFXPrefab = DeathEffect();
    poolManager->boostFXPrefab = BoostEffect();
    poolManager->CoinCollectedFXPrefab = CoinEffect();
    poolManager->meshBenderPrefab = SplineFactory::AddMeshBender(Object::CreateTemplate("Tile"));
    poolManager->SplineColliderContainer = SplineFactory::AddMeshCollider(Object::CreateTemplate("Tile collider"));
    poolManager->splinePrefab = kit.Get<Arms>().splinePrefab;
    RegisterFlyingCoin();

    // It sits on the manager's own object, so that the one Instantiate in AddPoolManager brings it
    // into the scene too.
    const auto handler = poolManager->Owner().Add<QvPoolManagerEventHandler>();
    handler->iQvPoolManager = poolManager;
    Listen(handler, kit.channels.sceneWillReload, &QvPoolManagerEventHandler::MainSceneWillBeReloaded);
}

void AddPoolManager(const Kit& kit) { Instantiate(kit.Get<RaceEffects>().poolManager); }
