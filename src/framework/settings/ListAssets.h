/*
 * Wraps lists of numbers, vectors and strokes as assets; the two-dimensional ones keep each row in
 * a struct of its own, so rows may differ in length.
 */
#pragma once

#include <vector>

#include "engine/scene/Assets.h"
#include "framework/settings/ArmShapeList.h"

struct FloatList {
    std::vector<float> floatList;
};

struct Vector3List {
    std::vector<Vec3> vector3List;
};

namespace Quorvane::Internal {

class SO2DFloatList : public Asset {
public:
    std::vector<FloatList> floatList2D;
};

class SO2DVector3List : public Asset {
public:
    std::vector<Vector3List> vector3List2D;
};

/// Recorded strokes, from which the opponent picks its arms.
class SOArmList : public Asset {
public:
    std::vector<ArmShapeList> armShapeList;
};

}  // namespace Quorvane::Internal
