/*
 * Renders the depths seen from the sun into one square texture, which shaders sample through a
 * depth comparison. Fit must run before Draw, since it computes the matrix that Draw passes to its
 * program. Draw replaces the previous contents and leaves its own framebuffer and viewport set, so
 * whoever draws next has to bind theirs again.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Size, Size);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ShadowMap::Fit(const Camera& camera, Vec3 sunDirection) {
    const float reach = std::min(camera.shadowDistance, camera.farClip);
    const Quat toSunSpace = glm::inverse(Math::LookRotation(sunDirection));
    // The box starts as a point at the camera and grows to hold the corners of the near plane and
    // of the plane at `reach`.
    Bounds view{toSunSpace * camera.Owner().Position(), Vec3(0)};
    for (const float distance : {camera.nearClip, reach}) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            view.Enclose(toSunSpace * camera.ViewportToWorld({corner, distance}));
        }
    }

    // The map grows in steps and moves by whole texels, or the edges of shadows would crawl as the camera moves.
    const float side = std::exp2(std::ceil(4 * std::log2(2 * std::max(view.extents.x, view.extents.y))) / 4);
    // For a larger extent of 10, the width of 20 gives 4 * log2(20) = 17.3, rounded up to 18; the
    // side is then 2^4.5, about 22.6 units, and a texel about 0.022.
    texelSize = side / Size;
    const Vec2 centre = glm::round(Vec2(view.center) / texelSize) * texelSize;
    const Vec2 low = centre - side / 2, high = centre + side / 2;
    // The near plane is pulled back by `reach`, so that casters outside the view can still throw
    // shadows into it.
    viewProjection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, view.Min().z - reach, view.Max().z) * glm::mat4_cast(toSunSpace);
}

void ShadowMap::Draw(Gl::Stream& casters, std::uint32_t indexCount) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size, Size);
    // A clear obeys both the depth mask and the scissor, so the mask is opened first and the
    // scissor comes on only afterwards.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The outermost texels stay empty, and so everything beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, Size - 2, Size - 2);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, further on steep slopes, so that a lit surface
    // doesn't shadow itself.
    glPolygonOffset(1.5f, 4);
    program.Use();
    program.Set("viewProjection", viewProjection);
    casters.Draw(0, indexCount);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}
