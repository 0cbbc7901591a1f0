#pragma once

#include "engine/render/Texture.h"

namespace Ui {

/// How much of each pixel a shape covers, 0 to 255, top row first.
struct Coverage {
    const std::uint8_t* bytes = nullptr;
    int width = 0, height = 0, pitch = 0;
};

/// A white picture whose alpha is the distance from a shape's outline: 0.5 on it, and more inside.
struct DistanceField {
    /// Empty when nothing is covered.
    Bitmap bitmap;
    /// Where it lies, in the coverage's pixels from their bottom left.
    Rect area;

    /// Alpha runs out at `reach` pixels from the outline, which is first pushed out by `growth`. Each pixel of the
    /// result stands for a square of `reduction` pixels a side.
    static DistanceField Of(const Coverage& coverage, float reach, float growth, int reduction);
};

}  // namespace Ui
