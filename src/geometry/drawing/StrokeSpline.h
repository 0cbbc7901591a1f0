#pragma once

#include <vector>

#include "engine/core/Math.h"

class Spline;

/// Makes the spline a smooth line through `points`, which lie in the x-y plane of its object's parent; `lift` brings it
/// towards the viewer. Tiles need an up that is never along the line, so the spline lies flat and its object stands up.
void WriteStroke(Spline& spline, const std::vector<Vec3>& points, float lift);
