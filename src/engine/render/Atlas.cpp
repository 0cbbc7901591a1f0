#include "engine/render/Atlas.h"

namespace {

/// The first page is made before the game starts. Later ones are made during a frame, and so are smaller.
constexpr int FirstPageSide = 2048, LaterPageSide = 1024;
/// Larger pictures would soon fill a page.
constexpr int LargestShared = 256;
/// Cells of whole blocks, with half a block of margin, stay apart down to the smallest mip level.
constexpr int Block = 1 << Texture::SmallestLevel;
constexpr int Margin = Block / 2;

/// A texture filled shelf by shelf from the bottom.
struct Page {
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    explicit Page(int pixels) : side(pixels), texture(Assets::Make<AtlasPage>(glm::ivec2(side))) {}

    int side;
    Ref<AtlasPage> texture;
    std::vector<Shelf> shelves;
    int top = 0;

    std::optional<glm::ivec2> Reserve(int width, int height) {
        for (Shelf& shelf : shelves) {
            const bool isSnug = height <= shelf.height && height * 3 >= shelf.height * 2;
            if (isSnug && shelf.used + width <= side) {
                return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.y);
            }
        }
        if (top + height > side) return std::nullopt;
        shelves.push_back({top, height, width});
        return glm::ivec2(0, std::exchange(top, top + height));
    }
};

std::vector<Page> pages;

Bitmap WithMargin(const Bitmap& bitmap) {
    const auto cellSide = [](int side) { return (side + 2 * Margin + Block - 1) / Block * Block; };
    Bitmap cell(cellSide(bitmap.width), cellSide(bitmap.height));
    for (int y = 0; y < cell.height; ++y) {
        const int row = std::clamp(y - Margin, 0, bitmap.height - 1);
        for (int x = 0; x < cell.width; ++x)
            cell.At(x, y) = bitmap.At(std::clamp(x - Margin, 0, bitmap.width - 1), row);
    }
    return cell;
}

Ref<AtlasPage> PageOfItsOwn(const Bitmap& bitmap) {
    const Ref<AtlasPage> page = Assets::Make<AtlasPage>(glm::ivec2(bitmap.width, bitmap.height));
    page->unsent.push_back({glm::ivec2(0), bitmap});
    return page;
}

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return Add(Bitmap(1, 1));
    if (std::max(bitmap.width, bitmap.height) > LargestShared) return {PageOfItsOwn(bitmap)};

    std::erase_if(pages, [](const Page& page) { return !page.texture; });
    Bitmap cell = WithMargin(bitmap);
    for (std::size_t i = 0;; ++i) {
        Page& page = i < pages.size() ? pages[i] : pages.emplace_back(i == 0 ? FirstPageSide : LaterPageSide);
        if (const std::optional<glm::ivec2> place = page.Reserve(cell.width, cell.height)) {
            page.texture->unsent.push_back({*place, std::move(cell)});
            const Vec2 corner(*place + Margin), side(page.side);
            return {page.texture, {corner / side, (corner + Vec2(bitmap.width, bitmap.height)) / side}};
        }
    }
}
