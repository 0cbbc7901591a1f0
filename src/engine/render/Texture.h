#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/scene/Assets.h"

/// A colour in four bytes, with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, bottom row first. Encoded files travel as strings of bytes.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = Color::Clear);

    /// PNG, JPEG, SVG, or the first frame of a GIF. None when the bytes are none of these, or a file cut short.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    /// Both throw outside the picture.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    /// The block whose lower left corner is (x, y). It must lie inside.
    Bitmap Crop(int x, int y, int columns, int rows) const;
    /// Each pixel the mean of a square of four, weighed by their alpha, so that a clear neighbour darkens no edge. An
    /// odd last row or column is left out.
    Bitmap Halved() const;

private:
    std::size_t IndexOf(int x, int y) const;
};

struct GifFrame {
    Bitmap bitmap;
    float seconds = 0;
};
/// Empty when the bytes are no GIF, or one cut short.
std::vector<GifFrame> DecodeGif(std::string_view bytes);

/// A picture that can be drawn. It needs no graphics context: what has changed is sent when it is next drawn.
class Texture : public Asset {
public:
    /// Each mip level halves the size, and this is the last.
    static constexpr int SmallestLevel = 3;

    bool repeats = false;
    bool smooth = true;  ///< off, each pixel is a sharp square

    Texture() = default;
    explicit Texture(Bitmap bitmap) : picture(std::move(bitmap)) {}
    Texture(int columns, int rows, Color fill = Color::Clear) : picture(columns, rows, fill) {}
    Texture(const Texture&) = delete;

    virtual int Width() const { return picture.width; }
    virtual int Height() const { return picture.height; }

    const Bitmap& Pixels() const { return picture; }
    Color GetPixel(int x, int y) const { return picture.At(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color);
    /// Replaces the whole picture, size included.
    void SetPixels(Bitmap bitmap);
    /// Overwrites the block whose lower left corner is (x, y).
    void SetPixels(int x, int y, const Bitmap& block);

private:
    friend class GpuTextures;

    void MarkChanged(const Rect& area);

    Bitmap picture;
    std::vector<Rect> changed;  ///< since it was last drawn
};

/// What a camera draws into in place of the screen. Its pixels stay on the graphics side.
class RenderTexture : public Texture {
public:
    RenderTexture(int columns, int rows) : width(columns), height(rows) {}

    int Width() const override { return width; }
    int Height() const override { return height; }

private:
    int width, height;
};

/// A rectangle of a texture. With no texture it is plain white.
struct TextureRegion {
    Ref<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};

    /// (0, 0) is the region's lower left corner and (1, 1) its upper right.
    Vec2 At(Vec2 share) const { return uv.min + uv.Size() * share; }
};
