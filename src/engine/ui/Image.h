#pragma once

#include "engine/ui/Graphic.h"

class Sprite;
class Texture;

namespace Ui {

/// Which part of an image its `fillAmount` uncovers first.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, a texture or, with neither, a plain shape. Its corners are computed, so they are sharp at any size.
class Image : public Graphic {
public:
    /// A corner radius that makes a pill, or a disc of a square.
    static constexpr float Round = 1e6f;

    /// One with a border is sliced: only its middle stretches.
    Ref<Sprite> sprite;
    /// Shown when there is no sprite.
    Ref<Texture> texture;
    /// The picture keeps its shape, centred in the frame.
    bool preserveAspect = false;

    /// A round fill starts at the top. A straight fill of a plain shape keeps its corners at both ends.
    Fill fill = Fill::None;
    float fillAmount = 1;

    float cornerRadius = 0;
    /// Above 0, only a band of this width along the edge is drawn.
    float ringWidth = 0;
    /// The width over which the edge fades, for soft shadows.
    float softness = 0;

    void Paint(Painter& painter) const override;
};

/// Shades the image on its object from top to bottom.
class GradientEffect : public Widget {
public:
    Color top = Color::White;
    Color bottom = Color::White;
};

/// A band around the shape of the image on its object.
class Outline : public Widget {
public:
    Color color = Color::Black;
    /// Its width at the sides, and above and below; the signs don't matter.
    Vec2 distance{2, -2};
};

}  // namespace Ui
