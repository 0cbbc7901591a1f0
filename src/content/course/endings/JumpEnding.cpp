// The ramp, and the field of coin blocks below it.

#include <fmt/core.h>

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Ribbon.h"
#include "content/course/endings/Endings.h"
#include "content/ui/Theme.h"
#include "course/endings/EndGameJump.h"
#include "course/endings/EndGameStadiumManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/storage/Table.h"
#include "engine/ui/Text.h"
#include "framework/util/Layers.h"

namespace Endings {

namespace {

// Assembles the jump ending from the settings in endings.json: a ramp at the end of the run-off,
// then a row of prize blocks 2.5 lower, closed by a wall. AddJump drives the work and gives one
// EndGameJump the blocks, clouds, wake and stadium template. The field goes up before the clouds
// and the stadium, because its length sets how far they reach. Positions run along +x from the
// finish line.
constexpr Vec2 RampSize{5, 1.4f};
constexpr float FieldWidth = 4.1f;  ///< the opponent's field lies beside it
constexpr float BlockHeight = 1.3f;
constexpr float SkyHigh = 200;  ///< of what no jump may get over
/// A little less than the body's radius, so that a block counts once the middle of the racer is over it.
constexpr float BlockTriggerInset = 0.3f;

/// Lying flat, and pointing along +x.
MeshBuilder Chevron(float width) {
    const float half = width / 2;
    return Shapes::Extrude({{0.45f, 0}, {-0.1f, half}, {-0.55f, half}, {0, 0}, {-0.55f, -half}, {-0.1f, -half}}, 0.03f)
        .Rotate({90, 0, 0});
}

void AddRamp(const Prop& jump, const CourseKit& course, Ref<EndGameJump> ending) {
    // The ramp starts at 12 - 5 = 7, which puts its lip at 12, straight above the near edge of the
    // field.
    const Prop ramp = jump.Child("Ramp", {RunOff - RampSize.x, 0, 0});
    // The wedge stops 0.08 below the slope, half the deck's thickness, so its upper edge stays
    // buried in the deck.
    ramp.Look(Shapes::Extrude({{0.3f, 0}, {RampSize.x, 0}, {RampSize.x, RampSize.y - 0.08f}}, Ribbon::Width - 0.1f),
              course.materials.wood);

    // The deck is built flat and then tilted, so it needs the length of the slope, about 5.19,
    // rather than the ramp's 5. The tilt comes to about 15.6 degrees.
    const float length = glm::length(RampSize);
    MeshBuilder deck = Shapes::RoundedBox({length + 0.1f, 0.16f, Ribbon::Width + 0.1f}, 0.06f, 1)
                           .Paint(Theme::Orange)
                           .Move({length / 2, -0.08f, 0});
    for (int i = 1; i <= 4; ++i) deck.Add(Chevron(1.7f).Move({length * static_cast<float>(i) / 4.7f, 0, 0}));
    ramp.Child("Deck")
        .OnLayer(Layers::GroundNoTeleport)
        .Turn({0, 0, std::atan2(RampSize.y, RampSize.x) * Math::RadToDeg})
        .Look(deck, course.materials.painted)
        .Solid({length, 0.8f, Ribbon::Width}, {length / 2, -0.4f, 0}, course.grip);

    MeshBuilder arrows;
    for (const float x : {2.6f, 4.1f, 5.6f}) arrows.Add(Chevron(1.7f).Paint(Theme::Gold).Move({x, 0, 0}));
    jump.Child("Arrows").Look(arrows, course.materials.painted);

    // The trigger spans x from 11.8 to 12.8 and reaches 200 up, so a racer that has already left
    // the deck still crosses it.
    const Prop lip = ramp.Child("Lip", {RampSize.x, 0, 0}).Trigger({1, SkyHigh, 2}, {0.3f, SkyHigh / 2, 0});
    lip.Add<EndGameJumpStart>()->EndGameJump = ending;
}

Ref<Ui::Text> AddPrize(const Prop& parent, Vec3 position, int coins) {
    const auto text = parent.Child("Prize", position).Turn({90, 90, 0}).Add<Ui::WorldText>();
    text->text = fmt::format("<size=60%><sprite=0></size>{}", coins);
    text->icons = {Sprite::Load("Sprites/coin")};
    text->fontSize = coins < 100 ? 1.75f : 1.35f;
    text->outlineWidth = 0.13f;
    text->outlineColor = Theme::Ink;
    return text;
}

ArrivalDatas AddBlock(const Prop& block, const Table& entry, float length, Ref<Mesh> mesh, Ref<Material> material) {
    const int coins = entry.Int("coins");
    if (coins <= 0) entry["coins"].Reject("at least one coin");
    const Color color = entry.Colour("color");

    // Shortened at both ends, the triggers of neighbouring blocks leave 0.6 between them: a block
    // 3 long gets a trigger 2.4 long. It starts at the block's y = 0, which is its upper face.
    const auto arrival =
        block.Trigger({length - 2 * BlockTriggerInset, 0.5f, 2}, {0, 0.25f, 0}).Add<EndGameJumpArrival>();
    arrival->BlocRenderer = MeshRenderer::AddTo(block, mesh, material);
    arrival->CoinText = AddPrize(block, {0, 0.02f, 0}, coins);
    arrival->ReachedFX = {AddCoinBurst(block, Vec3(0), 10)->Owner()};
    // The braces fill by position. The first colour is the entry's own, taken 38% of the way to
    // white.
    return {arrival, coins, Math::Lerp(color, Color::White, 0.38f), color};
}

/// A padded wall with a star on it, and the unseen one above it that closes the field.
void AddBackstop(const Prop& backstop, const CourseKit& course) {
    MeshBuilder pad =
        Shapes::RoundedBox({1.2f, 6, FieldWidth}, 0.35f).Paint(Theme::Red).Move({0.6f, 3 - BlockHeight, 0});
    pad.Add(Shapes::Extrude(Shapes::StarOutline(5, 1.5f, 0.75f), 0.3f, 0.08f)
                .Paint(Theme::Gold)
                .Rotate({0, 90, 0})
                .Move({0, 2.5f, 0}));
    // With no friction of its own, the wall does little to hold up a racer that hits it.
    const auto smooth = Assets::Make<PhysicsMaterial>();
    smooth->friction = 0;
    backstop.OnLayer(Layers::GroundNoTeleport)
        .Look(pad, course.materials.painted)
        .Solid({6, SkyHigh, FieldWidth}, {3, SkyHigh / 2 - BlockHeight, 0}, smooth);
}

/// Returns its length.
float AddField(const Prop& field, const CourseKit& course, const Table& tuning, EndGameJump& ending) {
    const float blockLength = tuning.Float("blockLength");
    // One mesh serves all the blocks, cut 0.06 short so that a seam shows between them. Moving it
    // down by half its height puts the upper face at y = 0.
    const Ref<Mesh> mesh = Shapes::RoundedBox({blockLength - 0.06f, BlockHeight, FieldWidth}, 0.16f)
                               .Move({0, -BlockHeight / 2, 0})
                               .Build("Landing block");
    // The far edge of the row so far. With blocks 3 long, the first is centred at 1.5 and the
    // second at 4.5, and the length is then 6.
    float length = 0;
    for (const Table& entry : tuning["blocks"].Items()) {
        const Prop block = field.Child("Block", {length + blockLength / 2, 0, 0});
        ending.Arrivals.push_back(AddBlock(block, entry, blockLength, mesh, course.materials.painted));
        length += blockLength;
    }
    if (ending.Arrivals.empty()) tuning["blocks"].Reject("at least one block");

    // The body is slippery, and the level only ends when it lies still.
    const auto mat = Assets::Make<PhysicsMaterial>();
    mat->friction = 0.65f;
    mat->bounciness = 0.36f;
    // Maximum lets this floor win over a slippery body. Averaged with a friction of 0, its 0.65
    // would fall to 0.325.
    mat->frictionCombine = mat->bounceCombine = PhysicsMaterial::Combine::Maximum;
    // The blocks themselves are only looks and triggers. One slab level with their tops carries
    // the racer, so there are no joints to catch on. The second box closes the step up to the
    // run-off and ends 0.1 below that ground.
    field.Child("Floor")
        .OnLayer(Layers::GroundNoTeleport)
        .Solid({length + 2, 4, FieldWidth}, {length / 2, -2, 0}, mat)
        .Solid({2, FieldDrop, FieldWidth}, {-1, FieldDrop / 2 - 0.1f, 0});
    field.Child("Pier").Look(Shapes::RoundedBox({1.2f, FieldDrop + BlockHeight - 0.5f, Ribbon::Width}, 0.1f, 1)
                                 .Move({-0.6f, (FieldDrop - BlockHeight - 0.5f) / 2, 0}),
                             course.materials.wood);
    AddBackstop(field.Child("Backstop", {length, 0, 0}), course);
    return length;
}

/// Puffs that swell out of nothing, beyond the stands.
Ref<Object> AddClouds(const Prop& jump, float fieldLength, Ref<Material> material) {
    constexpr int Count = 6;
    MeshBuilder puff = Shapes::Sphere(1, 12);
    puff.Add(Shapes::Sphere(0.72f, 10).Move({1.1f, -0.2f, 0})).Add(Shapes::Sphere(0.66f, 10).Move({-1.05f, -0.25f, 0}));
    const Ref<Mesh> mesh = puff.Build("Cloud");

    const Prop clouds = jump.Child("Clouds", {RunOff, 0, 0});
    AnimationClip& swelling = clouds.Add<Animator>()->AddState("Swell");
    RandomSource random(5);
    for (int i = 1; i <= Count; ++i) {
        const float share = static_cast<float>(i) / Count;
        // Braces evaluate from left to right, so the height is drawn before the depth. With the
        // fixed seed, that order keeps the clouds alike from one build to the next.
        const Vec3 place{1.3f * fieldLength * share, random.Range(6.f, 11.f), random.Range(10.f, 18.f)};
        const Prop cloud = clouds.Child("Cloud", place).Turn({0, 55, 0}).Look(mesh, material);
        cloud->Get<Renderer>()->castShadows = false;
        // The share sets both place and time: cloud 3 of 6 stands at 0.65 of the field's length
        // and swells from 0.5 to 1.2, so the clouds open one after another away from the ramp.
        swelling.UniformScale(Ref<Object>(cloud),
                              {{share, 0}, {share + 0.7f, random.Range(1.2f, 1.9f), Ease::OutBack}});
    }
    return clouds;
}

/// A wake of stars, in the racer's own units. It runs out about when the racer has landed.
Ref<Object> AddWake(const Prop& jump) {
    const Prop wake = jump.Child("Boost");
    const auto stars = wake.Add<ParticleSystem>();
    stars->mesh = Shapes::Extrude(Shapes::StarOutline(5, 0.5f, 0.25f), 0.15f).Build("Wake star");
    stars->material = Material::Unlit(Color::White);
    stars->palette = {Theme::Gold, Theme::Orange, Color::White};
    stars->duration = 4;
    // Over 4 seconds this makes 220 stars. As none lives longer than 0.7, about 39 at most are out
    // together.
    stars->rate = 55;
    stars->spread = 180;
    stars->radius = 0.6f;
    stars->speed = {0.5f, 2.5f};
    stars->size = {0.7f, 1.3f};
    stars->spin = {90, 360};
    stars->lifetime = {0.4f, 0.7f};
    stars->sizeOverLife = AnimationCurve::Linear({{0, 0.5f}, {0.2f, 1}, {1, 0}});
    return wake;
}

void Tune(EndGameJump& ending, const Table& tuning) {
    const std::vector<int> power = tuning.List<int>("power");
    if (power.size() != 2) tuning["power"].Reject("the least and the most");
    ending.MinJumpPower = power[0];
    ending.MaxJumpPower = power[1];
    ending.MaxPlayerSpeeed = tuning.Int("fullPowerAtSpeed");
    if (ending.MaxPlayerSpeeed <= 0) tuning["fullPowerAtSpeed"].Reject("a speed above 0");
    ending.cameraPositionStartPosition = tuning["runUpCamera"].Vector("position");
    ending.cameraPointAxis = tuning["runUpCamera"].Vector("axis");
    ending.cameraJumpPosition = tuning["flightCamera"].Vector("position");
    ending.cameraJumpPointAxis = tuning["flightCamera"].Vector("axis");
}

}  // namespace

Ref<Object> AddJump(const Kit& kit, const Prop& line) {
    const CourseKit& course = kit.Get<CourseKit>();
    const Table tuning = DataFiles::Load("endings.json")["jump"];
    const Prop jump = AddEntrance(line, "Jump");
    const auto ending = jump.Add<EndGameJump>();
    Tune(*ending, tuning);
    ending->onWinAnimationDone = kit.channels.onWinAnimationDone;
    ListenTick(ending, kit.channels.frameTick, &EndGameJump::ONUpdate);

    AddRamp(jump, course, ending);
    const float fieldLength = AddField(jump.Child("Field", {RunOff, -FieldDrop, 0}), course, tuning, *ending);
    ending->Clouds = AddClouds(jump, fieldLength, Material::Unlit(Color::White));
    ending->BoostFX = AddWake(jump);
    // This is still a template, so the ending is also given the jump's root as its StadiumParent.
    ending->StadiumManagerPrefab = BuildStadium(kit, fieldLength);
    ending->StadiumParent = jump;
    return jump;
}

}  // namespace Endings
