#pragma once

#include "engine/render/Texture.h"

/// A texture that is written and never read back, so that its pixels are kept on the graphics side alone.
class AtlasPage : public Texture {
public:
    struct Patch {
        glm::ivec2 corner;  ///< lower left
        Bitmap pixels;
    };

    std::vector<Patch> unsent;  ///< written since it was last drawn
    /// A picture too large to share has a page of its own. The graphics side lets it go once nothing has shown it
    /// for a while, and marks it so: whoever added the picture adds it again before showing it.
    bool isAlone = false, isLetGo = false;

    explicit AtlasPage(glm::ivec2 pixels) : size(pixels) {}

    int Width() const override { return size.x; }
    int Height() const override { return size.y; }

private:
    glm::ivec2 size;
};

/// The large textures that sprites and glyphs share, so that a whole screen is a few draw calls.
namespace Atlas {

/// Copies the bitmap in, for as long as the engine lives: a region's texture reads as none after that.
/// Its edge pixels are repeated around it. A bitmap too large to share gets a texture of its own.
TextureRegion Add(const Bitmap& bitmap);

/// Sprites are made for 1080 by 1920. On a screen of about half that, a quarter of their pixels is all that shows.
bool IsScreenSmall();

}  // namespace Atlas
