/*
 * Adds the optional extras of a race: coins and dots on the drawing card, wheels and a rotor for
 * the player, and the buttons that offer videos. Each function builds its objects, hands them to a
 * gameplay component, and connects that component to the kit's channels, through which it is
 * driven afterwards. The wheels and their offer never refer to each other: they meet in the
 * `startRVTaken` value and the channel of the same name. AddCardExtras needs a finished drawing
 * rig, since it reads the rig's plane and ink line.
 */
#include "content/race/Perks.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Prop.h"
#include "content/screens/MenuCanvas.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/storage/Table.h"
#include "framework/util/Layers.h"
#include "race/arms/SkinGameplay.h"
#include "race/drawing/DrawingExtras.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/racer/PlayerBase.h"
#include "services/ads/RewardedVideoButtons.h"

using namespace Quorvane::Tarnhollow;

namespace {

constexpr int CoinsOnCard = 5;
constexpr float CardCoinSize = 0.62f;
constexpr float WheelRadius = 0.52f;

struct CardLook {
    // One unit across. A corner radius of 0.49, just under half the side, turns the square into a
    // near circle.
    Ref<Object> dot = Prop::Template("Dot").Look(Shapes::Extrude(Shapes::RoundedOutline(Vec2(1), 0.49f), 0.001f),
                                                 Material::Unlit(Theme::SoftInk));

