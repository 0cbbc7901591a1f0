/*
 * Decodes small pictures, draws sprites and packs bitmaps into atlas pages, then checks the
 * resulting pixels and places. Pictures are built in memory, so a test knows what each decoder
 * must return. The sprite and atlas tests reach the pixels through a region's texture: cast to
 * AtlasPage, it lists in `unsent` the patches added to it, with their corners. A sprite is drawn
 * when Region() is called, so the order of those calls decides which patch is the newest.
 */
#include <algorithm>
#include <span>

#include "engine/core/Random.h"
#include "engine/render/Atlas.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using TextureTest = EngineTest;
using namespace std::string_view_literals;

/// One pixel, red for a fifth of a second and then blue for half a second. The comment between them holds a ';', as
/// the one that closes the file.
constexpr std::string_view RedThenBlue =
    "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\xff"
    "\x21\xf9\4\0\x14\0\0\0\x2c\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"
    "\x21\xfe\3a;b\0"
    "\x21\xf9\4\0\x32\0\0\0\x2c\0\0\0\0\1\0\1\0\0\2\2\x4c\1\0;"sv;

/// Eight by eight pixels of mid grey, in the fewest parts a JPEG can have.
std::string GreyJpeg() {
    using namespace std::string_literals;
    const std::string oneCode = "\1"s + std::string(15, '\0') + '\0';
    // The s suffix keeps the zero bytes inside these literals; built from a plain C string, each
    // part would end at its first zero.
    return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') + "\xFF\xC0\0\x0B\x08\0\x08\0\x08\x01\x01\x11\0"s +
           "\xFF\xC4\0\x14\0"s + oneCode + "\xFF\xC4\0\x14\x10"s + oneCode +
           "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;
}

TEST_F(TextureTest, APngComesBackAsItWent) {
    Bitmap bitmap(3, 2, Color::Red);
    // Four different values show up swapped channels, and the low alpha shows up premultiplying: 1
    // * 4 / 255 would round to 0 and could not be recovered.
    bitmap.At(2, 0) = {1, 2, 3, 4};
    const Bitmap decoded = Bitmap::Decode(bitmap.EncodePng()).value();
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.pixels, bitmap.pixels);
}

TEST_F(TextureTest, BadBytesAndBadPlacesAreRefused) {
    const Bitmap bitmap(8, 8);
    // A page of a network that signs its users in, with its logo, not well formed as few pages are.
    const std::string signIn =
        R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Sign in</title></head><body>)"
        R"(<svg width="24" height="24"><circle cx="12" cy="12" r="10"/></svg><form action="/login">Sign in</form>)";
    // Nothing at all, a bare signature and text: Decode answers with an empty optional and
    // DecodeGif with no frames, and neither throws.
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), signIn}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
        EXPECT_THAT(DecodeGif(bytes), testing::IsEmpty());
    }
    EXPECT_FALSE(bitmap.SavePng("/nowhere/shot.png"));
    // Columns 4 to 8 are asked for, and the last column of an eight-wide bitmap is 7.
    EXPECT_THROW(bitmap.Crop(4, 0, 5, 1), std::out_of_range);
}

TEST_F(TextureTest, APictureCutShortAnywhereIsRefusedAndBytesAfterItsEndAreNot) {
    // Cut in its last part, each would still decode as far as it goes.
    const std::pair<const char*, std::string> pictures[] = {
        {"png", Bitmap(8, 8, Color::Green).EncodePng()}, {"jpeg", GreyJpeg()}, {"gif", std::string(RedThenBlue)}};
    // The count is needed because the text begins with a zero byte: without it the string would be
    // empty and the checks with bytes after the end would prove nothing.
    const std::string after("\0\0\r\n", 4);
    for (const auto& [format, whole] : pictures) {
        // The whole picture has to decode first, or the refusals below could pass for a picture
        // that is never accepted.
        EXPECT_TRUE(Bitmap::Decode(whole)) << format;
        EXPECT_TRUE(Bitmap::Decode(whole + after)) << format << " with bytes after its end";
        // Starts at one byte, as the empty string is tried in the test above.
        for (std::size_t length = 1; length < whole.size(); ++length) {
            EXPECT_FALSE(Bitmap::Decode(whole.substr(0, length))) << format << " cut to " << length << " bytes";
        }
    }
    EXPECT_THAT(DecodeGif(std::string(RedThenBlue) + after), testing::SizeIs(2));
    for (std::size_t length = 1; length < RedThenBlue.size(); ++length) {
        EXPECT_THAT(DecodeGif(RedThenBlue.substr(0, length)), testing::IsEmpty()) << "cut to " << length << " bytes";
    }
}

