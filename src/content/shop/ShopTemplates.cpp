/*
 * Builds the shop's tab, tile and page templates under one template object. Each builder puts its
 * pieces together and stores them in the fields of the visual component that it returns. The page
 * builder runs twice, and the constructor then fills the second page with question marks.
 */
#include "content/shop/ShopTemplates.h"

#include "content/ui/Widgets.h"
#include "economy/Shop/ShopPages.h"
#include "framework/feedback/SoundManager.h"

using namespace MorvekPackages::Tool::Shop;
using namespace Widgets;

namespace {

constexpr float TileCorner = 44;
constexpr Color LockedTile = Color::Hex(0xe6dcc8);

/// Lights a tile up, with a tick, while the random-skin show has it enlarged.
class Spotlight : public Component {
public:
    Ref<Object> light;

private:
    void OnLate() override {
        // The click has to be decided before `SetActive`, while the old state can still be read.
        // It sounds once as the tile grows past 1, not on each frame that it stays enlarged.
        const bool lit = Owner().LocalScale().x > 1;
        if (lit && !light->IsActiveSelf()) SoundManager::PlayFX("SOUND CLICK");
        light->SetActive(lit);
    }
};

// A negative inset reaches beyond the parent, and the corner grows by the same amount to keep the
// curves parallel: -11 gives a radius of 55.
PieceOf<Ui::Image> Slab(Parent parent, Color color, float inset = 0) {
    return Shape(parent, Vec2(0), color, TileCorner - inset).Stretch(Ui::Padding::All(inset));
}

Ref<Ui::Image> Picture(Parent tile, std::string name) {
    const auto picture = Shape(tile, Vec2(0), Color::White, 0).Stretch(Ui::Padding::All(20)).Named(std::move(name));
    picture->preserveAspect = true;
    return picture;
}

Ref<SkinVisual> BuildTile(Parent holder) {
    const auto root = Box(holder, "Tile");
    const Ref<SkinVisual> tile = root.Add<SkinVisual>();
    const Ref<Ui::Toggle> toggle = root.Add<Ui::Toggle>();
    toggle->greyWhenLocked = false;
    toggle->onValueChanged.Bind([](bool on) {
        if (on) SoundManager::PlayFX("SOUND UPGRADE");
    });

    const auto background = Slab(root, Color::White);
    background.Add<Ui::Outline>()->color = Color::Hex(0xa6d4f0);
    tile->backgroundImage = background;
    tile->LockedOutline = Slab(root, LockedTile, -3).Root();
    root.Add<Spotlight>()->light = Slab(root, Theme::Gold, -4).Inactive().Root();

    const auto worn = Slab(root, Theme::Green, -11).Named("Worn");
    worn->ringWidth = 13;
    tile->SelectedOutline = worn.Root();
    Icon(Shape(worn, Vec2(76), Theme::Green).Dock(Anchor::TopRight, 4, 4), "tick", 46);

    tile->placeholderIcon = Picture(root, "Shadow");
    tile->skinIcon = Picture(root, "Icon");
    tile->LockedIcon = Icon(root, "lock", 66).Dock(Anchor::BottomLeft, 14, 14);
    tile->starImage = Icon(root, "star", 64).Dock(Anchor::TopLeft, 10, -10);
    return tile;
}

Ref<SubCategoryVisual> BuildPage(Parent holder) {
    const auto root = Box(holder, "Page", Ui::ReferenceSize);
    // Three cells of 280, two gaps of 36 and the 50 at either side take up 1012 of the page's
    // width.
    const auto grid = Grid(root, 3, Vec2(280), Vec2(36));
    grid->padding = {.left = 50, .right = 50, .top = 20, .bottom = 20};

    const Ref<SubCategoryVisual> page = root.Add<SubCategoryVisual>();
    page->content = grid.Root();
    page->dynamicGridLayoutGroupCanvas = grid.Add<DynamicGridLayoutGroupCanvas>();
    page->dynamicGridLayoutGroupCanvas->gridLayoutGroup = grid;
    return page;
}

Ref<CategoryVisual> BuildTab(Parent holder) {
    const auto pages = Row(holder, 0).Dock(Anchor::Left);
    pages.Add<Ui::ToggleGroup>();
    const Ref<CategoryVisual> tab = pages.Add<CategoryVisual>();
    // The dots hang from the holder and not from the row, so they are no child of the tab, which
    // only refers to them.
    tab->subCategoryDotTemplate = Grid(holder, 12, Vec2(26), Vec2(18)).Named("Dots").Root();
    return tab;
}

}  // namespace

ShopTemplates::ShopTemplates(const Kit&) {
    const Ref<Object> holder = Object::CreateTemplate("Shop templates");
    tab = BuildTab(holder);
    tile = BuildTile(holder);
    page = BuildPage(holder);

    teaserPage = BuildPage(holder);
    // Six slots fill two rows of the page's three columns. As three is odd, the tilt alternates
    // down the columns too: 8, -8, 8 above -8, 8, -8.
    for (int i = 0; i < 6; ++i) {
        const auto slot = Shape(teaserPage->content, Vec2(0), LockedTile, TileCorner);
        Label(slot, "?", {170, Theme::Paper}).Tilt(i % 2 == 0 ? 8 : -8);
    }
}
