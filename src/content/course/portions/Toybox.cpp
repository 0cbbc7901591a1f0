/*
 * Builds the painted shapes that obstacles are made of, and the builder that lays an obstacle out.
 * The shape functions hold no state: each returns a new mesh in its own colours, and the bigger
 * ones are put together from `Block`, `Drum` and `Strut`. `ObstacleBuilder` does have state, the
 * coins still to place and the kit's shared displays, and its calls end in `Done` or `FinishAs`.
 */
#include "content/course/portions/Toybox.h"

namespace Toy {

Color Rainbow(int index) {
    constexpr std::array Colours{Red, Orange, Yellow, Green, Blue, Violet};
    // Index 6 comes round to Red again.
    return Colours[static_cast<std::size_t>(index) % Colours.size()];
}

MeshBuilder Block(Vec3 size, Color color) {
    // The rounding is a quarter of the thinnest side, up to 0.07, so a plank 0.22 thick gets
    // 0.055.
    return Shapes::RoundedBox(size, std::min({size.x / 4, size.y / 4, size.z / 4, 0.07f}), 1).Paint(color);
}

MeshBuilder Drum(float radius, float length, Color color, int sides) {
    return Shapes::Cylinder(radius, length, sides).Rotate({90, 0, 0}).Paint(color);
}

MeshBuilder Roller(float radius, float length, Color color, Color marks) {
    MeshBuilder roller = Drum(radius, length, color);
    for (const float angle : {0.f, 120.f, 240.f}) {
        // The dot is moved off the axis before it is rotated, or all three would land on one spot.
        roller.Add(Drum(radius * 0.24f, 0.04f, marks, 6).Move({radius * 0.5f, 0, -length / 2}).Rotate({0, 0, angle}));
    }
    return roller;
}

MeshBuilder Strut(Vec3 from, Vec3 to, float thickness, Color color) {
    const Vec3 way = to - from;
    // The extra thickness carries the beam half a thickness past both points. It turns about z
    // only, hence the need for equal depths.
    return Block({glm::length(way) + thickness, thickness, thickness}, color)
        .Rotate({0, 0, std::atan2(way.y, way.x) * Math::RadToDeg})
        .Move((from + to) / 2.f);
}

MeshBuilder Chevron(float size, float depth, Color color) {
    // Extruded to a depth of 1, so that the scale sets the real depth.
    return Shapes::Extrude({{-0.4f, 0.5f}, {0, 0.5f}, {0.4f, 0}, {0, -0.5f}, {-0.4f, -0.5f}, {0, 0}}, 1)
        .Scale({size, size, depth})
        .Paint(color);
}

MeshBuilder Coil(float radius, float height, int turns, float wire) {
    constexpr int StepsInTurn = 8;
    std::vector<Vec3> points;
    // The end is included, to finish at full height: 4 turns take 33 points. `turns` must be at
    // least 1, since the height is divided by it.
    for (int i = 0; i <= turns * StepsInTurn; ++i) {
        const float turn = static_cast<float>(i) / StepsInTurn, angle = 2 * Math::Pi * turn;
        points.emplace_back(radius * std::cos(angle), height * turn / static_cast<float>(turns),
                            radius * std::sin(angle));
    }
    return Shapes::Tube(points, wire, 5).Paint(Ink);
}

MeshBuilder Gantry(float length, float height) {
    MeshBuilder gantry = Block({length + 0.6f, 0.36f, 0.5f}, Pine).Move({length / 2, height, 0});
    for (const float x : {0.f, length}) {
        gantry.Add(Strut({x, -0.8f, BackRow}, {x, height + 0.2f, BackRow}, 0.34f, Oak));
        gantry.Add(Block({0.3f, 0.3f, BackRow + 0.5f}, Oak).Move({x, height + 0.25f, BackRow / 2 - 0.15f}));
    }
    return gantry;
}

}  // namespace Toy

ObstacleBuilder::ObstacleBuilder(const Kit& sharedKit, const PortionParams& params, std::string name,
                                 Ref<PortionFeature> PortionFeatures::*feature)
    : PortionBuilder(sharedKit, std::move(name), sharedKit.Get<CourseKit>().features.*feature),
      shared(sharedKit.Get<CourseKit>()),
      coins(params.Get("coins", 3)),
      displays(sharedKit.Get<Displays>()) {
    Sign(params.Get<std::string>("sign", ""));
}

ObstacleBuilder& ObstacleBuilder::NoTeleport() {
    // A copy, so that the kit's own ground keeps its layer.
    Paving barred = shared.ground;
    barred.layer = Layers::GroundNoTeleport;
    PaveWith(barred);
    return *this;
}

ObstacleBuilder& ObstacleBuilder::PlainGround() {
    PaveWith(shared.ground);
    return *this;
}

Prop ObstacleBuilder::Here(std::string name, Vec2 offset) const {
    return At(Cursor().x + offset.x, Cursor().y + offset.y, std::move(name));
}

void ObstacleBuilder::CoinsAlong(const std::function<Vec2(float)>& path) {
    std::vector<Vec2> points;
    // Both ends of the path are left out: 3 coins go at 0.25, 0.5 and 0.75.
    for (int i = 1; i <= coins; ++i) points.push_back(path(static_cast<float>(i) / static_cast<float>(coins + 1)));
    // Zeroed, so that `Done` doesn't strew the same coins again.
    if (std::exchange(coins, 0) > 0) Coins(std::move(points));
}

Ref<LevelPortion> ObstacleBuilder::FinishAs(ITEM_TYPE type, const MeshBuilder& model) {
    constexpr float DisplaySize = 2;
    // The first obstacle of a type sets its display, and later models for that type are ignored.
    Ref<Object>& display = displays.byType[type];
    if (!display) {
        const Ref<Mesh> mesh = model.Build();
        const Bounds bounds = mesh->LocalBounds();
        const Vec3 size = bounds.Size();
        MeshBuilder(model)
            .Move(-bounds.center)
            .Scale(Vec3(DisplaySize / std::max({size.x, size.y, size.z})))
            .WriteTo(*mesh);
        display = Prop::Template(std::string(NameOf(type))).Look(mesh, shared.materials.painted);
    }
    Introduce(type, display);
    return Done();
}
