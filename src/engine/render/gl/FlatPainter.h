#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuTextures.h"

/// Draws draw lists into the framebuffer that is bound, behind whatever its depth buffer holds.
class FlatPainter {
public:
    explicit FlatPainter(GpuTextures& gpuTextures);

    /// `pixels` is the framebuffer's size, which under a lowered resolution is not the list's.
    void Draw(const DrawList& list, Vec2 pixels);
    /// Fills what no solid has covered.
    void DrawSky(Color top, Color bottom);

    int TakeDrawCalls() { return stream.TakeDrawCalls(); }

private:
    void DrawBatches(const DrawList& list, Vec2 pixels);

    GpuTextures& textures;
    Gl::ProgramFamily programs{"flat", {"TEXTURED", "SHAPES", "ROUND_CLIP"}};
    Gl::Stream stream;
};
