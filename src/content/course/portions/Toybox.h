#pragma once

#include <map>

#include "content/Kit.h"
#include "content/course/PortionBuilder.h"
#include "content/course/PortionCatalogue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shapes.h"
#include "framework/util/Layers.h"

/// What the obstacles are carved from. They keep their paint in every palette, so that a player learns them by it: red
/// with ink hurts, and yellow helps.
namespace Toy {

inline constexpr Color Red = Color::Hex(0xf5483f), Orange = Color::Hex(0xff9231), Yellow = Color::Hex(0xffd23f);
inline constexpr Color Green = Color::Hex(0x3ecb78), Blue = Color::Hex(0x3490f5), Violet = Color::Hex(0x9a6bf5);
inline constexpr Color Cream = Color::Hex(0xfff7e6), Ink = Color::Hex(0x3b4068), Steel = Color::Hex(0xdde5f2);
inline constexpr Color Pine = Color::Hex(0xffd08a), Oak = Color::Hex(0xd9904e);

/// Where posts stand: behind the ribbon, so that they hide nothing.
inline constexpr float BackRow = Ribbon::Width / 2 + 0.25f;

/// The six bright colours in turn.
Color Rainbow(int index);
/// A box with soft edges.
MeshBuilder Block(Vec3 size, Color color);
/// A cylinder that lies across the ribbon.
MeshBuilder Drum(float radius, float length, Color color, int sides = 12);
/// A drum with three dots on its near end, which show it turning.
MeshBuilder Roller(float radius, float length, Color color, Color marks);
/// A square beam between two points of the same depth.
MeshBuilder Strut(Vec3 from, Vec3 to, float thickness, Color color);
/// An arrowhead in the xy plane that points to +x.
MeshBuilder Chevron(float size, float depth, Color color);
/// A coil that rises from the origin.
MeshBuilder Coil(float radius, float height, int turns, float wire);
/// A beam over the middle of the ribbon, from x = 0 to `length`, on two posts behind it.
MeshBuilder Gantry(float length, float height);

}  // namespace Toy

/// A `PortionBuilder` with what every obstacle needs besides.
class ObstacleBuilder : public PortionBuilder {
public:
    ObstacleBuilder(const Kit& kit, const PortionParams& params, std::string name,
                    Ref<PortionFeature> PortionFeatures::*feature);

    /// Ground from here on that the opponent is never teleported to, for it would arrive inside the obstacle.
    ObstacleBuilder& NoTeleport();
    ObstacleBuilder& PlainGround();
    /// An empty object, that far from the turtle.
    Prop Here(std::string name, Vec2 offset = Vec2(0)) const;
    /// Gives the prop a shape that carries its own colours.
    Prop Show(const Prop& prop, const MeshBuilder& shape) const { return prop.Look(shape, shared.materials.painted); }
    /// Puts the coins where the racer is carried, and not on the ground. The path runs from 0 to 1.
    void CoinsAlong(const std::function<Vec2(float)>& path);
    /// Strews the coins, and finishes it.
    Ref<LevelPortion> Done() { return Coins(coins).Finish(); }
    /// The same, as an example of that kind. `model` is scaled and centred for the new-item panel.
    Ref<LevelPortion> FinishAs(ITEM_TYPE type, const MeshBuilder& model);

    const CourseKit& shared;

private:
    struct Displays {
        explicit Displays(const Kit&) {}
        mutable std::map<ITEM_TYPE, Ref<Object>> byType;
    };

    int coins;  ///< still to be placed; every obstacle takes the key "coins"
    const Displays& displays;
};
