#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/render/Texture.h"

/// A picture for images, sprite renderers and particles.
class Sprite : public Asset {
public:
    /// Widths of the edges that nine-slicing doesn't stretch, in the units of `Size`.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Border border;
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;  ///< in the world

    /// All of a texture, following its changes.
    explicit Sprite(Ref<Texture> wholeTexture) : texture(wholeTexture) {}
    /// An SVG drawing, rasterised at its own width and height when first drawn. The root element may carry
    /// `data-border="all"` or `data-border="left bottom right top"`.
    explicit Sprite(std::string svg);
    /// A picture of that size, which is painted when it is first drawn.
    Sprite(Vec2 size, std::function<Bitmap()> painter) : paint(std::move(painter)), drawingSize(size) {}

    /// "Sprites/ui/coin" is assets/sprites/ui/coin.svg, and the same sprite each time. None, with an error in the log,
    /// when there is no such file.
    static Ref<Sprite> Load(std::string_view path);

    /// In pixels.
    Vec2 Size() const;
    /// None for a drawing.
    Ref<Texture> SourceTexture() const { return texture; }
    /// Ask only while drawing, so that a run with no picture never pays for the rasterising. Atlas pages have no mip
    /// levels: given the target's pixels it is `shown` across, a picture shown at half its size or less is drawn from
    /// a copy halved as often, which is made the first time it is asked for.
    TextureRegion Region(Vec2 shown = Vec2(0)) const;

private:
    Ref<Texture> texture;
    std::function<Bitmap()> paint;
    Vec2 drawingSize{0};
    mutable std::array<std::optional<TextureRegion>, Texture::SmallestLevel + 1> rasterised;  ///< by times halved
    mutable std::optional<glm::ivec2> painted;  ///< the size `paint` gives
    mutable bool forSmallScreen = false;        ///< it is rasterised again if the window grows
};
