#include "content/course/PortionBuilder.h"

#include <fmt/core.h>

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Coins.h"
#include "course/level/CheckPoint.h"
#include "course/level/PanneauInGame.h"
#include "course/level/PortionEnd.h"
#include "course/level/SignBoard.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Text.h"
#include "framework/util/Layers.h"

namespace {

constexpr float SlopeRounding = 2;    ///< the length over which a slope steepens
constexpr float CheckpointAfter = 1;  ///< into a run-up
constexpr float WallThickness = 1;
/// A roof as wide as the ground would hide the climber's head from the camera.
constexpr float RoofWidthShare = 0.55f;
constexpr float MouthRadius = 2;
constexpr float MouthHeight = 4;  ///< above the roof: more than the longest arms can reach from the ground
constexpr float CoinSpacing = 1.3f;
constexpr float CoinHeight = 0.9f;  ///< within reach of the shortest arms, and under the lowest roof

/// A row of balloons along `length`, tied to the origin's height.
MeshBuilder Balloons(float length) {
    constexpr std::array Colors{Color::Hex(0xffd23f), Color::Hex(0x38aaff), Color::Hex(0xff6b8a), Color::White};
    const int count = std::max(Math::RoundToInt(length / 2), 1);
    MeshBuilder row;
    for (int i = 0; i < count; ++i) {
        const float string = i % 2 == 0 ? 1.7f : 2.3f;
        MeshBuilder balloon = Shapes::Lathe({{0, 0},
                                             {0.12f, 0},
                                             {0.05f, 0.12f},
                                             {0.42f, 0.45f},
                                             {0.62f, 0.85f},
                                             {0.62f, 1.15f},
                                             {0.48f, 1.45f},
                                             {0.26f, 1.61f},
                                             {0, 1.66f}},
                                            10);
        balloon.Paint(Colors[static_cast<std::size_t>(i) % Colors.size()]).Move({0, string, 0});
        balloon.Add(Shapes::Box({0.04f, string, 0.04f}).Move({0, string / 2, 0}));
        row.Add(balloon.Move({length * (static_cast<float>(i) + 0.5f) / static_cast<float>(count), 0, 0}));
    }
    return row;
}

}  // namespace

PortionBuilder::PortionBuilder(const Kit& sharedKit, std::string name, Ref<PortionFeature> feature)
    : kit(sharedKit),
      course(kit.Get<CourseKit>()),
      portion(Object::CreateTemplate(name)->Add<LevelPortion>()),
      contents(Marker(0, 0, "Contents")),
      paving(course.ground) {
    portion->NAME = std::move(name);
    portion->PORTION_FEATURE = feature;
    portion->startPosition = Marker(0, 0, "Start").OnLayer(Layers::PORTION_START_POSITION);
}

Prop PortionBuilder::Marker(float x, float y, std::string name) const {
    const float scale = 1 / kit.values.gameScale->value;
    return Prop(portion->Owner().AddChild(std::move(name), Vec3(x, y, 0) * scale)).Scale(Vec3(scale));
}

PortionBuilder& PortionBuilder::Flat(float length) {
    if (wallBelow > 0 && length > 0) {
        // A sliver of ordinary ground beside the wall would be a tile too short to lay.
        const float face = length < WallThickness * 1.5f ? length : WallThickness;
        LayLevel(face, Ribbon::Thickness + std::exchange(wallBelow, 0));
        length -= face;
    }
    LayLevel(length, Ribbon::Thickness);
    return *this;
}

void PortionBuilder::LayLevel(float length, float depth) {
    if (length <= 0) return;
    Vec2 from = cursor;
    cursor.x += length;
    if (!ground.empty()) {
        const Ribbon& last = ground.back();
        if (last.IsLevel() && last.End() == from && last.depth == depth && last.paving == paving) {
            from = last.Start();
            ground.pop_back();
        }
    }
    ground.push_back(Ribbon::Straight(from, cursor, paving, depth));
}

PortionBuilder& PortionBuilder::RunUp(float length) {
    return Flat(CheckpointAfter).Checkpoint().Flat(length - CheckpointAfter);
}

PortionBuilder& PortionBuilder::LeadIn(float length) {
    cursor.x -= length;
    return Flat(length);
}

PortionBuilder& PortionBuilder::Lay(std::vector<Ribbon::Knot> knots) {
    if (wallBelow > 0) Flat(WallThickness);
    for (Ribbon::Knot& knot : knots) knot.position += cursor;
    cursor = knots.back().position;
    ground.push_back({std::move(knots), paving});
    return *this;
}

