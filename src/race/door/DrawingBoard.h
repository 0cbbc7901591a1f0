#pragma once

#include "engine/scene/Component.h"

namespace Quorvane::Tarnhollow {

/// A board in mid-course that asks for a shape.
// TODO: the board, and its template for `QvPoolManager::DrawingBoardPrefab`.
class DrawingBoard : public Component {};

}  // namespace Quorvane::Tarnhollow
