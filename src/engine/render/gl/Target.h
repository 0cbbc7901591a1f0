#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

/// A picture being drawn. What has smooth edges of its own goes straight into it; solids come by the `SceneBuffer`.
class Target {
public:
    explicit Target(glm::ivec2 pixels);

    glm::ivec2 Size() const { return size; }
    GLuint ColorTexture() const { return color; }
    GLuint Framebuffer() const { return framebuffer; }

    void Bind() const;

    /// Stretches the picture over another framebuffer; 0 is the window.
    void CopyTo(GLuint other, glm::ivec2 pixels) const;
    /// Opaque, and stretched to that size.
    Bitmap Read(glm::ivec2 pixels) const;

private:
    glm::ivec2 size;
    Gl::Texture color;
    Gl::Framebuffer framebuffer;
    MemoryUse::Share held{MemoryUse::Owner::Targets};
};

/// Colour and depth for what has hard edges. Its edges are smoothed on the way into a target: four samples a pixel
/// would cost a software driver half of a frame. There is only one, which the targets use in turn.
class SceneBuffer {
public:
    explicit SceneBuffer(glm::ivec2 pixels);

    glm::ivec2 Size() const { return size; }

    /// The target must fit inside.
    void BindFor(const Target& target) const;
    /// With `keepingDetail`, each pixel is smoothed only as far as its alpha says: see `FlatPainter::Draw`.
    void SmoothInto(const Target& target, bool keepingDetail);

private:
    glm::ivec2 size;
    Gl::Texture color;
    Gl::Renderbuffer depth;
    Gl::Framebuffer framebuffer;
    Gl::VertexArray noVertices;
    Gl::Program program{"smooth"};
    MemoryUse::Share held{MemoryUse::Owner::Targets};
};