PortionBuilder& PortionBuilder::Incline(float length, float rise, float rounding) {
    // A parabola, a straight line and a parabola.
    const float gradient = rise / (length - rounding);
    const Vec2 level(rounding / 3, 0), steep(rounding / 3, gradient * rounding / 3);
    const Vec2 bend(rounding, gradient * rounding / 2), end(length, rise);
    if (2 * rounding >= length) return Lay({{{}, level}, {bend, steep}, {end, level}});
    return Lay({{{}, level}, {bend, steep}, {end - bend, steep}, {end, level}});
}

PortionBuilder& PortionBuilder::Slope(float length, float rise) {
    return length < 2.5f * SlopeRounding ? Curve(length, rise) : Incline(length, rise, SlopeRounding);
}

PortionBuilder& PortionBuilder::Curve(float length, float rise) {
    return length > 0 ? Incline(length, rise, length / 2) : *this;
}

PortionBuilder& PortionBuilder::Hill(float length, float height) {
    return Curve(length / 2, height).Curve(length / 2, -height);
}

PortionBuilder& PortionBuilder::Ramp(float length, float rise) {
    return Lay({{{}, {length / 3, 0}}, {{length, rise}, {length / 3, 2 * rise / 3}}});
}

PortionBuilder& PortionBuilder::Wall(float rise) {
    if (rise > 0) {
        wallBelow += rise;
    } else if (rise < 0) {
        // The face of a drop is the end of the ground before it, made deeper.
        if (ground.empty() || !ground.back().IsLevel() || ground.back().End() != cursor) Flat(WallThickness);
        const Ribbon last = ground.back();
        ground.pop_back();
        const float length = last.End().x - last.Start().x;
        const float face = length < WallThickness * 1.5f ? length : WallThickness;
        const Vec2 split = face == length ? last.Start() : cursor - Vec2(face, 0);
        if (face < length) ground.push_back(Ribbon::Straight(last.Start(), split, last.paving, last.depth));
        ground.push_back(Ribbon::Straight(split, cursor, last.paving, std::max(last.depth, Ribbon::Thickness - rise)));
    }
    cursor.y += rise;
    return *this;
}

PortionBuilder& PortionBuilder::Stairs(int steps, float tread, float rise) {
    for (int step = 0; step < steps; ++step) Wall(rise).Flat(tread);
    return *this;
}

PortionBuilder& PortionBuilder::Gap(float length, float rise) {
    cursor += Vec2(length, rise);
    wallBelow = 0;
    return *this;
}

PortionBuilder& PortionBuilder::Tunnel(float length, float clearance) {
    // An opponent that was teleported to this floor would appear inside the roof.
    const int layer = std::exchange(paving.layer, Layers::GroundNoTeleport);
    Flat(MouthRadius).Ceiling(length, clearance).Flat(length + MouthRadius);
    paving.layer = layer;
    return *this;
}

PortionBuilder& PortionBuilder::PaveWith(const Paving& next) {
    paving = next;
    return *this;
}

PortionBuilder& PortionBuilder::Checkpoint() {
    const Ref<Object> checkpoint = Instantiate(course.checkpoint, Ref<Object>(contents));
    checkpoint->SetLocalPosition(Vec3(cursor, 0));
    portion->checkPoint = checkpoint->Get<CheckPoint>();
    return *this;
}

PortionBuilder& PortionBuilder::EndHere() {
    endMarker = cursor;
    return *this;
}

PortionBuilder& PortionBuilder::Ceiling(float length, float clearance) {
    constexpr float QuarterCircleHandle = 0.5523f * MouthRadius;
    const Vec2 entry = cursor + Vec2(0, clearance), exit = entry + Vec2(length, 0);
    const Vec2 down(0, -QuarterCircleHandle), back(-QuarterCircleHandle, 0);
    roofs.push_back(
        {{{exit + Vec2(MouthRadius, MouthHeight), down}, {exit + Vec2(MouthRadius), down}, {exit, back}}, course.roof});
    At(entry.x, entry.y + 0.3f, "Balloons")
        .Look(Balloons(length), course.materials.painted)
        ->Get<Renderer>()
        ->castShadows = false;
    roofs.push_back(Ribbon::Straight(exit, entry, course.roof));
    roofs.push_back({{{entry, back},
                      {entry + Vec2(-MouthRadius, MouthRadius), -down},
                      {entry + Vec2(-MouthRadius, MouthHeight), -down}},
                     course.roof});
    return *this;
}

