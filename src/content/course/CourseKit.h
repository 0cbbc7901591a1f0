#pragma once

#include <array>

#include "course/level/PortionFeature.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"

class Kit;

/// One asset for each kind of portion.
struct PortionFeatures {
    PortionFeatures();

    Ref<PortionFeature> start, end, none;
    Ref<PortionFeature> downhill, hole, dotted, obstacle, water, slope, mountain, stair, wall, tunnel;
};

/// The shared materials that each level's palette recolours.
struct CourseMaterials {
    Ref<Material> ground = Material::Lit(Color::White);
    Ref<Material> groundStripe = Material::Lit(Color::White);
    Ref<Material> wood = Material::Lit(Color::White, 0.1f);
    /// For whatever stands in the racer's way.
    Ref<Material> accent = Material::Lit(Color::White);
    Ref<Material> accentStripe = Material::Lit(Color::White);
    /// Always white: for meshes that are painted vertex by vertex.
    Ref<Material> painted = Material::Lit(Color::White);
};

/// What a stretch of ribbon is paved with.
struct Paving {
    /// Tile templates for the two alternating stripes.
    std::array<Ref<Object>, 2> tiles;
    Ref<PhysicsMaterial> grip;
    int layer = 0;

    static Paving Of(Ref<Material> first, Ref<Material> second, Ref<PhysicsMaterial> grip, int layer);
    bool operator==(const Paving&) const = default;
};

/// What every portion is built from.
struct CourseKit {
    explicit CourseKit(const Kit& kit);

    PortionFeatures features;
    CourseMaterials materials;
    Ref<PhysicsMaterial> grip = Assets::Make<PhysicsMaterial>();  ///< of plain ground
    Paving ground, roof;
    Ref<Object> checkpoint;
};
