#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Kit;
class Spline;
namespace Quorvane::Internal {
class QvLineDrawingExtrusion;
}

/// The shapes that doors ask for. Building it also hands the two kinds of door to those who place them.
struct Doors {
    explicit Doors(const Kit& kit);

    /// Templates, each as if it had been drawn in the middle of the card.
    std::vector<Ref<Spline>> shapes;
};

/// What judges the strokes drawn at a door, and shows the shape on the card after a miss.
void AddShapeAnalyser(const Kit& kit, Quorvane::Internal::QvLineDrawingExtrusion& drawing);
