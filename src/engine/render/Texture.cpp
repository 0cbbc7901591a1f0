#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "engine/storage/Files.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_RWops* StreamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::byte*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::optional<Bitmap> ToBitmap(SDL_Surface* source) {
    if (!source || source->w <= 0 || source->h <= 0) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(static_cast<const Pixel*>(RowFromBottom(*rgba, y)), bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

/// A stream that appends to `bytes`; SDL's own memory streams can't grow.
SDL_RWops* StreamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw std::bad_alloc();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

std::uint8_t ByteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

std::size_t BigEndian(std::string_view bytes, std::size_t at, int size) {
    std::size_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | ByteAt(bytes, at + i);
    return value;
}

// A file that ends before the mark that closes it was cut short, though the decoders would still make a picture, or a
// shorter animation, of what came before. Each walk below steps over the file's parts by the lengths they give, since
// the mark's bytes may also stand inside a part. What follows the mark is no fault: some programs leave bytes there,
// and the decoders never read them.

/// Chunks of a length, a name, the data and a checksum, up to the one named IEND.
bool PngReachesItsEnd(std::string_view bytes) {
    constexpr std::size_t Signature = 8, Frame = 12;
    for (std::size_t at = Signature; at + Frame <= bytes.size();) {
        const std::size_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - Frame) return false;
        const bool last = bytes.substr(at + 4, 4) == "IEND";
        at += Frame + length;
        if (last) return true;
    }
    return false;
}

/// Extensions and frames, each ending in a run of counted blocks, up to a ';'.
bool GifReachesItsEnd(std::string_view bytes) {
    constexpr std::size_t HeaderAndScreen = 13, FrameHeader = 9;
    if (bytes.size() < HeaderAndScreen) return false;
    const auto colourTable = [&](std::size_t flagsAt) {
        const std::uint8_t flags = ByteAt(bytes, flagsAt);
        return flags & 0x80 ? std::size_t{3} << ((flags & 7) + 1) : 0;
    };
    std::size_t at = HeaderAndScreen + colourTable(HeaderAndScreen - 3);
    const auto skipBlocks = [&] {
        while (at < bytes.size()) {
            const std::size_t length = ByteAt(bytes, at++);
            if (length == 0) return true;
            at += length;
        }
        return false;
    };
    while (at < bytes.size()) {
        switch (bytes[at++]) {
            case ';': return true;
            case '!':
                ++at;  // the extension's label
                if (!skipBlocks()) return false;
                break;
            case ',':
                at += FrameHeader;
                if (at > bytes.size()) return false;
                at += colourTable(at - 1) + 1;  // and the width of the first code
                if (!skipBlocks()) return false;
                break;
            default: break;  // the decoder steps over a stray byte between parts, and so does this
        }
    }
    return false;
}

/// Markers of 0xFF and a code, most opening a segment that gives its length, up to 0xFF 0xD9. The coded picture after
/// a scan's header gives none; it runs to the next marker that is not a restart, and holds 0xFF only as 0xFF 0x00.
bool JpegReachesItsEnd(std::string_view bytes) {
    constexpr std::uint8_t End = 0xD9, FirstRestart = 0xD0;
    for (std::size_t at = 2;;) {
        at = bytes.find('\xFF', at);
        while (at < bytes.size() && ByteAt(bytes, at) == 0xFF) ++at;
        if (at >= bytes.size()) return false;
        const std::uint8_t code = ByteAt(bytes, at++);
        if (code == End) return true;
        const bool alone = code <= 0x01 || (code >= FirstRestart && code < End);
        if (alone) continue;
        if (at + 2 > bytes.size()) return false;
        at += BigEndian(bytes, at, 2);
    }
}

bool IsCutShort(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return !PngReachesItsEnd(bytes);
    if (bytes.starts_with("GIF8")) return !GifReachesItsEnd(bytes);
    if (bytes.starts_with("\xFF\xD8")) return !JpegReachesItsEnd(bytes);
    return false;
}

