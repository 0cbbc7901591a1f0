/*
 * Sends a draw list's vertices and indices in one go, then draws it batch by batch, choosing a
 * shader variant, texture, blending and scissor box for each. `Draw` and `DrawSky` decide whether
 * to blend and share `DrawBatches`, which leaves face culling and depth writes off for whoever
 * draws next.
 */
#include "engine/render/gl/FlatPainter.h"

FlatPainter::FlatPainter(GpuTextures& gpuTextures)
    : textures(gpuTextures),
      stream(sizeof(DrawVertex), {{3, GL_FLOAT, offsetof(DrawVertex, position)},
                                  {2, GL_FLOAT, offsetof(DrawVertex, uv)},
                                  {4, GL_FLOAT, offsetof(DrawVertex, color)},
                                  {4, GL_FLOAT, offsetof(DrawVertex, local)},
                                  {4, GL_FLOAT, offsetof(DrawVertex, radius)}}) {}

void FlatPainter::Draw(const DrawList& list, Vec2 pixels, bool keepingDetail) {
    if (list.Batches().empty()) return;
    glEnable(GL_BLEND);
    DrawBatches(list, pixels, keepingDetail);
    // Puts back the blending that `FramePainter` sets once and that `keepingDetail` replaces.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void FlatPainter::DrawSky(Color top, Color bottom) {
    DrawList sky;
    sky.Begin(Mat4(1), Vec2(1));
    // With an identity matrix, z = 1 is the far plane, which passes GL_LEQUAL only where the depth
    // is still as cleared.
    sky.Quad({{{{-1, -1, 1}, {}, bottom}, {{-1, 1, 1}, {}, top}, {{1, 1, 1}, {}, top}, {{1, -1, 1}, {}, bottom}}});
    glDisable(GL_BLEND);
    DrawBatches(sky, Vec2(1), false);
}

void FlatPainter::DrawBatches(const DrawList& list, Vec2 pixels, bool keepingDetail) {
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    stream.Send(std::as_bytes(std::span(list.Vertices())), list.Indices());

    // A list 800 wide drawn into 400 pixels gives 0.5, so a clip from 100 to 300 becomes 50 to
    // 150.
    const Vec2 scale = pixels / list.TargetSize();
    for (const DrawList::Batch& batch : list.Batches()) {
        const bool isRoundClipped = batch.clip && batch.clip->radius > 0;
        // Round clips are rare, and share one shader that can do everything.
        const Gl::Program& program =
            programs.Use({batch.texture || isRoundClipped, batch.hasShapes || isRoundClipped, isRoundClipped});
        program.Set("viewProjection", list.ViewProjection());
        if (batch.texture) textures.Bind(batch.texture);
        if (keepingDetail) {
            // Over an alpha of 1, a textured pixel covering 0.75 leaves 0.25, while an untextured
            // one leaves 0.75 + 0.25 = 1.
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, batch.texture ? GL_ZERO : GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }

        Gl::Switch(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip) {
            const Rect area{batch.clip->area.min * scale, batch.clip->area.max * scale};
            const glm::ivec2 low = glm::round(glm::clamp(area.min, Vec2(0), pixels));
            const glm::ivec2 high = glm::round(glm::clamp(area.max, Vec2(0), pixels));
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
            // The shader gets the box as it was before clamping, so that a rounded corner beyond
            // the target's edge doesn't slide into view.
            program.Set("clipBox", Vec4(area.Center(), area.Size() / 2.f));
            program.Set("clipRadius", batch.clip->radius * scale.x);
        }
        stream.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}
