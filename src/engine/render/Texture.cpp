#include "engine/render/Texture.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include <SDL_image.h>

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

/// PNG, GIF and JPEG each close with a fixed mark. Without it a file was cut short, though the decoder would still
/// make a picture, or a shorter animation, of what came before.
bool IsCutShort(std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr std::pair<std::string_view, std::string_view> Marks[] = {
        {"\x89PNG"sv, "IEND\xAE\x42\x60\x82"sv}, {"GIF8"sv, ";"sv}, {"\xFF\xD8"sv, "\xFF\xD9"sv}};
    for (const auto& [start, end] : Marks) {
        if (bytes.starts_with(start)) return !bytes.ends_with(end);
    }
    return false;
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
    if (bytes.empty() || IsCutShort(bytes)) return std::nullopt;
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
