#pragma once

#include <vector>

#include "content/course/Prop.h"

class Coin3D;
class Kit;

/// The coin that lies on the course.
struct CourseCoin {
    /// Of its picture, in world units, once a layout has placed it.
    static constexpr float Radius = 0.36f;

    explicit CourseCoin(const Kit& kit);

    Ref<Coin3D> prefab;
};

/// Gives `parent`, whose world scale is 1, layouts of coins that take turns by level.
void AddCoinLayouts(const Kit& kit, Prop parent, const std::vector<std::vector<Vec2>>& layouts);
