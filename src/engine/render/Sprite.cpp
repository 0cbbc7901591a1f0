/*
 * Turns SVG text or a painter function into atlas regions, as late as the first draw. The SVG
 * constructor reads only sizes and borders and stores a closure; `Region` calls it, notes the size
 * it gave and caches one region for each number of halvings. The whole cache is emptied when a
 * picture made for a small screen meets a larger one, and a single entry is made anew when its
 * atlas page has been let go.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/storage/Files.h"

namespace {

// The shorter side from which a drawing is painted at half size on a small screen: 200 by 300 is
// halved, 199 by 300 is not.
constexpr float SmallestHalved = 200;

std::vector<float> Numbers(const pugi::xml_attribute& attribute) {
    std::istringstream text(attribute.value());
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

std::string AtHalfSize(const std::string& svg, Vec2 size) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    pugi::xml_node root = document.child("svg");
    // Without a viewBox, the smaller width and height set below would crop the drawing instead of
    // scaling it.
    if (!root.attribute("viewBox")) root.append_attribute("viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
    for (const auto& [name, length] : {std::pair("width", size.x), std::pair("height", size.y)}) {
        root.remove_attribute(name);
        root.append_attribute(name) = length / 2;
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

/// Halved while that leaves it at least as large as it is shown, so that a filtered sample skips no pixel of it.
int TimesHalved(glm::ivec2 painted, Vec2 shown) {
    // No size is asked for, as by default: keep the full picture, and don't divide by zero.
    if (shown.x <= 0 || shown.y <= 0) return 0;
    float shrink = std::min(painted.x / shown.x, painted.y / shown.y);
    int times = 0;
    // 400 by 300 shown at 100 by 100 shrinks by 3, so it is halved once, to 200 by 150. The shift
    // stops before a side would reach zero, and the first test keeps the result an index into
    // `rasterised`.
    for (; times < Texture::SmallestLevel && shrink >= 2 && std::min(painted.x, painted.y) >> (times + 1) > 0; ++times)
        shrink /= 2;
    return times;
}

}  // namespace

Sprite::Sprite(std::string svg) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    const pugi::xml_node root = document.child("svg");

    const std::vector<float> viewBox = Numbers(root.attribute("viewBox"));
    if (viewBox.size() == 4) drawingSize = {viewBox[2], viewBox[3]};
    drawingSize = {root.attribute("width").as_float(drawingSize.x), root.attribute("height").as_float(drawingSize.y)};

    const std::vector<float> edges = Numbers(root.attribute("data-border"));
    if (edges.size() == 1) border = {edges[0], edges[0], edges[0], edges[0]};
    if (edges.size() == 4) border = {edges[0], edges[1], edges[2], edges[3]};

    // Holds `this`, so the sprite must stay at its address; `name` is read when painting, not now.
    paint = [this, drawing = std::move(svg)] {
        const bool halved = Atlas::IsScreenSmall() && std::min(drawingSize.x, drawingSize.y) >= SmallestHalved;
        const std::optional<Bitmap> bitmap = Bitmap::Decode(halved ? AtHalfSize(drawing, drawingSize) : drawing);
        if (!bitmap) Log::Error("The sprite \"{}\" is not a drawing that can be read", name);
        return bitmap.value_or(Bitmap());
    };
}

Ref<Sprite> Sprite::Load(std::string_view path) {
    constexpr std::string_view Folder = "Sprites/";
    if (const Ref<Sprite> known = Assets::Load<Sprite>(path)) return known;

    if (path.starts_with(Folder) && path.find("..") == path.npos) {
        const std::string file = fmt::format("sprites/{}.svg", path.substr(Folder.size()));
        if (auto svg = Files::Read(Files::AssetsFolder() / file)) return Assets::Create<Sprite>(path, std::move(*svg));
    }
    Log::Error("There is no sprite \"{}\"", path);
    return nullptr;
}

Vec2 Sprite::Size() const { return texture ? Vec2(texture->Width(), texture->Height()) : drawingSize; }

TextureRegion Sprite::Region(Vec2 shown) const {
    if (!paint) return {texture};
    std::optional<Bitmap> picture;
    // A picture painted for a large screen is kept when the window shrinks; only growing repaints
    // it.
    if (!painted || (forSmallScreen && !Atlas::IsScreenSmall())) {
        forSmallScreen = Atlas::IsScreenSmall();
        picture = paint();
        painted = glm::ivec2(picture->width, picture->height);
        rasterised = {};
    }
    const int times = TimesHalved(*painted, shown);
    std::optional<TextureRegion>& region = rasterised[times];
    if (const Ref<AtlasPage> page = region ? region->texture.As<AtlasPage>() : nullptr; page && page->isLetGo) {
        Destroy(page);
        region.reset();
    }
    if (!region) {
        // Takes the picture if it was painted just above, and otherwise paints again, since the
        // full bitmap is not kept.
        Bitmap bitmap = picture ? std::move(*picture) : paint();
        for (int i = 0; i < times; ++i) bitmap = bitmap.Halved();
        region = Atlas::Add(bitmap);
    }
    return *region;
}