    explicit CardLook(const Kit&) {}
};

Ref<DrawingCoin> AddCardCoin(const Prop& parent) {
    const Prop root = parent.Child("Coin");
    const auto coin = root.Add<DrawingCoin>();
    // The picture and the sparks are siblings, so either can be switched off without the other.
    const Prop visual = root.Child("Visual");
    coin->Visual = visual;
    const Ref<Sprite> sprite = Sprite::Load("Sprites/coin");
    // Cancels the picture's own resolution, so that the coin is 0.62 units wide whatever the
    // file's size. A sprite 128 pixels wide at 100 pixels per unit would be 1.28 units wide, and
    // be scaled by 0.484.
    const Prop face = visual.Child("Face").Scale(Vec3(CardCoinSize * sprite->pixelsPerUnit / sprite->Size().x));
    face.Add<SpriteRenderer>()->sprite = sprite;

    const auto sparks = root.Child("Sparks", {0, 0, -1}).Add<ParticleSystem>();
    sparks->sprite = Sprite::Load("Sprites/star");
    sparks->burst = 9;
    sparks->spread = 180;
    sparks->speed = {1.5f, 3.5f};
    sparks->drag = 3;
    sparks->size = {0.22f, 0.36f};
    sparks->lifetime = {0.35f, 0.6f};
    sparks->sizeOverLife = AnimationCurve::Linear({{0.5f, 1}, {1, 0}});
    // The drawing time scale must not slow the burst, as coins are collected while a stroke is
    // being drawn.
    sparks->unscaledTime = true;
    coin->FX = sparks->Owner();
    return coin;
}

// Makes a new value at each call, so the `armSpeed` of the wheels and that of the rotor stay
// independent.
Ref<GlobalFloat> Tuned(float value) { return Assets::Make<GlobalFloat>(value); }

/// Its axle runs along z.
MeshBuilder Wheel() {
    // The ring's 0.36 and the tube's 0.16 add up to WheelRadius. Stretching y, still the axle
    // here, widens the tyre without making it taller.
    MeshBuilder wheel = Shapes::Torus(WheelRadius - 0.16f, 0.16f, 14, 6).Scale({1, 1.35f, 1}).Paint(Theme::Ink);
    wheel.Add(Shapes::Cylinder(WheelRadius - 0.22f, 0.4f, 12).Paint(Theme::Gold)).Rotate({90, 0, 0});
    // The star is already extruded along z, so it joins after the tyre and hub have been turned.
    return wheel.Add(Shapes::Extrude(Shapes::StarOutline(5, 0.27f, 0.12f), 0.46f).Paint(Theme::Red));
}

Ref<ParticleSystem> AddSpray(const Prop& wheel, std::string name, Color color, ParticleSystem::Range size) {
    const auto spray = wheel.Child(std::move(name)).Add<ParticleSystem>();
    spray->looping = true;
    spray->startColor = color;
    spray->size = size;
    spray->spread = 40;
    spray->speed = {3, 9};
    spray->lifetime = {0.3f, 0.55f};
    spray->sizeOverLife = AnimationCurve::Linear({{0, 0.6f}, {0.3f, 1}, {1, 0}});
    return spray;
}

// Makes the foot's template. Only the child with the mesh spins, at two and a half turns a second;
// the collider on the root and the sprays beside the wheel don't turn with it.
Ref<Object> BuildWheeledFoot(Ref<Mesh> wheel, Ref<Material> paint) {
    const Prop root = Prop::Template("Wheeled foot").OnLayer(Layers::Spline);
    root.Child("Wheel").Look(wheel, paint).Add<Widgets::Spin>()->degreesPerSecond = -900;
    // No thicker than the arm, so that wheels fit wherever the same stroke would without them.
    const auto tip = root.Add<SphereCollider>();
    tip->SetRadius(0.15f);
    // Off in the template, so a fresh copy touches nothing until its collider is switched on.
    tip->SetEnabled(false);
    tip->material = Assets::Make<PhysicsMaterial>();
    tip->material->friction = 1;

    const auto foot = root.Add<RobotFoot>();
    foot->m_DirtSpeedFX = AddSpray(root, "Dirt", Theme::Orange, {0.2f, 0.35f});
    foot->m_DirtSpeedFX->gravityModifier = 0.5f;
    foot->m_SmokeFX = AddSpray(root, "Smoke", Color::White.WithAlpha(0.85f), {0.7f, 1.3f});
    foot->m_SmokeFX->drag = 4;
    foot->m_EmitterDirt = 9;
    foot->m_EmitterSmoke = 5;
    return root;
}

void AddWheels(const Kit& kit, const Table& tuning, const Prop& player) {
    const Ref<Mesh> wheel = Wheel().Build("Wheel");
    const Ref<Material> paint = Material::Lit(Color::White, 0.4f);
    const Prop orbit = player.Child("Circling wheels", {0, 0.5f, 0});
    // At this scale a wheel's radius is 0.83, so its inner edge stays 1.57 from the middle,
    // outside the doll's torso and helmet brim.
    for (const float x : {-2.4f, 2.4f}) orbit.Child("Wheel", {x, 0, 0}).Scale(Vec3(1.6f)).Look(wheel, paint);

    const auto selector = player.Add<PlayerPhysicSelector>();
    // The very value that the start button's offer holds, so both sides see the same state.
    selector->StartRVTaken = kit.values.startRVTaken;
    selector->RVTakenShoes = BuildWheeledFoot(wheel, paint);
    selector->AnimationOnRVTaken = orbit;
    selector->m_LegRotationSpeed = Tuned(tuning.Float("armSpeed"));
    selector->m_MinForwardDirection = Tuned(tuning.Float("leastForwardThrust"));
    selector->m_SteepGroundSpeed = Tuned(tuning.Float("acceleration"));

    const SharedChannels& channels = kit.channels;
    Listen(selector, channels.skinUpdated, &PlayerPhysicSelector::OnSkinUpdated);
    Listen(selector, channels.startRVTaken, &PlayerPhysicSelector::OnRVTaken);
    Listen(selector, channels.gameHasStarted, &PlayerPhysicSelector::OnGameStarted);
    ListenTick(selector, channels.frameTick, &PlayerPhysicSelector::DoUpdate);
    Listen(selector, channels.handsCreated, &PlayerPhysicSelector::OnHandsCreated);
    Listen(selector, channels.leftArmPartsDestroyed, &PlayerPhysicSelector::OnLeftFootDestroyed);
    Listen(selector, channels.rightArmPartsDestroyed, &PlayerPhysicSelector::OnRightFootDestroyed);
}

/// It unfolds from the top of the head, whatever the skin.
void AddRotor(const Kit& kit, const Table& tuning, const Prop& player) {
    // The foot of the shaft is at the origin, so that growing from scale 0 makes the rotor rise
    // out of the head instead of swelling around its middle.
    MeshBuilder shape = Shapes::Cylinder(0.1f, 1, 8).Move({0, 0.5f, 0});
    shape.Add(Shapes::Sphere(0.25f, 8).Paint(Theme::Gold).Move(Math::Up));
    for (const auto& [degrees, color] : {std::pair(0.f, Theme::Red), std::pair(90.f, Theme::Blue)}) {
        shape.Add(Shapes::RoundedBox({4.6f, 0.1f, 0.6f}, 0.05f, 1).Paint(color).Rotate({0, degrees, 0}).Move(Math::Up));
    }
    // The doll's helmet reaches up to about 2.3, so the foot of the mast is hidden inside it.
    const Prop mast = player.Child("Rotor", {0, 2, 0});
    const Ref<Object> blades = mast.Child("Blades").Scale(Vec3(0)).Look(shape, Material::Lit(Color::White, 0.4f));

    const auto animator = mast.Add<Animator>();
    animator->AddState("Stowed");
    animator->AddState("Unfold").UniformScale(blades, {{0, 0}, {0.15f, 1, Ease::OutBack}});
    // A full turn ends in the pose it began with, and the linear pace keeps the loop's seam from
    // showing.
    animator->AddState("Whirl").Loop().Euler(blades, {{0, Vec3(0)}, {0.3f, {0, 360, 0}, Ease::Linear}});
    animator->AddState("Fold").UniformScale(blades, {{0, 1}, {0.15f, 0}});
    // The states form a ring: Stowed, Unfold, Whirl, Fold. The flag's fall is looked at only in
    // Whirl, so an effect that ends during Unfold still passes through Whirl before the blades
    // fold.
    animator->AddTransition({.from = "Stowed", .to = "Unfold", .flag = "IsEffectActive"});
    animator->AddTransition({.from = "Unfold", .to = "Whirl"});
    animator->AddTransition({.from = "Whirl", .to = "Fold", .flag = "IsEffectActive", .flagValue = false});
    animator->AddTransition({.from = "Fold", .to = "Stowed"});

    const auto rotor = mast.Add<Helicopter>();
    // The two pairs run in opposite orders: `sinkFactor` lists the maximum first, `glideSeconds`
    // the minimum.
    const Vec2 sink = tuning.Get<Vec2>("sinkFactor"), seconds = tuning.Get<Vec2>("glideSeconds");
    rotor->m_DownWardSpeedMax = Tuned(sink.x);
    rotor->m_DownWardSpeedMin = Tuned(sink.y);
    rotor->m_FlyMinDuration = Tuned(seconds.x);
    rotor->m_FlyMaxDuration = Tuned(seconds.y);
    rotor->m_ForWardSpeedMax = Tuned(tuning.Float("forwardFactor"));
    rotor->m_LegRotationSpeed = Tuned(tuning.Float("armSpeed"));
    // Only while the racer takes pushes, and so not in the jump beyond the line.
    ListenTick(rotor, kit.channels.runningFrame, &Helicopter::DoUpdate);
}

/// A round button with a word under it, and the video's badge on its shoulder.
Widgets::Piece<Widgets::ButtonParts> AddOffer(Widgets::Parent parent, std::string_view icon, const std::string& word,
                                              float size) {
    using namespace Widgets;
    const auto button = IconButton(parent, icon, Theme::Video, size).Named(word);
    Label(button, word, Theme::Hud.Sized(38)).At(0, -size / 2 - 6);
    // Scales with the button: at size 150 the badge's middle is 57 out along both axes, 81 from
    // the centre, and so just beyond the rim at 75.
    const auto badge = Shape(button, Vec2(64), Theme::Ink).At(size * 0.38f, size * 0.38f);
    Icon(badge, "video", 42);
    return button;
}

void AddStartOffer(const Kit& kit, Ref<Object> canvas) {
    using namespace Widgets;
    // It stays beside the start button, which the tabbed upgrade panel lifts.
    const float lift = kit.flags.Named("NEW_UI_UPGRADE")->value ? 0.2f : 0;
    // The anchor is a fraction of the canvas and the offsets are added to it: with the flag set,
    // the slot moves up by a fifth of the canvas's height.
    const auto slot = Box(canvas, "Start video").At({1, lift}, -122, 312);
    const auto button = AddOffer(slot, "tyre", "WHEELS", 150).Inactive();
    button.Add<PopIn>();

    // The offer sits on the slot, which stays active, and not on the button, which starts hidden
    // and is handed over as Root.
    const auto offer = slot.Add<StartRVButton>();
    offer->GameHasStarted = kit.values.gameHasStarted;
    offer->StartRVTaken = kit.values.startRVTaken;
    offer->FS_INTERSTITIAL_SHOWN_COUNT = kit.values.interstitialCount;
    offer->Root = button.Root();
    offer->OnStartRVTaken = kit.channels.startRVTaken;
    offer->CurrentLevel = kit.Get<GameSettings>()._CurrentLevel;
    button->onClick.Bind(offer, &StartRVButton::OnRvClicked);
    Listen(offer, kit.channels.managerStarted, &StartRVButton::OnGameManagerStarted);
    Listen(offer, kit.channels.abTestInitialized, &StartRVButton::OnABTesstInitialized);
    Listen(offer, kit.channels.gameHasStarted, &StartRVButton::Hide);
}

void AddSkipOffer(const Kit& kit, Ref<Object> canvas) {
    using namespace Widgets;
    const auto slot = Box(canvas, "Skip video").At(Anchor::TopRight, -100, -420);
    const auto offer = slot.Add<SkipLevelRVButton>();
    // On the slot and not on the button, so that it covers the button, its word and the badge
    // together.
    offer->canvasGroup = slot.Add<Ui::Group>();
    AddOffer(slot, "next", "SKIP", 120)->onClick.Bind(offer, &SkipLevelRVButton::DoSkip);
    Listen(offer, kit.channels.levelCompleted, &SkipLevelRVButton::Hide);
}

}  // namespace