/// The decoder takes any text with "<svg" near its start for a drawing, and so would draw the logo of a web page.
bool IsPageAroundADrawing(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(StreamOver(bytes), SDL_RWclose);
    if (!IMG_isSVG(stream.get())) return false;
    // Whatever is cut short or malformed further on, the root has been read.
    pugi::xml_document document;
    document.load_buffer(bytes.data(), bytes.size());
    std::string_view root = document.document_element().name();
    root.remove_prefix(root.rfind(':') + 1);  // a namespace's prefix, if any
    return root != "svg";
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(std::max(columns, 0)),
      height(std::max(rows, 0)),
      pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty() || IsCutShort(bytes) || IsPageAroundADrawing(bytes)) return std::nullopt;
    const Surface surface(IMG_Load_RW(StreamOver(bytes), SDL_TRUE), SDL_FreeSurface);
    return ToBitmap(surface.get());
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? Decode(*bytes) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || pixels.empty()) return bytes;
    for (int y = 0; y < height; ++y) std::memcpy(RowFromBottom(*surface, y), &At(0, y), width * sizeof(Pixel));
    if (IMG_SavePNG_RW(surface.get(), StreamInto(bytes), SDL_TRUE) != 0) bytes.clear();
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && (std::ofstream(file, std::ios::binary) << bytes).flush().good();
}

Bitmap Bitmap::Crop(int x, int y, int columns, int rows) const {
    Bitmap block(columns, rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) block.At(column, row) = At(x + column, y + row);
    }
    return block;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::array square{At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1),
                                    At(2 * x + 1, 2 * y + 1)};
            int alpha = 0;
            for (const Pixel& pixel : square) alpha += pixel.a;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                int sum = 0;
                for (const Pixel& pixel : square) sum += (pixel.*channel) * (alpha > 0 ? pixel.a : 1);
                const int weight = alpha > 0 ? alpha : 4;
                return static_cast<std::uint8_t>((sum + weight / 2) / weight);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                             static_cast<std::uint8_t>((alpha + 2) / 4)};
        }
    }
    return half;
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the bitmap");
    return static_cast<std::size_t>(y) * width + x;
}

std::vector<GifFrame> DecodeGif(std::string_view bytes) {
    constexpr int DefaultDelayMs = 100;
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
        bytes.starts_with("GIF") && !IsCutShort(bytes) ? IMG_LoadAnimationTyped_RW(StreamOver(bytes), SDL_TRUE, "GIF")
                                                       : nullptr,
        IMG_FreeAnimation);
    std::vector<GifFrame> frames;
    for (int i = 0; animation && i < animation->count; ++i) {
        std::optional<Bitmap> bitmap = ToBitmap(animation->frames[i]);
        const int delayMs = animation->delays[i] > 0 ? animation->delays[i] : DefaultDelayMs;
        if (bitmap) frames.push_back({std::move(*bitmap), delayMs / 1000.f});
    }
    return frames;
}

void Texture::SetPixel(int x, int y, Color color) {
    picture.At(x, y) = Pixel::From(color);
    MarkChanged({Vec2(x, y), Vec2(x + 1, y + 1)});
}

void Texture::SetPixels(Bitmap bitmap) {
    picture = std::move(bitmap);
    changed = {Rect{Vec2(0), Vec2(picture.width, picture.height)}};
}

void Texture::SetPixels(int x, int y, const Bitmap& block) {
    for (int row = 0; row < block.height; ++row) {
        for (int column = 0; column < block.width; ++column) picture.At(x + column, y + row) = block.At(column, row);
    }
    MarkChanged({Vec2(x, y), Vec2(x + block.width, y + block.height)});
}

void Texture::MarkChanged(const Rect& area) {
    constexpr std::size_t MostAreas = 256;
    if (changed.size() < MostAreas) {
        changed.push_back(area);
    } else {
        changed.back() = {glm::min(changed.back().min, area.min), glm::max(changed.back().max, area.max)};
    }
}
