#pragma once

#include "engine/render/MeshBuilder.h"

/// The solids that everything is carved from: white, centred on the origin, with y as the axis of the round ones.
/// `sides` counts the steps round a circle. Keep it low on what is small or many.
namespace Shapes {

/// In the xy plane, facing -z.
MeshBuilder Quad(Vec2 size);
MeshBuilder Box(Vec3 size);
/// `steps` to each rounded edge: 1 is a soft chamfer of 44 triangles, 2 has 108, 3 has 204.
MeshBuilder RoundedBox(Vec3 size, float radius, int steps = 2);
MeshBuilder Sphere(float radius, int sides = 16);
/// `height` includes the caps.
MeshBuilder Capsule(float radius, float height, int sides = 12);
/// `bevel` softens the two rims.
MeshBuilder Cylinder(float radius, float height, int sides = 16, float bevel = 0);
/// The tip is up.
MeshBuilder Cone(float radius, float height, int sides = 16);
/// Lying in the xz plane; `radius` reaches the middle of the tube.
MeshBuilder Torus(float radius, float tubeRadius, int sides = 20, int tubeSides = 8);

/// Turns a profile of (radius, y) points, listed from the bottom up, about y. Corners sharper than 50° stay sharp.
MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides = 16);
/// An outline in the xy plane, concave or not, listed either way, made `depth` thick along z.
MeshBuilder Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0);
/// A round rod through the points, with round ends.
MeshBuilder Tube(const std::vector<Vec3>& points, float radius, int sides = 8);

/// Outlines for `Extrude`. The star has a point at the top.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);
std::vector<Vec2> RoundedOutline(Vec2 size, float radius, int steps = 4);

}  // namespace Shapes
