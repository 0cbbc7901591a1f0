// The chest and the podium, and what all the endings share.

#include "content/course/endings/Endings.h"

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Ribbon.h"
#include "content/screens/MenuCanvas.h"
#include "content/ui/Theme.h"
#include "course/endings/EndGameChest.h"
#include "course/endings/EndGamePodium.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Text.h"
#include "framework/util/Layers.h"
#include "interface/results/LevelEndPanels.h"
#include "interface/results/UIPAnelSuccessABTestHelper.h"
#include "interface/rewards/UICollectRewardContainer.h"

namespace Endings {

namespace {

constexpr float Unleapable = 40;
constexpr float PrizeX = RunOff - 2.5f;  ///< where the chest or the podium stands
constexpr Vec3 ChestSize{2.3f, 1.1f, 1.5f};
constexpr Color Oak = Color::Hex(0xb9692f), DeepGold = Color::Hex(0xf0a010), Silver = Color::Hex(0xd5dcec);

MeshBuilder Coin() {
    // The inner disc is thicker by 0.03, so that its faces show above the darker rim.
    return Shapes::Cylinder(0.5f, 0.14f, 10).Paint(DeepGold).Add(Shapes::Cylinder(0.38f, 0.17f, 10).Paint(Theme::Gold));
}

Ref<ParticleSystem> AddFountain(const Prop& parent, std::string name, Vec3 position) {
    const Prop fountain = parent.Child(std::move(name), position).Turn({-90, 0, 0});
    // It stays off until an animation or the ending's script switches it on.
    fountain->SetActive(false);
    const auto particles = fountain.Add<ParticleSystem>();
    particles->spin = {180, 540};
    // Shrinks over the last fifth of its life, so that nothing blinks out at full size.
    particles->sizeOverLife = AnimationCurve::Linear({{0.8f, 1}, {1, 0}});
    return particles;
}

/// An unseen wall that only the racer's body meets, `standOff` short of the prize so that the arms stay clear of it.
Ref<Collider> AddStop(const Prop& ending, float standOff) {
    // The box is 2 long, so the added 1 puts its near face exactly `standOff` before the prize.
    // Half the height as the centre stands it on the ground.
    ending.Solid({2, Unleapable, Ribbon::Width}, {PrizeX - standOff + 1, Unleapable / 2, 0});
    // The ending already has its entrance trigger, so the stop is the last of its colliders, not
    // the first. Keep this right after `Solid`.
    return ending->GetAll<Collider>().back();
}

/// The round dais under a prize.
void AddDais(const Prop& ending, const CourseMaterials& materials) {
    MeshBuilder dais = Shapes::Cylinder(2.7f, 1.1f, 28, 0.1f).Paint(Theme::Gold).Move({0, -0.52f, 0});
    dais.Add(Shapes::Cylinder(2.4f, 0.1f, 28).Paint(Theme::Purple));
    ending.Child("Dais", {PrizeX + 0.2f, 0, 0}).Look(dais, materials.painted);
}

/// Its front faces -z.
MeshBuilder ChestBox() {
    const Vec3 middle(0, ChestSize.y / 2, 0);
    MeshBuilder box = Shapes::RoundedBox(ChestSize, 0.1f).Paint(Oak).Move(middle);
    box.Add(Shapes::RoundedBox({ChestSize.x + 0.12f, 0.2f, ChestSize.z + 0.12f}, 0.06f, 1)
                .Paint(Theme::Gold)
                .Move({0, ChestSize.y - 0.1f, 0}));
    // The box isn't hollow: this dark sheet at the rim passes for the inside once the lid is up.
    box.Add(Shapes::Box({ChestSize.x - 0.25f, 0.02f, ChestSize.z - 0.25f}).Paint(Oak.Shaded(0.4f)).Move(middle * 2.f));
    for (const float x : {-0.75f, 0.75f}) {
        box.Add(Shapes::RoundedBox({0.28f, ChestSize.y - 0.05f, ChestSize.z + 0.1f}, 0.04f, 1)
                    .Paint(Theme::Gold)
                    .Move(middle + Vec3(x, -0.03f, 0)));
    }
    const Vec3 lock(0, ChestSize.y - 0.28f, -ChestSize.z / 2 - 0.06f);
    box.Add(Shapes::RoundedBox({0.5f, 0.58f, 0.14f}, 0.06f, 1).Paint(Theme::Gold).Move(lock));
    return box.Add(Shapes::Capsule(0.06f, 0.26f, 8).Paint(Theme::Ink).Move(lock - Math::Forward * 0.04f));
}

/// The hinge is at the origin.
MeshBuilder ChestLid() {
    // Half an ellipse of 11 points, flattened to 0.85 of its radius and extruded; the turn then
    // lays its length along x, across the chest.
    const auto vault = [](float radius, float length) {
        std::vector<Vec2> outline;
        for (int i = 0; i <= 10; ++i) {
            const float angle = Math::Pi * static_cast<float>(i) / 10;
            outline.emplace_back(radius * std::cos(angle), 0.85f * radius * std::sin(angle));
        }
        return Shapes::Extrude(outline, length, 0.03f).Rotate({0, 90, 0});
    };
    MeshBuilder lid = vault(ChestSize.z / 2, ChestSize.x).Paint(Oak.Shaded(1.1f));
    for (const float x : {-0.75f, 0.75f}) {
        lid.Add(vault(ChestSize.z / 2 + 0.06f, 0.28f).Paint(Theme::Gold).Move({x, -0.01f, 0}));
    }
    // Moves the back edge onto the origin, so that turning the lid swings it open about that edge.
    return lid.Move({0, 0, -ChestSize.z / 2});
}

MeshBuilder Hoard() {
    const Vec3 heap(1, 0.5f, 0.6f);
    MeshBuilder hoard = Shapes::Sphere(1, 12).Scale(heap).Paint(Theme::Gold);
    // A fixed seed gives the same heap each time.
    RandomSource random(3);
    for (int i = 0; i < 22; ++i) {
        Vec3 way = random.OnUnitSphere();
        // Folds the lower half of the sphere onto the upper, so that no coin goes to waste under
        // the heap.
        way.y = std::abs(way.y);
        hoard.Add(Coin().Scale(Vec3(0.45f)).Rotate(random.InsideUnitSphere() * 55.f).Move(way * heap * 0.95f));
    }
    return hoard;
}

void AnimateChest(Animator& animator, Ref<Object> chest, Ref<Object> lid, Ref<Object> gold, Ref<Object> spray) {
    animator.AddState("Appear").UniformScale(chest, {{0, 0}, {0.55f, 1, Ease::OutBack}});
    animator.AddState("Rattle").Loop().Euler(
        lid, {{0, Vec3(0)}, {0.09f, {10, 0, 0}}, {0.18f, Vec3(0)}, {0.27f, {6, 0, 0}}, {0.36f, Vec3(0)}});
    // The chest squashes by 0.1 and stretches by 0.25 as the lid flies to 108 degrees and the gold
    // swells; the spray starts at 0.08, with the lid already moving.
    animator.AddState("Open")
        .Scale(chest, {{0, Vec3(1)}, {0.1f, {1.15f, 0.78f, 1.15f}}, {0.25f, {0.92f, 1.2f, 0.92f}}, {0.45f, Vec3(1)}})
        .Euler(lid, {{0.03f, Vec3(0)}, {0.28f, {108, 0, 0}, Ease::OutBack}})
        .UniformScale(gold, {{0.05f, 0}, {0.28f, 1, Ease::OutBack}})
        .Active(spray, {{0, false}, {0.08f, true}});
    // It names no state to come from, so that the chest can open whether it is still appearing or
    // rattling already. The next one names no trigger, as the rattle needs none to follow.
    animator.AddTransition({.to = "Open", .trigger = EndGameChest::OPEN_TRIGGER});
    animator.AddTransition({.from = "Appear", .to = "Rattle"});
}

MeshBuilder Cup() {
    // The outline climbs the outside to the rim at 1.25 and then drops inside to 0.85 on the axis,
    // which hollows the bowl.
    MeshBuilder cup = Shapes::Lathe({{0, 0.2f},
                                     {0.26f, 0.2f},
                                     {0.08f, 0.35f},
                                     {0.08f, 0.55f},
                                     {0.36f, 0.72f},
                                     {0.48f, 1.25f},
                                     {0.41f, 1.25f},
                                     {0, 0.85f}});
    for (const float x : {-0.47f, 0.47f})
        cup.Add(Shapes::Torus(0.2f, 0.05f, 12, 6).Rotate({90, 0, 0}).Move({x, 0.98f, 0}));
    // Painted before the base is added, so that the base keeps its oak.
    return cup.Paint(Theme::Gold)
        .Add(Shapes::RoundedBox({0.65f, 0.22f, 0.65f}, 0.05f, 1).Paint(Oak).Move({0, 0.11f, 0}));
}

Ref<Ui::WorldText> AddLettering(const Prop& parent, Vec3 position, std::string words, float size) {
    // The object takes a copy of the words as its name; only the next line may move them away.
    const auto text = parent.Child(words, position).Add<Ui::WorldText>();
    text->text = std::move(words);
    text->fontSize = size;
    text->outlineWidth = size / 11;
    text->outlineColor = Theme::Ink;
    return text;
}

/// Returns the top of the highest.
Vec3 AddSteps(const Prop& podium, const CourseMaterials& materials) {
    constexpr float Side = 1.35f;
    const struct {
        float x, height;
        Color color;
    } steps[] = {{0, 1.5f, Theme::Gold}, {-Side, 1.05f, Silver}, {Side, 0.75f, Color::Hex(0xe0925a)}};
    // The order of the steps is the order of the places: the numbers are counted off from it, and
    // the return value takes the first for the highest.
    int place = 0;
    for (const auto& step : steps) {
        const Prop block = podium.Child("Step", {step.x, step.height / 2, 0});
        block.Look(Shapes::RoundedBox({Side, step.height, Side}, 0.1f).Paint(step.color), materials.painted);
        AddLettering(block, {0, 0, -Side / 2 - 0.02f}, std::to_string(++place), 0.7f);
    }
    return Math::Up * steps[0].height;
}

}  // namespace

void HoldSuccessPanel(const MenuCanvas& menu) {
    const auto helper = menu.success->Owner().Add<UIPAnelSuccessABTestHelper>();
    helper->UIPanelSuccess = menu.success;
    // Both fields get the one container, so the choice between them makes no difference.
    helper->DefaultContainer = helper->ABTestContainer = menu.success->uiCollectRewardContainer;
}

Prop AddEntrance(const Prop& line, std::string name) {
    // The layer comes first, since children made later copy it from this root.
    const Prop root = line.Child(std::move(name)).OnLayer(Layers::FinishingLine);
    root->SetActive(false);
    // Spans x from 0 to 3 past the line and y from 0 to 40.
    return root.Trigger({3, Unleapable, 2}, {1.5f, Unleapable / 2, 0});
}

Ref<ParticleSystem> AddConfetti(const Prop& parent, Vec3 position) {
    const Ref<ParticleSystem> paper = AddFountain(parent, "Confetti", position);
    paper->palette = {Theme::Gold, Theme::Red, Theme::Green, Theme::Blue, Theme::Purple, Color::White};
    paper->flutters = paper->looping = true;
    paper->burst = 30;
    paper->rate = 12;
    paper->duration = 1.4f;
    paper->spread = 28;
    paper->speed = {8, 17};
    // Heavy drag and light gravity: the paper shoots up and then drifts down.
    paper->drag = 1.8f;
    paper->gravityModifier = 0.22f;
    paper->size = {0.22f, 0.36f};
    paper->lifetime = {1.8f, 2.8f};
    return paper;
}

Ref<ParticleSystem> AddCoinBurst(const Prop& parent, Vec3 position, int count) {
    const Ref<ParticleSystem> coins = AddFountain(parent, "Coins", position);
    coins->mesh = Coin().BuildShared("Loose coin");
    coins->burst = count;
    coins->spread = 32;
    coins->radius = 0.5f;
    coins->speed = {6, 11};
    coins->gravityModifier = 0.8f;
    coins->size = {0.4f, 0.55f};
    coins->lifetime = {0.9f, 1.2f};
    return coins;
}

Ref<Object> AddChest(const Kit& kit, const Prop& line) {
    const CourseMaterials& materials = kit.Get<CourseKit>().materials;
    const Prop root = AddEntrance(line, "Chest ending");
    const auto ending = root.Add<EndGameChest>();
    ending->ChestCollider = AddStop(root, 2.6f);
    // Far enough along the run-off that the winner rolling in stays in view beside the chest.
    ending->MainCamPos = root.Child("Camera place", {PrizeX - 13, 5, -6});
    ending->onWinAnimationDone = kit.channels.onWinAnimationDone;
    ListenTick(ending, kit.channels.frameTick, &EndGameChest::ONUpdate);
    Listen(ending, kit.channels.enteringFinishLine, &EndGameChest::OnPlayerReachEndLine);
    AddDais(root, materials);

    // The size and turn sit on the place, because `Appear` and `Open` overwrite the scale of the
    // chest itself. The spray hangs here too, so the squashing doesn't bend it.
    const Prop place = root.Child("Place", {PrizeX, 0.05f, 0}).Turn({0, 65, 0}).Scale(Vec3(1.15f));
    const Prop chest = place.Child("Chest").Look(ChestBox(), materials.painted);
    // The top back edge, where the lid's own origin is.
    const Prop lid = chest.Child("Lid", {0, ChestSize.y, ChestSize.z / 2}).Look(ChestLid(), materials.painted);
    ending->Chest = chest;
    ending->GoldPile = chest.Child("Gold", {0, ChestSize.y, 0}).Look(Hoard(), materials.painted);
    ending->Anim = place.Add<Animator>();
    AnimateChest(*ending->Anim, chest, lid, ending->GoldPile, AddCoinBurst(place, {0, ChestSize.y, 0}, 24)->Owner());

    // A second fountain, apart from the spray in `Open`: a burst of 30 and then 22 a second for 4
    // seconds, about 118 coins, for the script to start.
    const Ref<ParticleSystem> coins = AddCoinBurst(place, {0, ChestSize.y, 0}, 30);
    coins->rate = 22;
    coins->duration = 4;
    ending->Particles = coins->Owner();
    return root;
}

Ref<Object> AddPodium(const Kit& kit, const Prop& line) {
    constexpr float BodyRadius = 0.34f;
    const CourseMaterials& materials = kit.Get<CourseKit>().materials;
    const Prop root = AddEntrance(line, "Podium ending");
    const auto ending = root.Add<EndGamePodium>();
    AddStop(root, 2.6f);
    ending->onWinAnimationDone = kit.channels.onWinAnimationDone;
    Listen(ending, kit.channels.enteringFinishLine, &EndGamePodium::OnPlayerReachEndLine);
    AddDais(root, materials);

    const Prop podium = root.Child("Podium", {PrizeX, 0.05f, 0}).Turn({0, 35, 0});
    const Vec3 top = AddSteps(podium, materials);
    // Raised by the body's radius, to 1.84 above the podium's foot, so that the winner rests on
    // the step and isn't half sunk in it.
    ending->FinalPos = podium.Child("Winner's place", top + Math::Up * BodyRadius);
    // The dance is watched through a very wide lens, from half as far again.
    ending->MainCamPos = root.Child("Camera place", {PrizeX - 4.5f, 3.2f, -6});

    const Prop trophy = podium.Child("Trophy", top);
    const Prop cup = trophy.Child("Cup").Look(Cup(), materials.painted);
    ending->Trophy = trophy.Add<Animator>();
    ending->Trophy->AddState("Idle").Loop().UniformScale(Ref<Object>(cup), {{0, 1}, {0.5f, 1.08f}, {1, 1}});
    // Named by the script's own constant, so that the two can't drift apart. A full turn at an
    // even pace loops without a seam.
    ending->Trophy->AddState(EndGamePodium::TROPHY_TRIGGER)
        .Loop()
        .Euler(Ref<Object>(cup), {{0, Vec3(0)}, {1.6f, {0, 360, 0}, Ease::Linear}});

    // The trophy and the lettering take up the same space over the top step, so they are kept in
    // separate lists to be shown by place.
    ending->FirstElements = {trophy};
    ending->SecondElements = {AddLettering(podium, top + Math::Up, "2nd", 1.2f)->Owner()};
    // Behind the steps, whose backs are at 0.675, and one to each side.
    for (const float x : {-2.f, 2.f}) ending->OnTouchFX.push_back(AddConfetti(podium, {x, 0, 0.8f})->Owner());
    return root;
}

}  // namespace Endings
