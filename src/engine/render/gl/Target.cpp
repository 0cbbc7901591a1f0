#include "engine/render/gl/Target.h"

namespace {

constexpr int Samples = 4;

void AttachMultisampled(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

Target::Target(glm::ivec2 pixels) : size(glm::max(pixels, 1)) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(GLuint other, glm::ivec2 pixels) const { Blit(framebuffer, size, other, pixels); }

Bitmap Target::Read(glm::ivec2 pixels) const {
    if (pixels != size) {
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

SampleBuffer::SampleBuffer(glm::ivec2 pixels) : size(pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    AttachMultisampled(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size);
    AttachMultisampled(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size);
}

void SampleBuffer::BindFor(const Target& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, target.Size().x, target.Size().y);
}

void SampleBuffer::ResolveInto(const Target& target) const {
    Blit(framebuffer, target.Size(), target.Framebuffer(), target.Size());
}
