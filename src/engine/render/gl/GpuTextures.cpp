/*
 * Textures are brought up to date on the graphics side at the moment they are bound. Bind first
 * looks for a target that a camera has drawn, and otherwise finds or makes a copy and sends what
 * has changed since: patches for an atlas page, changed areas with their mip levels for other
 * textures. Both maps are keyed by texture, and ForgetUnused thins them out by the marks that Bind
 * and TargetOf leave, so it belongs between frames.
 */
#include "engine/render/gl/GpuTextures.h"

#include "engine/core/Time.h"
#include "engine/render/Atlas.h"

namespace {

/// A large sprite takes a few milliseconds to paint again: a screen that is away this long is seldom back at once. The
/// frames are those the game runs, drawn or not, so that a session that draws one in a few seconds lets go as well.
constexpr int FramesBeforeLettingGo = 300;

// The block must lie within the picture. Colours are multiplied before any averaging, so that
// clear pixels add no colour of their own to the mip levels. Adding 127 rounds to nearest: 100 at
// alpha 127 is 49.8 and becomes 50.
Bitmap Premultiplied(const Bitmap& picture, glm::ivec2 corner, glm::ivec2 size) {
    Bitmap block(size.x, size.y);
    Pixel* out = block.pixels.data();
    for (int y = 0; y < size.y; ++y) {
        for (const Pixel pixel : std::span(&picture.At(corner.x, corner.y + y), size.x)) {
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            *out++ = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return block;
}

// An odd last row or column is dropped, just as OpenGL rounds mip sizes down: a width of 5 gives
// 2. Adding 2 rounds the mean, so 10, 11, 11 and 11 give 11.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const Pixel *low = &bitmap.At(0, 2 * y), *high = &bitmap.At(0, 2 * y + 1);
        for (int x = 0; x < half.width; ++x, low += 2, high += 2) {
            const auto mean = [&](std::uint8_t Pixel::*c) {
                return static_cast<std::uint8_t>((low[0].*c + low[1].*c + high[0].*c + high[1].*c + 2) / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// The shorter side decides, so that no level has a side of zero: 10 by 300 pixels allow level 3,
// where the shorter side is 1, unless the cap is lower.
int LastLevel(glm::ivec2 size) {
    int level = 0;
    while (level < Texture::SmallestLevel && std::min(size.x, size.y) >> (level + 1) > 0) ++level;
    return level;
}

/// Its bytes, with every mip level.
std::int64_t Allocate(glm::ivec2 size, int lastLevel) {
    // Without this limit the texture would count as incomplete under a mip-mapped filter until it
    // had levels down to a single pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
    std::int64_t bytes = 0;
    for (int level = 0; level <= lastLevel; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x >> level, size.y >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        bytes += static_cast<std::int64_t>(size.x >> level) * (size.y >> level) * sizeof(Pixel);
    }
    return bytes;
}

/// The mip levels are made here, and only under the block.
void Send(Bitmap block, glm::ivec2 corner, int lastLevel) {
    for (int level = 0; level <= lastLevel && !block.pixels.empty(); ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, block.width, block.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, block.pixels.data());
        block = Halved(block);
    }
}

// A pixel of the smallest level averages a whole block, so the area is widened to block borders.
// With blocks of 8 in a picture 22 wide, 13 to 21 becomes 8 to 22. That strip is 14, 7, 3 and 1
// wide at levels 0 to 3 and starts at 8, 4, 2 and 1, which ends exactly at the level widths 22,
// 11, 5 and 2.
void SendArea(const Bitmap& picture, const Rect& area) {
    constexpr int Block = 1 << Texture::SmallestLevel;
    const glm::ivec2 size(picture.width, picture.height);
    const glm::ivec2 low = glm::ivec2(area.min) / Block * Block;
    const glm::ivec2 high = glm::min((glm::ivec2(area.max) + Block - 1) / Block * Block, size);
    Send(Premultiplied(picture, low, high - low), low, LastLevel(size));
}

}  // namespace

void GpuTextures::Bind(Ref<Texture> texture) {
    if (const auto drawn = targets.find(texture); drawn != targets.end()) {
        drawn->second.isUsed = true;
        glBindTexture(GL_TEXTURE_2D, drawn->second.target.ColorTexture());
        return;
    }

    Copy& copy = copies[texture];
    copy.lastShown = Time::FrameCount();
    // The calls below that allocate and send act on whichever texture is bound, so this comes
    // first.
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const Ref<AtlasPage> page = texture.As<AtlasPage>();
    if (page) {
        SendPatches(*page, copy);
    } else {
        SendChanges(*texture, copy);
    }
    const GLenum shrunk = page ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    Gl::SetSampling(texture->smooth ? shrunk : GL_NEAREST, texture->smooth ? GL_LINEAR : GL_NEAREST,
                    texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// A page has no mip levels: a sprite shown at half its size or less is halved before it is added, and glyphs are
/// distance fields, which stay sharp when shrunk. Mip levels would add a third to the largest texture of all.
void GpuTextures::SendPatches(AtlasPage& page, Copy& copy) {
    const glm::ivec2 size(page.Width(), page.Height());
    // The size starts at -1, so the first use allocates too.
    if (copy.size != size) copy.sent.Set(Allocate(copy.size = size, 0));
    for (const auto& [corner, pixels] : std::exchange(page.unsent, {})) {
        Send(Premultiplied(pixels, glm::ivec2(0), {pixels.width, pixels.height}), corner, 0);
    }
}

void GpuTextures::SendChanges(Texture& texture, Copy& copy) {
    // Takes the place of an empty picture, so that there is at least one pixel to allocate and
    // sample.
    static const Bitmap blank(1, 1);
    const Bitmap& picture = texture.picture.pixels.empty() ? blank : texture.picture;
    const glm::ivec2 size(picture.width, picture.height);

    copy.ours.Set(static_cast<std::int64_t>(texture.picture.pixels.capacity() * sizeof(Pixel)));
    // The list is emptied even when the whole picture is sent below, or the same areas would go
    // out again at the next use.
    std::vector<Rect> changed = std::exchange(texture.changed, {});
    if (copy.size != size) {
        copy.sent.Set(Allocate(copy.size = size, LastLevel(size)));
        // New storage has no defined contents, so the whole picture replaces the list.
        changed = {Rect{Vec2(0), Vec2(size)}};
    }
    for (const Rect& area : changed) {
        if (!area.IsEmpty()) SendArea(picture, area);
    }
}

Target& GpuTextures::TargetOf(Ref<RenderTexture> texture, glm::ivec2 largest) {
    const Vec2 wanted(texture->Width(), texture->Height());
    // The tighter side sets the scale, and 1 keeps it from growing: 1600 by 900 within 800 by 800
    // gives 0.5, hence 800 by 450.
    const float share = std::min({largest.x / wanted.x, largest.y / wanted.y, 1.f});
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(wanted * share)), 1);
    // A target keeps its size for life, so another size means a new one, and a reference to the
    // old one no longer holds.
    if (const auto old = targets.find(texture); old != targets.end() && old->second.target.Size() != size)
        targets.erase(old);
    Drawn& drawn = targets.try_emplace(texture, size).first->second;
    drawn.isUsed = true;
    return drawn.target;
}

void GpuTextures::ForgetUnused() {
    for (auto copy = copies.begin(); copy != copies.end();) {
        const Ref<AtlasPage> page = copy->first ? copy->first.As<AtlasPage>() : nullptr;
        const bool isIdle =
            page && page->isAlone && Time::FrameCount() - copy->second.lastShown > FramesBeforeLettingGo;
        if (isIdle) page->isLetGo = true;
        copy = !copy->first || isIdle ? copies.erase(copy) : std::next(copy);
    }
    for (auto drawn = targets.begin(); drawn != targets.end();) {
        // Reading the mark also clears it, so a target has to be drawn or shown again before the
        // next call to stay.
        const bool isUsed = drawn->first && std::exchange(drawn->second.isUsed, false);
        drawn = isUsed ? std::next(drawn) : targets.erase(drawn);
    }
}
