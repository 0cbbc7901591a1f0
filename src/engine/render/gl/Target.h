#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

/// A picture being drawn. Solids go into a multisampled buffer with depth, which is resolved into a plain texture;
/// what has smooth edges of its own goes straight into that, at a fraction of the cost.
class Target {
public:
    explicit Target(glm::ivec2 pixels);

    glm::ivec2 Size() const { return size; }
    GLuint ColorTexture() const { return color; }

    void BindMultisampled();
    void Resolve();
    void BindPlain() const;

    /// Stretches the plain picture over another framebuffer; 0 is the window.
    void CopyTo(GLuint framebuffer, glm::ivec2 pixels) const;
    /// Opaque, and stretched to that size.
    Bitmap Read(glm::ivec2 pixels) const;

private:
    struct Multisampled {
        Gl::Framebuffer framebuffer;
        Gl::Renderbuffer color, depth;
    };

    glm::ivec2 size;
    Gl::Texture color;
    Gl::Framebuffer plain;
    std::optional<Multisampled> multisampled;
};
