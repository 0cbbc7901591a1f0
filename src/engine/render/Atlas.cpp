#include "engine/render/Atlas.h"

#include "engine/render/Screen.h"

namespace {

/// No page's side is a power of two: a software driver would compile every shader once more for those.
constexpr glm::ivec2 PageSize{1528, 1528};
/// What the first page could not hold is seldom much: a glyph of a new script, a screen's few new sprites. A page as
/// large as the first would cost its 9 MB for them at once, on whatever screen first overflowed.
constexpr glm::ivec2 LaterPageSize = PageSize / 2;
/// Larger pictures would soon fill a page.
constexpr int LargestShared = 300;
/// Pages have no mip levels, since a sprite shown at half its size or less is halved before it comes here, so only
/// the edge repeated around a cell keeps its neighbours out of a filtered sample, also when it is shown a little
/// smaller.
constexpr int Margin = 2;

/// A texture filled shelf by shelf from the bottom.
struct Page {
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    explicit Page(glm::ivec2 size) : texture(Assets::Make<AtlasPage>(size)) {}

    Ref<AtlasPage> texture;
    std::vector<Shelf> shelves;
    int top = 0;

    std::optional<glm::ivec2> Reserve(int width, int height) {
        for (Shelf& shelf : shelves) {
            const bool isSnug = height <= shelf.height && height * 3 >= shelf.height * 2;
            if (isSnug && shelf.used + width <= texture->Width()) return Take(shelf, width);
        }
        if (top + height <= texture->Height()) {
            shelves.push_back({top, height, width});
            return glm::ivec2(0, std::exchange(top, top + height));
        }
        // Another page costs as much as this one, and a software driver keeps all of it resident with its mip levels:
        // the rest of a shelf that is too tall is cheaper, whatever height it wastes.
        if (Shelf* const loose = ShortestWithRoom(width, height)) return Take(*loose, width);
        return std::nullopt;
    }

    Shelf* ShortestWithRoom(int width, int height) {
        Shelf* shortest = nullptr;
        for (Shelf& shelf : shelves) {
            const bool fits = height <= shelf.height && shelf.used + width <= texture->Width();
            if (fits && (!shortest || shelf.height < shortest->height)) shortest = &shelf;
        }
        return shortest;
    }

    static glm::ivec2 Take(Shelf& shelf, int width) { return {std::exchange(shelf.used, shelf.used + width), shelf.y}; }
};

std::vector<Page> pages;

Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap cell(bitmap.width + 2 * Margin, bitmap.height + 2 * Margin);
    for (int y = 0; y < cell.height; ++y) {
        const int row = std::clamp(y - Margin, 0, bitmap.height - 1);
        for (int x = 0; x < cell.width; ++x)
            cell.At(x, y) = bitmap.At(std::clamp(x - Margin, 0, bitmap.width - 1), row);
    }
    return cell;
}

TextureRegion Write(Ref<AtlasPage> page, glm::ivec2 place, Bitmap cell, Vec2 pictureSize) {
    page->unsent.push_back({place, std::move(cell)});
    const Vec2 corner(place + Margin), pageSize(page->Width(), page->Height());
    return {page, {corner / pageSize, (corner + pictureSize) / pageSize}};
}

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return Add(Bitmap(1, 1));
    const Vec2 size(bitmap.width, bitmap.height);
    Bitmap cell = WithMargin(bitmap);
    if (std::max(bitmap.width, bitmap.height) > LargestShared) {
        const Ref<AtlasPage> own = Assets::Make<AtlasPage>(glm::ivec2(cell.width, cell.height));
        return Write(own, glm::ivec2(0), std::move(cell), size);
    }

    std::erase_if(pages, [](const Page& page) { return !page.texture; });
    for (std::size_t i = 0;; ++i) {
        Page& page = i < pages.size() ? pages[i] : pages.emplace_back(pages.empty() ? PageSize : LaterPageSize);
        if (const auto place = page.Reserve(cell.width, cell.height))
            return Write(page.texture, *place, std::move(cell), size);
    }
}

bool Atlas::IsScreenSmall() { return Screen::Width() <= 600 || Screen::Height() <= 1080; }
