#pragma once

#include "content/course/Ribbon.h"
#include "course/level/LevelPortion.h"

/// Builds a portion template, like a turtle that walks along +x and lays ground as it goes.
///
/// Every number is in world units, from the portion's start, with y = 0 on the ground there. For scale: the climber's
/// body is about 1 tall, its longest arms reach 2, and it covers about 6 a second. docs/course.md has what it can
/// climb.
///
///     PortionBuilder portion(kit, "Updraft", kit.Get<CourseKit>().features.hole);
///     portion.RunUp().Gap(gap).Flat(6);
///     portion.At(4 + gap / 2, -2).Trigger({gap, 8, 2}).Add<Updraft>();
///     return portion.Finish();
class PortionBuilder {
public:
    PortionBuilder(const Kit& kit, std::string name, Ref<PortionFeature> feature);

    // Ground. Each call starts level and ends level, but for `Ramp`. A negative rise goes down.

    PortionBuilder& Flat(float length);
    /// Flat ground with a checkpoint on it, far enough from the end for a respawned racer to get going.
    PortionBuilder& RunUp(float length = 5);
    /// A straight incline with rounded ends.
    PortionBuilder& Slope(float length, float rise);
    /// One S-shaped sweep.
    PortionBuilder& Curve(float length, float rise);
    /// Up and back down, smoothly; a dip for a negative height.
    PortionBuilder& Hill(float length, float height);
    /// Curves up and ends in mid-climb, to be followed by a `Gap`.
    PortionBuilder& Ramp(float length, float rise);
    /// A sheer face up or down. It takes no length, and wants flat ground on its upper side.
    PortionBuilder& Wall(float rise);
    /// Each step is a `Wall` and then a tread.
    PortionBuilder& Stairs(int steps, float tread, float rise);
    /// No ground: the turtle jumps.
    PortionBuilder& Gap(float length, float rise = 0);
    /// Flat ground under a `Ceiling`, with room for the two mouths.
    PortionBuilder& Tunnel(float length, float clearance);
    /// Ground behind the start marker, for the first portion of a level. Call it first.
    PortionBuilder& LeadIn(float length);
    /// The ground laid from here on; `kit.Get<CourseKit>().ground` is the plain kind.
    PortionBuilder& PaveWith(const Paving& next);

    // What stands at the turtle. These don't move it.

    /// At most one a portion. The level keeps every other one.
    PortionBuilder& Checkpoint();
    /// Puts the end marker here, and not where the turtle stops: for the last portion, which goes on past the line.
    PortionBuilder& EndHere();
    /// A roof over the next `length`. It curls up at both ends, too high to climb over.
    PortionBuilder& Ceiling(float length, float clearance);

    // Coins. They lie on the player's course alone. Each call adds layouts, and a level shows one of them, by its
    // number.

    /// A row of `count` over the ground laid so far, and in an arc over its gaps: early, midway or late.
    PortionBuilder& Coins(int count);
    /// One layout, with a coin at each point.
    PortionBuilder& Coins(std::vector<Vec2> points);

    // Obstacles

    /// Where the turtle is.
    Vec2 Cursor() const { return cursor; }
    /// Of the ground laid so far. Throws over a gap.
    float HeightAt(float x) const;
    /// An empty object there, of world scale 1.
    Prop At(float x, float y, std::string name = "Prop") const { return contents.Child(std::move(name), {x, y, 0}); }
    Prop OnGround(float x, std::string name = "Prop") const { return At(x, HeightAt(x), std::move(name)); }
    /// The same as a direct child of the portion, for what the race finds there by name.
    Prop Marker(float x, float y, std::string name) const;
    /// Advice on a board at the far edge, here. From where the board comes into view, time runs slowly until the
    /// player has drawn. None when `advice` is empty.
    PortionBuilder& Sign(const std::string& advice);
    /// Lists a kind of element for the new-item panel. `display` is a template about 2 across, with no joints.
    PortionBuilder& Introduce(ITEM_TYPE type, Ref<Object> display);

    Ref<LevelPortion> Finish();

private:
    /// Lays knots given relative to the turtle, and moves it to the last.
    PortionBuilder& Lay(std::vector<Ribbon::Knot> knots);
    PortionBuilder& Incline(float length, float rise, float rounding);
    void LayLevel(float length, float depth);
    std::optional<float> GroundAt(float x) const;
    float CoinHeightAt(float x) const;

    const Kit& kit;
    const CourseKit& course;
    Ref<LevelPortion> portion;
    Prop contents;  ///< undoes the level's scale
    std::vector<Ribbon> ground, roofs;
    std::vector<std::vector<Vec2>> coinLayouts;
    Paving paving;
    Vec2 cursor;
    std::optional<Vec2> endMarker;
    float wallBelow = 0;  ///< the height of the wall that the next ground stands on
};
