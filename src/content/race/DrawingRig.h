#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Kit;
namespace Quorvane::Tarnhollow {
class DrawingManager;
}

/// The card's size, in the units of a stroke.
inline constexpr Vec2 DrawingCardSize{6, 3.5f};

/// Puts the drawing card, its camera and its manager into the scene that is being built. What is to be seen on the card
/// goes on the `DrawingPlane` layer, a little in front of it (-z).
Ref<Quorvane::Tarnhollow::DrawingManager> AddDrawingRig(const Kit& kit);
