#pragma once

#include <optional>
#include <vector>

#include "content/course/CourseKit.h"
#include "content/course/Prop.h"

/// A smooth stretch of the course's surface: striped tiles, set in a wooden beam.
struct Ribbon {
    static constexpr float Width = 2.4f;
    static constexpr float Thickness = 0.9f;

    /// A point of the surface. `handle` is the way onward from it, and a third of the way to its neighbours.
    struct Knot {
        Vec2 position;
        Vec2 handle;
    };

    /// The surface faces left of the way that these run: up for the ground, and down for a roof, which runs backwards.
    std::vector<Knot> knots;
    Paving paving;
    float depth = Thickness;

    static Ribbon Straight(Vec2 from, Vec2 to, const Paving& paving, float depth = Thickness);

    Vec2 Start() const { return knots.front().position; }
    Vec2 End() const { return knots.back().position; }
    bool IsLevel() const { return knots.size() == 2 && Start().y == End().y; }
    /// None beyond its ends.
    std::optional<float> HeightAt(float x) const;
};

/// Gives `parent` a tiler for each ribbon, and one mesh for all their beams. The stripes run on from one to the next.
void LayRibbons(const Prop& parent, const std::vector<Ribbon>& ribbons, Ref<Material> wood);
