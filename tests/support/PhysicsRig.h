#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

/// Ground and a climber put together from bare engine parts, the way the game does it.
namespace PhysicsRig {

/// The game's gravity and step.
void UseGameSettings();

Ref<PhysicsMaterial> Surface(float friction);

/// A line from `start` that runs in legs, with a point every tile's length.
struct Path {
    std::vector<Vec2> points;
    float heading = 0;  ///< degrees above +x

    explicit Path(Vec2 start) : points{start} {}
    /// Turns by `degrees` in all on the way.
    Path& Run(float length, float degrees = 0);
    Path& Corner(float degrees);
};

/// Convex tiles with mitred ends under a scaled parent. The path is their top, in world units.
Ref<Object> Ground(const Path& path, float thickness = 1);

/// A ball with four spokes of 40 tiles each on a motorised hinge.
struct Climber {
    static constexpr float Reach = 2;
    static constexpr int TilesPerSpoke = 40;

    Ref<Rigidbody> body;
    Ref<Rigidbody> arm;
    Ref<HingeJoint> hinge;
    std::vector<Ref<Object>> tiles;  ///< from the hub outwards, round the spokes

    explicit Climber(Vec2 position);

    void SetTilesActive(int from, int count, bool on) const;
    /// Holds both bodies to the game's speed limits; once a frame.
    void LimitSpeed() const;
    Vec3 Position() const { return body->Position(); }
};

}  // namespace PhysicsRig