void AddCardExtras(const Kit& kit, QvLineDrawingExtrusion& drawing) {
    // In front of the card but beside the plane in the hierarchy, not under it: the plane's turn
    // and uneven scale would distort coins and dots. The origin is still the card's middle, from
    // which the heights below are measured.
    const Vec3 overCard = drawing.drawingPlane->LocalPosition() - Math::Forward * 0.3f;
    const Prop card = Prop(drawing.Owner().AddChild("Card extras", overCard)).OnLayer(Layers::DrawingPlane);
    const SharedChannels& channels = kit.channels;

    const auto coins = card.Add<DrawingCoinsHandler>();
    coins->Drawing = drawing.lineRenderer;
    // Coins left over from the start stay on the card all race long. Along its lower edge they keep clear of a door's
    // hint, which reaches 0.75 units from the middle, and they stay whole on the card, which reaches 1.75.
    coins->minY = -1.3f;
    // With a square sprite 0.62 across, a coin centred at -1.3 reaches down to -1.61, and one
    // centred here reaches up to -0.84.
    coins->maxY = -1.15f;
    for (int i = 0; i < CoinsOnCard; ++i) coins->Coins.push_back(AddCardCoin(card));
    Listen(coins, channels.clickedStartButton, &DrawingCoinsHandler::OnStartClicked);
    Listen(coins, channels.startDrawing, &DrawingCoinsHandler::OnDrawingStart);
    Listen(coins, channels.stopDrawing, &DrawingCoinsHandler::OnDrawingEnded);
    Listen(coins, channels.raceStarted, &DrawingCoinsHandler::OnCountdownEnded);
    Listen(coins, channels.enteringFinishLine, &DrawingCoinsHandler::OnPlayerReachedFinishLine);

    const auto dots = card.Add<PointListDrawing>();
    dots->dotTemplate = kit.Get<CardLook>().dot;
    // Set on the template so that its copies carry it; the drawing camera would not show them on
    // another layer.
    dots->dotTemplate->SetLayer(Layers::DrawingPlane);
    dots->Size = 0.12f;
    dots->DotsParent = card.Child("Dots");
    dots->PoolParent = card.Child("Spare dots");
    // Dots parked under an inactive parent are hidden without being switched off one by one.
    dots->PoolParent->SetActive(false);
    Listen(dots, channels.startDrawing, &PointListDrawing::OnDrawStart);
    Listen(dots, channels.drawingPointWithoutInk, &PointListDrawing::Draw);
    Listen(dots, channels.stopDrawing, &PointListDrawing::OnDrawEnded);
}

// Expects the tuning table to hold a `wheels` and a `rotor` section, each with its own numbers.
void AddWheelsAndRotor(const Kit& kit, const Table& tuning, Ref<Object> player) {
    AddWheels(kit, tuning["wheels"], player);
    AddRotor(kit, tuning["rotor"], player);
}

// The menu's camera must already be in `uiCamera`, because it is used at once to set up the
// canvas.
void AddVideoButtons(const Kit& kit) {
    // Among the menu's own layers, so that its screens and popups cover them.
    const Ref<Object> menuCamera = kit.values.uiCamera->value;
    const auto canvas =
        Widgets::Canvas(Object::Create("Video buttons"), MenuOrder::Home - 1, menuCamera->Get<Camera>());
    AddStartOffer(kit, canvas.Root());
    AddSkipOffer(kit, canvas.Root());
    // Comes after both offers, so that their pieces are there to receive the layer.
    canvas.Root()->SetLayerRecursively(Layers::UI);
}
