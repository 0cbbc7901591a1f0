#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Gl.h"

/// The depths that the sun sees, over the near part of one camera's view.
class ShadowMap {
public:
    static constexpr int Size = 1024;
    static constexpr int TextureUnit = 1;

    ShadowMap();

    void Fit(const Camera& camera, Vec3 sunDirection);
    /// Replaces the map with the first `indexCount` indices of the stream, and leaves its own framebuffer bound.
    void Draw(Gl::Stream& casters, std::uint32_t indexCount);

    const Mat4& ViewProjection() const { return viewProjection; }
    /// Into texture coordinates and depth.
    Mat4 WorldToMap() const { return Math::Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * viewProjection; }
    /// In world units.
    float TexelSize() const { return texelSize; }

private:
    Gl::Program program{"shadow"};
    Gl::Texture depths;
    Gl::Framebuffer framebuffer;
    Mat4 viewProjection;
    float texelSize = 0;
    MemoryUse::Share held{MemoryUse::Owner::Targets, std::int64_t{Size} * Size * sizeof(std::uint16_t)};
};
