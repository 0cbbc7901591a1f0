/*
 * Manages the off-screen pictures that cameras draw into, and the buffer with depth that they
 * share. Hard-edged drawing starts with BindFor, and SmoothInto then carries the colours into the
 * target with one shader pass. A finished target can be copied to another framebuffer or read back
 * into memory. These calls change the bound framebuffer and don't restore it.
 */
#include "engine/render/gl/Target.h"

namespace {

/// Of colour, and of depth as a software driver keeps 24 bits of it.
constexpr std::int64_t BytesAPixel = 4;

// Widened before multiplying, because a product such as 50000 * 50000 doesn't fit in 32 bits.
std::int64_t Pixels(glm::ivec2 size) { return static_cast<std::int64_t>(size.x) * size.y; }

// Copies colour only. Equal sizes use nearest filtering, which keeps pixels exact, and others are
// blended.
void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

// Sides below 1 are raised to 1, as texture storage can't be empty: (0, 600) becomes (1, 600).
Target::Target(glm::ivec2 pixels) : size(glm::max(pixels, 1)) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // What a camera draws into a texture is shown at whatever size the interface gives it, often not its own.
    Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    held.Set(Pixels(size) * BytesAPixel);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(GLuint other, glm::ivec2 pixels) const { Blit(framebuffer, size, other, pixels); }

Bitmap Target::Read(glm::ivec2 pixels) const {
    if (pixels != size) {
        // Reading 640 x 360 from a 1280 x 720 picture makes a 640 x 360 copy, for which the nested
        // call finds equal sizes and reads directly.
        const Target stretched(pixels);
        CopyTo(stretched.framebuffer, pixels);
        return stretched.Read(pixels);
    }
    Bitmap bitmap(size.x, size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

SceneBuffer::SceneBuffer(glm::ivec2 pixels) : size(pixels) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    Gl::SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // Colour and depth count 4 bytes each, so 1920 x 1080 comes to 16,588,800 bytes.
    held.Set(Pixels(size) * 2 * BytesAPixel);
}

void SceneBuffer::BindFor(const Target& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is the target's size, not the buffer's, so a smaller target uses just the lower
    // left corner.
    glViewport(0, 0, target.Size().x, target.Size().y);
}

void SceneBuffer::SmoothInto(const Target& target, bool keepingDetail) {
    target.Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The depth test is switched on again at the end; blending, culling and the scissor stay off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    glBindVertexArray(noVertices);
    program.Use();
    program.Set("picture", 0);
    // The last pixel that belongs to this target, (639, 359) for 640 x 360, since the buffer may
    // reach further.
    program.Set("last", Vec2(target.Size() - 1));
    program.Set("keepingDetail", keepingDetail ? 1.f : 0.f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}
