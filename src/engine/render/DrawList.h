#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

/// A corner of a flat, unlit, blended triangle. Its colour (straight alpha) multiplies the texture.
struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color color = Color::White;

    // With a `halfSize`, only a rounded box is drawn, with smooth edges. Leave a pixel and the softness around it.
    Vec2 local;  ///< this corner, measured from the box's centre
    Vec2 halfSize;
    float radius = 0;
    float border = 0;    ///< above 0, only a rim this wide
    float softness = 0;  ///< width of the blur across the edge, of a box or (in alpha) of a distance field

    float threshold = 0;  ///< above 0, the texture's alpha is a distance field that is solid above this value
};

/// Flat triangles, drawn in the order given. Neighbours that share a texture and a clip are one draw call; untextured
/// ones join either neighbour.
class DrawList {
public:
    /// A rectangle in the target's pixels.
    struct Clip {
        Rect area;
        float radius = 0;
        bool operator==(const Clip&) const = default;
    };

    /// A run of `Indices` that one draw call covers.
    struct Batch {
        Ref<Texture> texture;
        std::optional<Clip> clip;
        std::uint32_t firstIndex = 0, indexCount = 0;
        bool hasShapes = false;  ///< it has boxes or distance fields
    };

    /// Empties the list, for a target of that many pixels.
    void Begin(const Mat4& targetViewProjection, Vec2 targetPixels);
    Vec2 TargetSize() const { return targetSize; }
    const Mat4& ViewProjection() const { return viewProjection; }

    /// Takes what follows into the world, or for the overlay into screen pixels. Each drawable starts with the
    /// identity.
    void SetTransform(const Mat4& matrix) { transform = matrix; }
    /// Keeps what follows inside `area`, which is under the current transform, and inside the clips already pushed.
    /// Of nested clips only the innermost keeps its round corners.
    void PushClip(const Rect& area, float radius = 0);
    void PopClip();
    /// Back to the identity, and no clip.
    void ResetState();
    /// How many of the target's pixels `area`, under the current transform, spans across and up.
    Vec2 PixelsAcross(const Rect& area) const;

    void Triangles(std::span<const DrawVertex> corners, std::span<const std::uint32_t> triangles,
                   Ref<Texture> texture = nullptr);
    /// The corners go round the quad, either way.
    void Quad(const std::array<DrawVertex, 4>& corners, Ref<Texture> texture = nullptr);
    void Quad(const Rect& area, Color color, const TextureRegion& region = {});

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// In place of the coordinates of an untextured corner; the shader reads it as white.
    static constexpr Vec2 NoTexture{-10000};

    Vec2 ToPixels(Vec3 worldPoint) const;
    float ScreenShare(std::size_t firstVertex) const;
    Batch& BatchFor(const Ref<Texture>& texture, bool isLarge);

    Mat4 viewProjection, transform;
    Vec2 targetSize{0};
    std::vector<Clip> clips;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    bool lastBatchIsLarge = false;
};