PortionBuilder& PortionBuilder::Coins(int count) {
    if (count <= 0) return *this;
    const float room = std::max(cursor.x - 2 * CoinSpacing, 0.f);
    const float spacing = std::min(CoinSpacing, room / static_cast<float>(count));
    const float slack = room - spacing * static_cast<float>(count - 1);
    for (const float share : {0.25f, 0.55f, 0.85f}) {
        std::vector<Vec2>& row = coinLayouts.emplace_back();
        for (int i = 0; i < count; ++i) {
            const float x = CoinSpacing + slack * share + spacing * static_cast<float>(i);
            row.emplace_back(x, CoinHeightAt(x));
        }
    }
    return *this;
}

float PortionBuilder::CoinHeightAt(float x) const {
    // The highest ground nearby keeps a coin out of a wall's face. Over a gap, the search widens to its edges.
    for (float reach = CourseCoin::Radius; reach < cursor.x; reach += CourseCoin::Radius) {
        const std::optional<float> height = std::max({GroundAt(x - reach), GroundAt(x), GroundAt(x + reach)});
        if (height) return *height + CoinHeight + std::min(reach - CourseCoin::Radius, 1.f) / 2;
    }
    return CoinHeight;
}

PortionBuilder& PortionBuilder::Coins(std::vector<Vec2> points) {
    coinLayouts.push_back(std::move(points));
    return *this;
}

std::optional<float> PortionBuilder::GroundAt(float x) const {
    for (const Ribbon& ribbon : ground) {
        if (const std::optional<float> height = ribbon.HeightAt(x)) return height;
    }
    return std::nullopt;
}

float PortionBuilder::HeightAt(float x) const {
    if (const std::optional<float> height = GroundAt(x)) return *height;
    throw std::out_of_range(fmt::format("The portion {} has no ground at {}", portion->NAME, x));
}

PortionBuilder& PortionBuilder::Sign(const std::string& advice) {
    if (advice.empty()) return *this;
    // A player who draws as soon as the words can be read has done what they ask. Were the slow time to begin after
    // that, nothing would end it, and the climber would crawl past the obstacle at half speed.
    constexpr float SeenFrom = 10.5f;
    const Prop place = At(cursor.x, cursor.y, "Sign");
    const Prop post = place.Child("Post", {1.4f, 0, Ribbon::Width / 2 - 0.1f});
    post.Look(Shapes::Cylinder(0.09f, 3.4f, 8).Move({0, 1.7f, 0}), course.materials.wood);
    constexpr Vec2 BoardSize{2.7f, 1.6f};
    const Prop board = post.Child("Board", {0, 3.9f, -0.1f});
    board.Look(Shapes::RoundedBox({BoardSize, 0.16f}, 0.07f), course.materials.accent);
    board.Add<SignBoard>()->half = BoardSize / 2.f;
    const auto words = board.Child("Words", {0, 0, -0.12f}).Add<Ui::WorldText>();
    words->text = advice;
    words->fontSize = 0.62f;

    const auto sign = place.OnLayer(Layers::PANNEAU).Trigger({0.6f, 30, 2}, {-SeenFrom, 8, 0}).Add<PanneauInGame>();
    sign->collider = place->Get<Collider>();
    Listen(sign, kit.channels.stopDrawing, &PanneauInGame::OnStopDrawing);
    sign->toDisableWhenStopSlowDown = {place->Get<QvGameEventListener>()};
    return *this;
}

PortionBuilder& PortionBuilder::Introduce(ITEM_TYPE type, Ref<Object> display) {
    const auto item = contents.Add<Quorvane::Tarnhollow::Item>();
    item->itemType = type;
    item->gameObjectToShowInUI = display;
    portion->levelPortionItems.push_back(item);
    return *this;
}

Ref<LevelPortion> PortionBuilder::Finish() {
    if (wallBelow > 0) Flat(WallThickness);
    LayRibbons(contents, ground, course.materials.wood);
    if (!roofs.empty()) LayRibbons(contents.Child("Roof").Scale({1, 1, RoofWidthShare}), roofs, course.materials.wood);
    if (!coinLayouts.empty()) AddCoinLayouts(kit, contents, coinLayouts);

    const Vec2 marker = endMarker.value_or(cursor);
    portion->endPosition = Marker(marker.x, marker.y, "End");
    portion->distanceStartEnd = marker.x;
    const Prop trigger = At(cursor.x, cursor.y, "Portion end").OnLayer(Layers::PORTION_END_POSITION).Trigger(Vec3(1));
    const Ref<PortionEnd> end = trigger.Add<PortionEnd>();
    end->collider = trigger->Get<Collider>();
    end->addPortionToDestroyQueue = kit.channels.addPortionToDestroyQueue;
    return portion;
}
