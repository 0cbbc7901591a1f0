#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuTextures.h"

/// Draws draw lists into the framebuffer that is bound, behind whatever its depth buffer holds.
class FlatPainter {
public:
    explicit FlatPainter(GpuTextures& gpuTextures);

    /// `pixels` is the framebuffer's size, which under a lowered resolution is not the list's. `keepingDetail` is for a
    /// scene whose edges will be smoothed: what is textured takes away the alpha below it as it covers it, and so keeps
    /// letters and pictures from being smoothed twice.
    void Draw(const DrawList& list, Vec2 pixels, bool keepingDetail = false);
    /// Fills what no solid has covered.
    void DrawSky(Color top, Color bottom);

    int TakeDrawCalls() { return stream.TakeDrawCalls(); }

private:
    void DrawBatches(const DrawList& list, Vec2 pixels, bool keepingDetail);

    GpuTextures& textures;
    Gl::ProgramFamily programs{"flat", {"TEXTURED", "SHAPES", "ROUND_CLIP"}};
    Gl::Stream stream;
};
