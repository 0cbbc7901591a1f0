#pragma once

#include "engine/core/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Object.h"

class Kit;
class PhysicsMaterial;

/// The peg doll that races, in pieces from which other skins can be made. The axle of its arms is at the origin.
struct Climber {
    static constexpr float TorsoRadius = 0.95f;
    static constexpr float HeadRadius = 0.98f;
    static constexpr Vec3 HeadCentre{0, 1.2f, 0};
    /// It races towards +x, and looks over its shoulder at the player: turn whatever is made facing -z by this.
    static constexpr Vec3 Glance{0, -6, 0};

    explicit Climber(const Kit& kit);

    // These face -z, and are painted.
    static MeshBuilder Torso(Color coat);
    static MeshBuilder Head(Color skin = Color::Hex(0xffdcb0));
    /// Eyes, cheeks and a smile.
    static MeshBuilder Face();
    static MeshBuilder Helmet(Color color);
    static MeshBuilder Doll(Color coat, Color helmet);

    /// A skin's template, made from a figure that faces -z. It has the same collider as every other skin.
    Ref<Object> BuildBody(const std::string& name, MeshBuilder figure) const;
    /// The collider by which the course knows a racer, on a new child.
    Ref<Collider> AddBodyCollider(Ref<Object> parent) const;

    Ref<PhysicsMaterial> slippery;
    Ref<Object> playerBody, opponentBody;
};
