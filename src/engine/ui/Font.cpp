#include "engine/ui/Font.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/core/MemoryUse.h"
#include "engine/render/Atlas.h"
#include "engine/ui/DistanceField.h"

namespace Ui::Font {
namespace {

struct FontFile {
    const char* path;
    /// In ems, what the field is thickened by: a face that has no bold looks spindly beside the others.
    float weight = 0;
};
constexpr float NoBold = 0.016f;
constexpr std::array Files{
    FontFile{"/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"},
    FontFile{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    FontFile{"/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"},
    FontFile{"/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf"},
    FontFile{"/usr/share/fonts/truetype/khmeros/KhmerOSsiemreap.ttf", NoBold},
    FontFile{"/usr/share/fonts/truetype/lohit-punjabi/Lohit-Gurmukhi.ttf", NoBold},
    FontFile{"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", NoBold},
};
constexpr int PixelsPerEm = 128;
/// The field is measured on a large glyph and kept at this fraction of its size.
constexpr int Reduction = 2;

/// The open fonts, and all that has been learnt from them.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    /// Null only when no font could be opened.
    TTF_Font* FaceFor(char32_t character) const {
        for (const Face& face : faces) {
            if (TTF_GlyphIsProvided32(face.font, character)) return face.font;
        }
        return faces.empty() ? nullptr : faces.front().font;
    }
    float WeightOf(const TTF_Font* face) const {
        const auto open = std::ranges::find(faces, face, &Face::font);
        return open == faces.end() ? 0 : open->weight;
    }

    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint32_t, float> kernings;
    std::unordered_map<char32_t, GlyphPicture> pictures;

    void Count() { held.Set(BytesOf(advances) + BytesOf(kernings) + BytesOf(pictures)); }

private:
    /// A node holds an entry, a link and the hash, and the allocator rounds it up to 16 bytes.
    template <class Map>
    static std::int64_t BytesOf(const Map& map) {
        constexpr std::size_t Node = (sizeof(typename Map::value_type) + 2 * sizeof(void*) + 15) / 16 * 16;
        return static_cast<std::int64_t>(map.size() * Node + map.bucket_count() * sizeof(void*));
    }

    Library() {
        TTF_Init();
        for (const FontFile& file : Files) {
            if (TTF_Font* face = TTF_OpenFont(file.path, PixelsPerEm)) {
                TTF_SetFontHinting(face, TTF_HINTING_NONE);
                faces.push_back({face, file.weight});
            } else {
                Log::Error("Cannot open the font {}", file.path);
            }
        }
    }
    ~Library() {
        for (const Face& face : faces) TTF_CloseFont(face.font);
        TTF_Quit();
    }

    struct Face {
        TTF_Font* font;
        float weight;
    };
    std::vector<Face> faces;
    MemoryUse::Share held{MemoryUse::Owner::Text};
};

/// The font's pair table is read only when text is shaped, so the pair is shaped between two neutral bars.
float MeasureKerning(TTF_Font* face, char left, char right) {
    const auto width = [face](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(face, ("|" + text + "|").c_str(), &pixels, nullptr);
        return pixels;
    };
    return static_cast<float>(width({left, right}) - width({left}) - width({right}) + width("")) / PixelsPerEm;
}

GlyphPicture Rasterise(const Library& library, char32_t character) {
    TTF_Font* face = library.FaceFor(character);
    if (!face) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);

    // A shaded glyph's palette indices are its coverage. Its surface grows for what overhangs the line's box.
    const Coverage coverage{static_cast<const std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
    const float weight = library.WeightOf(face);
    const DistanceField field = DistanceField::Of(coverage, FieldReach * PixelsPerEm, weight * PixelsPerEm, Reduction);
    if (field.bitmap.pixels.empty()) return {};

    const Vec2 bottomLeft(std::min(left, 0), std::max(TTF_FontAscent(face), top) - surface->h);
    constexpr float Em = PixelsPerEm;
    return {Atlas::Add(field.bitmap), {(bottomLeft + field.area.min) / Em, (bottomLeft + field.area.max) / Em}};
}

/// The typeface's own zero has a dot in it, which makes a price look like a row of eights.
GlyphPicture PlainZero() {
    GlyphPicture picture = Picture('O');
    const float squeeze = Advance('O') > 0 ? Advance('0') / Advance('O') : 1;
    picture.area.min.x *= squeeze;
    picture.area.max.x *= squeeze;
    return picture;
}

}  // namespace

float Advance(char32_t character) {
    Library& library = Library::Get();
    const auto [entry, isNew] = library.advances.try_emplace(character);
    if (TTF_Font* face = isNew ? library.FaceFor(character) : nullptr) {
        int pixels = 0;
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / PixelsPerEm;
    }
    if (isNew) library.Count();
    return entry->second;
}

float Kerning(char32_t left, char32_t right) {
    const auto isPrintableAscii = [](char32_t character) { return character > ' ' && character <= '~'; };
    // Shaping would join an f to what follows, and the two are drawn apart.
    if (!isPrintableAscii(left) || !isPrintableAscii(right) || left == 'f') return 0;
    Library& library = Library::Get();
    const auto [entry, isNew] = library.kernings.try_emplace(left << 8 | right);
    if (TTF_Font* face = isNew ? library.FaceFor(left) : nullptr) {
        entry->second = MeasureKerning(face, static_cast<char>(left), static_cast<char>(right));
    }
    if (isNew) library.Count();
    return entry->second;
}

const GlyphPicture& Picture(char32_t character) {
    Library& library = Library::Get();
    const auto [entry, isNew] = library.pictures.try_emplace(character);
    GlyphPicture& picture = entry->second;
    const bool atlasIsGone = picture.region.texture.WasSet() && !picture.region.texture;
    if (isNew || atlasIsGone) picture = character == '0' ? PlainZero() : Rasterise(library, character);
    if (isNew) library.Count();
    return picture;
}

}  // namespace Ui::Font
