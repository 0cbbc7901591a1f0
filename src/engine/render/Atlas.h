#pragma once

#include "engine/render/Texture.h"

/// The large textures that sprites and glyphs share, so that a whole screen is a few draw calls.
namespace Atlas {

/// Copies the bitmap in, for as long as the engine lives: a region's texture reads as none after that.
/// Its edge pixels are repeated around it. A bitmap too large to share gets a texture of its own.
TextureRegion Add(const Bitmap& bitmap);

}  // namespace Atlas
