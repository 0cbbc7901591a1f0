#include "engine/render/Atlas.h"

namespace {

constexpr int PageSize = 2048;
constexpr int LargestShared = 640;
/// Cells of whole blocks, with half a block of margin, stay apart down to the smallest mip level.
constexpr int Block = 1 << Texture::SmallestLevel;
constexpr int Margin = Block / 2;

/// A texture filled shelf by shelf from the bottom.
struct Page {
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    Ref<Texture> texture = Assets::Make<Texture>(PageSize, PageSize);
    std::vector<Shelf> shelves;
    int top = 0;

    std::optional<glm::ivec2> Reserve(int width, int height) {
        for (Shelf& shelf : shelves) {
            const bool isSnug = height <= shelf.height && height * 3 >= shelf.height * 2;
            if (isSnug && shelf.used + width <= PageSize) {
                return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.y);
            }
        }
        if (top + height > PageSize) return std::nullopt;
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

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return Add(Bitmap(1, 1));
    if (std::max(bitmap.width, bitmap.height) > LargestShared) return {Assets::Make<Texture>(bitmap)};

    std::erase_if(pages, [](const Page& page) { return !page.texture; });
    const Bitmap cell = WithMargin(bitmap);
    for (std::size_t i = 0;; ++i) {
        Page& page = i < pages.size() ? pages[i] : pages.emplace_back();
        if (const std::optional<glm::ivec2> place = page.Reserve(cell.width, cell.height)) {
            page.texture->SetPixels(place->x, place->y, cell);
            const Vec2 corner(*place + Margin);
            return {page.texture,
                    {corner / Vec2(PageSize), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(PageSize)}};
        }
    }
}