TEST_F(TextureTest, AGifGivesItsFramesAndTheirTimes) {
    const std::vector<GifFrame> frames = DecodeGif(RedThenBlue);
    // Asserted, not expected, since the lines below index both frames and would read past the end
    // of a shorter vector.
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].bitmap.At(0, 0).ToColor(), Color::Red);
    EXPECT_EQ(frames[1].bitmap.At(0, 0).ToColor(), Color::Blue);
    // A GIF counts its delays in hundredths of a second, so half a second is stored as 50 and has
    // to be divided by 100.
    EXPECT_FLOAT_EQ(frames[1].seconds, 0.5f);
}

TEST_F(TextureTest, ADrawingIsMeasuredAtOnceAndRasterisedUprightWhenAsked) {
    const Ref<Sprite> sprite = Assets::Make<Sprite>(
        R"(<svg width="40" height="20" data-border="1 2 3 4"><rect width="40" height="10" fill="#f00"/></svg>)");
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    EXPECT_EQ(sprite->border.top, 4);
    // The sprite itself is the one asset: its size and border were read from the text without a
    // page being made for its pixels.
    EXPECT_EQ(Assets::Count(), 1);

    const TextureRegion region = sprite->Region();
    const AtlasPage::Patch& patch = region.texture.As<AtlasPage>()->unsent.at(0);
    // Turns a share of the region into a pixel of the patch: At() gives the place on the page from
    // 0 to 1, the page's size makes that a page pixel, and taking off the patch's corner makes it
    // the patch's own.
    const auto colorAt = [&](Vec2 share) {
        const glm::ivec2 pixel = region.At(share) * Vec2(region.texture->Width(), region.texture->Height());
        return patch.pixels.At(pixel.x - patch.corner.x, pixel.y - patch.corner.y).ToColor();
    };
    // SVG counts y downwards, so the rectangle from 0 to 10 is the upper half of the drawing. A
    // share of 0.75 finds it there, which shows that shares count upwards; 0.25 falls in the clear
    // lower half.
    EXPECT_EQ(colorAt({0.5f, 0.75f}), Color::Red);
    EXPECT_EQ(colorAt({0.5f, 0.25f}).a, 0);
}

TEST_F(TextureTest, ALargeDrawingIsHalvedForASmallScreenAndSharpensWhenThatGrows) {
    const Ref<Sprite> sprite =
        Assets::Make<Sprite>(R"(<svg width="400" height="400"><rect width="200" height="400" fill="#f00"/></svg>)");
    // Asks for the region anew on each call, so that a change of screen size can lead to a new
    // drawing, and then counts red along the middle row of the newest patch.
    const auto redPixels = [&] {
        const Bitmap& cell = sprite->Region().texture.As<AtlasPage>()->unsent.back().pixels;
        return std::ranges::count(std::span(&cell.At(0, cell.height / 2), cell.width), Pixel::From(Color::Red));
    };
    // The red touches the left edge, and the cell's margin there repeats it for two more pixels.
    // Half of 400 is red, which gives 200 + 2 at full size and 100 + 2 when halved.
    constexpr int Margin = 2;
    EXPECT_EQ(redPixels(), 100 + Margin);
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(redPixels(), 200 + Margin);
    // Sharpness changes the pixels alone: the size that layout sees stays that of the drawing.
    EXPECT_EQ(sprite->Size(), Vec2(400));
}

TEST_F(TextureTest, ASpriteShownAtHalfItsSizeOrLessIsDrawnFromAHalvedCopyMadeOnce) {
    // Columns of opaque red and clear green: a mean that ignored alpha would turn the halved picture brown.
    int paints = 0;
    const Ref<Sprite> sprite = Assets::Make<Sprite>(Vec2(64), [&paints] {
        ++paints;
        Bitmap stripes(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; x += 2) stripes.At(x, y) = Pixel::From(Color::Red);
            for (int x = 1; x < 64; x += 2) stripes.At(x, y) = Pixel::From(Color::Green.WithAlpha(0));
        }
        return stripes;
    });
    // Takes the newest patch, whichever region was asked for. That works only while the size in
    // question is the last one made, which the order of the cases below ensures.
    const auto cellOf = [](const TextureRegion& region) -> const Bitmap& {
        return region.texture.As<AtlasPage>()->unsent.back().pixels;
    };
    constexpr int Margins = 4;
    struct Case {
        Vec2 shown;
        int side;
    };
    // The sizes shrink so that a reused copy is also the newest patch. A copy serves while it is
    // no smaller than what is shown: 40 needs 64, 32 fits 32 exactly, (20, 30) is too large for
    // 16, and 10 is too large for 8. Zero gets the full picture, and even a size of 1 gets no less
    // than 8.
    for (const auto& [shown, side] : {Case{Vec2(0), 64}, Case{Vec2(40), 64}, Case{Vec2(32), 32}, Case{Vec2(20, 30), 32},
                                      Case{Vec2(10), 16}, Case{Vec2(1), 8}}) {
        const TextureRegion region = sprite->Region(shown);
        const Bitmap& cell = cellOf(region);
        EXPECT_EQ(cell.width, side + Margins) << shown.x;
        if (side < 64) {
            // Each pair of columns averages to half alpha with the red unchanged, and halving
            // again averages equal pixels. The full-sized cell is left out because its middle is a
            // single stripe.
            EXPECT_EQ(cell.At(cell.width / 2, cell.height / 2), Pixel::From(Color::Red.WithAlpha(0.5f))) << shown.x;
        }
    }
    const std::size_t cells = sprite->Region().texture.As<AtlasPage>()->unsent.size();
    // Both 10 and 12 are served by the copy of 16, so they share one place and the count of
    // patches below stays as it was.
    EXPECT_EQ(sprite->Region(Vec2(10)).uv, sprite->Region(Vec2(12)).uv);
    EXPECT_EQ(sprite->Region().texture.As<AtlasPage>()->unsent.size(), cells);
    // One painting for each of the sides 64, 32, 16 and 8; the repeated requests painted nothing.
    EXPECT_EQ(paints, 4);
}

TEST_F(TextureTest, AFullAtlasPageStillTakesASmallPictureBesideTallOnesBeforeASmallerPageIsMade) {
    // Each takes a cell of 244 by 304: six to a shelf, with 64 pixels to spare, and five shelves are the page's
    // height.
    std::vector<TextureRegion> tall;
    for (int i = 0; i < 30; ++i) tall.push_back(Atlas::Add(Bitmap(240, 300)));
    const Ref<Texture> page = tall.front().texture;
    // Thirty pictures are six on each of five shelves. If one had gone elsewhere, the page would
    // not be full and the rest would test nothing.
    ASSERT_EQ(std::ranges::count(tall, page, &TextureRegion::texture), 30);

    // With its margins this is 44 wide, which fits the 64 pixels left beside a shelf.
    const TextureRegion small = Atlas::Add(Bitmap(40, 40));
    EXPECT_EQ(small.texture, page);
    for (const TextureRegion& each : tall) EXPECT_TRUE(each.uv.Intersection(small.uv).IsEmpty());
    // At 244 wide this cannot use those leftovers, so a new page has to open, with at most a
    // quarter of the first one's area.
    const Ref<Texture> next = Atlas::Add(Bitmap(240, 300)).texture;
    EXPECT_NE(next, page);
    EXPECT_LE(next->Width() * next->Height() * 4, page->Width() * page->Height());
}

TEST_F(TextureTest, PicturesOfEveryHeightLieSideBySideOnTheBottomOfAPageAndThenOnTopOfTheLowest) {
    std::vector<TextureRegion> bottom;
    for (const int height : {296, 190, 120, 76, 48, 30, 18}) bottom.push_back(Atlas::Add(Bitmap(200, height)));
    const Ref<Texture> page = bottom.front().texture;
    for (const TextureRegion& each : bottom) {
        EXPECT_EQ(each.texture, page);
        // The cell's margin lifts a picture slightly off the page's edge, hence a limit of 3
        // pixels and not 0.
        EXPECT_LT(each.uv.min.y * static_cast<float>(page->Height()), 3.f);
    }
    // The next goes over the shortest, and not above the tallest.
    const TextureRegion above = Atlas::Add(Bitmap(200, 40));
    // Equal left edges put it on the picture of height 18. Its top then lies at roughly 64 pixels,
    // far below that of the picture of height 296.
    EXPECT_EQ(above.uv.min.x, bottom.back().uv.min.x);
    EXPECT_LT(above.uv.max.y, bottom.front().uv.max.y);
}

TEST_F(TextureTest, CellsOfMixedSizesNeverOverlapOrLeaveTheirPageTillTheNextPageOpens) {
    // A fixed seed gives the same sequence of sizes on each run, so a failure can be repeated.
    RandomSource random(5);
    Ref<AtlasPage> first;
    for (int added = 0;; ++added) {
        const bool isGlyph = random.Range(0, 3) > 0;
        const glm::ivec2 size = isGlyph ? glm::ivec2(random.Range(1, 40), random.Range(1, 50))
                                        : glm::ivec2(random.Range(20, 301), random.Range(20, 301));
        const Ref<AtlasPage> page = Atlas::Add(Bitmap(size.x, size.y)).texture.As<AtlasPage>();
        if (!first) first = page;
        if (page != first) {
            // Guards against a page that is given up early: it must have taken more than a hundred
            // pictures before another opens.
            EXPECT_GT(added, 100);
            break;
        }
        // The loop has no end of its own, so this stops it if a second page never comes.
        ASSERT_LT(added, 5000);
    }
    // Each patch is a cell with its margin: disjoint patches keep every picture's margin its own.
    const std::vector<AtlasPage::Patch>& cells = first->unsent;
    const auto rectOf = [](const AtlasPage::Patch& cell) {
        return Rect{Vec2(cell.corner), Vec2(cell.corner) + Vec2(cell.pixels.width, cell.pixels.height)};
    };
    const Rect page{Vec2(0), Vec2(first->Width(), first->Height())};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Rect cell = rectOf(cells[i]);
        // Clipping to the page leaves a cell's size unchanged only if the cell lies wholly inside
        // it.
        ASSERT_EQ(page.Intersection(cell).Size(), cell.Size()) << i;
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_TRUE(rectOf(cells[j]).Intersection(cell).IsEmpty()) << i << ", " << j;
    }
}

TEST_F(TextureTest, EveryShippedSpriteLoadsOnceByNameAndAMissingOneIsReported) {
    const Files::Path folder = Files::AssetsFolder() / "sprites";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        // Turns a file such as "a/b.svg" below the folder into the name "Sprites/a/b", which is
        // how sprites are loaded.
        const std::string path = "Sprites/" + entry.path().lexically_relative(folder).replace_extension().string();
        const Ref<Sprite> sprite = Sprite::Load(path);
        EXPECT_EQ(sprite, Sprite::Load(path));
        EXPECT_GT(sprite->Size().x, 0) << path;
        // Drawn as well as loaded, so that a fault in rasterising shows up here too.
        sprite->Region();
    }
    EXPECT_FALSE(Sprite::Load("Sprites/no such thing"));
    // One error in all: one logged for a shipped sprite above would raise the count as well.
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
