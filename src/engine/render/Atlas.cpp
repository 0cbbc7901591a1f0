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

/// A texture filled from the bottom, each cell where its top comes lowest, then leftmost. Cells of every height share
/// the page with no shelf's height lost above the shorter ones, so the whole game's sprites and glyphs fit one page.
struct Page {
    /// Of the outline that the cells make, from left to right across the page.
    struct Step {
        int x = 0, width = 0, top = 0;
    };

    explicit Page(glm::ivec2 size) : texture(Assets::Make<AtlasPage>(size)), outline{{0, size.x, 0}} {}

    Ref<AtlasPage> texture;
    std::vector<Step> outline;

    std::optional<glm::ivec2> Reserve(int width, int height) {
        std::optional<glm::ivec2> best;
        for (std::size_t first = 0; first < outline.size() && outline[first].x + width <= texture->Width(); ++first) {
            int bottom = 0;
            for (std::size_t i = first; i < outline.size() && outline[i].x < outline[first].x + width; ++i)
                bottom = std::max(bottom, outline[i].top);
            const bool isLower = !best || bottom < best->y;
            if (bottom + height <= texture->Height() && isLower) best = glm::ivec2(outline[first].x, bottom);
        }
        if (best) Raise(*best, width, height);
        return best;
    }

    /// The steps under the cell give way to one at its top.
    void Raise(glm::ivec2 corner, int width, int height) {
        const int right = corner.x + width;
        std::vector<Step> raised;
        for (const Step& step : outline) {
            if (step.x + step.width <= corner.x || step.x >= right) {
                raised.push_back(step);
                continue;
            }
            if (step.x < corner.x) raised.push_back({step.x, corner.x - step.x, step.top});
            if (step.x <= corner.x) raised.push_back({corner.x, width, corner.y + height});
            if (step.x + step.width > right) raised.push_back({right, step.x + step.width - right, step.top});
        }
        outline.clear();
        for (const Step& step : raised) {
            if (!outline.empty() && outline.back().top == step.top) {
                outline.back().width += step.width;
            } else {
                outline.push_back(step);
            }
        }
    }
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
        own->isAlone = true;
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
