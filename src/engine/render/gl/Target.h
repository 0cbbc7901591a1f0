#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

/// A picture being drawn. What has smooth edges of its own goes straight into it; solids come by a `SampleBuffer`.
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
};

/// Multisampled colour and depth. At 32 bytes a pixel there is only one, which the targets use in turn.
class SampleBuffer {
public:
    explicit SampleBuffer(glm::ivec2 pixels);

    glm::ivec2 Size() const { return size; }

    /// The target must fit inside.
    void BindFor(const Target& target) const;
    void ResolveInto(const Target& target) const;

private:
    glm::ivec2 size;
    Gl::Framebuffer framebuffer;
    Gl::Renderbuffer color, depth;
};
