#pragma once

#include "engine/core/Math.h"

/// The surface that the player sees, in pixels. The host sets it; it has a size even when nothing is drawn.
namespace Screen {

int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

float Dpi();
void SetDpi(float dotsPerInch);

/// Draws with this many pixels and stretches the picture; sizes and touches stay as they are. It is kept as a share
/// of the size, at most all of it, so it follows the window.
void SetRenderResolution(int width, int height);
glm::ivec2 RenderResolution();

/// Back to 540 by 960 at full resolution.
void Reset();

}  // namespace Screen
