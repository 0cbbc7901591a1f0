#pragma once

#include "engine/render/Texture.h"

class Mesh;

/// A square picture of a painted mesh as seen along +z, fitted in and edged like a sticker. It needs no graphics
/// context.
Bitmap PaintPortrait(const Mesh& mesh, int side, Color edge, float edgeWidth);
