/*
 * Builds the visible tabs, pages and skin tiles of the shop and keeps them in step with which
 * skins are owned and worn. A tab's visual creates one visual per page, and each skin page creates
 * one tile per enabled skin; UpdateCategory later refreshes along the same chain. Toggling a tile
 * writes back to its skin, so refreshes set toggles silently. A page change from the scroll view
 * goes to OnPageChanged, which updates the dots, the marker strip and the payment shown. The Shop
 * instance and its data must exist before tiles are made.
 */
#include "economy/Shop/ShopPages.h"

#include "economy/Shop/Shop.h"
#include "economy/Shop/ShopView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/toolkit/ScrollRectSwipe.h"
#include "race/arms/SkinGameplay.h"
#include "services/remote/RemoteConfigManager.h"

namespace MorvekPackages::Tool::Shop {

namespace {

constexpr float GridTopPadding = 20;
constexpr Vec3 HighlightScale{1.1f, 1.1f, 1};
constexpr float LentLockAlpha = 0.25f;
constexpr float MarkerSeconds = 0.2f;

// Needs a real skin: while nothing is lent, FreeSkin is null and a null skin would pass as lent.
bool IsLent(const Ref<Skin>& skin) { return skin == Shop::Instance()->FreeSkin(); }
// A lent skin counts as owned for display and for toggling, though isCollected stays false.
bool IsOwned(const Ref<Skin>& skin) { return skin->isCollected || IsLent(skin); }

void Present(const Ref<Ui::Image>& image, bool active, Color color, const Ref<Sprite>& sprite) {
    if (!image) return;
    image->Owner().SetActive(active);
    image->color = color;
    image->sprite = sprite;
}

}  // namespace

Ref<CategoryVisual> CategoryData::AddShopCategory(Ref<Ui::ScrollView> scrollView, Ref<Object> dotsParent) {
    const Ref<CategoryVisual> visual = Instantiate(categoryTemplate, scrollView->Viewport().Owner());
    // The name has to be set before Initialize, because each tile finds its tab by comparing the
    // tab's name with that of the object holding its toggle group.
    visual->Owner().name = name;
    visual->Initialize(this, dotsParent, scrollView);
    return visual;
}

Ref<SubCategoryVisual> SubCategoryData::AddSubCategory(Ref<Object> parent, Color) {
    const Ref<SubCategoryVisual> visual = Instantiate(visualTemplate, parent);
    // The parent is passed on because it carries the toggle group that the tiles join.
    visual->Initialize(this, parent);
    return visual;
}

Vec2 DynamicGridLayoutGroup::CellSizeIn(const Ui::Frame& container) const {
    // At least one cell each way, which also rules out a division by zero.
    const Vec2 cells = glm::max(Vec2(column, line), 1.f);
    // A row of n cells has n - 1 gaps. For a width of 340, padding of 20, spacing of 10 and 3
    // columns, 20 + 10 * 2 = 40 is taken off, and each cell gets 300 / 3 = 100.
    const Vec2 gaps = gridLayoutGroup->padding.Total() + gridLayoutGroup->spacing * (cells - 1.f);
    // A container smaller than its gaps gives cells of size 0 rather than a negative size.
    return glm::max((container.Size() - gaps) / cells, 0.f);
}

void DynamicGridLayoutGroup::OnFrame() {
    if (gridLayoutGroup) gridLayoutGroup->cellSize = CellSizeIn(*Owner().GetOrAdd<Ui::Frame>());
}

void DynamicGridLayoutGroupCanvas::OnFrame() {
    if (!gridLayoutGroup) return;
    // The canvas is only the fallback; ResizeContent sets the scroll view's frame instead.
    if (!containerRectTransform) containerRectTransform = Owner().GetInParent<Ui::Canvas>()->Frame();
    const Vec2 room = CellSizeIn(*containerRectTransform);
    gridLayoutGroup->columns = std::max(column, 1);
    // Cells are square and take the shorter side, so room for 100 by 140 gives 100 by 100.
    gridLayoutGroup->cellSize = Vec2(std::min(room.x, room.y));
    gridLayoutGroup->padding.top = GridTopPadding;
}

void SkinVisual::Initialize(Ref<Skin> skin, Ref<Ui::ToggleGroup> group) {
    // Set first, since the selection handler and UpdateSkinVisual both read it.
    shown = skin;
    skinSelection = Owner().Get<Ui::Toggle>();
    outline = Owner().GetInChildren<Ui::Outline>(Search::All);
    skinSelection->onValueChanged.Subscribe(this, &SkinVisual::UpdateSelection);
    // Runs before the toggle joins its group, so that it enters with the skin's worn state and not
    // the template's.
    UpdateSkinVisual();
    skinSelection->SetGroup(group);

    for (const Ref<CategoryData>& category : Shop::Instance()->Categories()) {
        if (category->name != group->Owner().name) continue;
        if (category->colorsData && backgroundImage) backgroundImage->color = category->colorsData->slotBackgroundColor;
        break;
    }
}

void SkinVisual::UpdateSkinVisual() {
    Owner().SetActive(static_cast<bool>(shown));
    if (!shown) return;
    // Silently, or a group that refuses to have none on would put the old skin back on the climber.
    skinSelection->SetOnSilently(shown->isUsed);
    id = shown->id;
    DisplaySkin();
}

void SkinVisual::DisplaySkin() {
    const bool owned = IsOwned(shown);
    Present(skinIcon, owned, shown->color, shown->icon);
    Present(placeholderIcon, !owned, Color::Grey, shown->icon);
    if (LockedIcon) {
        // The lock depends on isCollected alone, so a lent skin shows it too, but at an alpha of
        // 0.25 instead of 1.
        LockedIcon->Owner().SetActive(!shown->isCollected);
        LockedIcon->color = Color::White.WithAlpha(IsLent(shown) ? LentLockAlpha : 1);
    }
    if (LockedOutline) LockedOutline->SetActive(!owned);
    if (SelectedOutline) SelectedOutline->SetActive(shown->isUsed);
    // Hands the skin the value it already has; the point is to bring the outline into line with
    // it.
    UpdateSelection(shown->isUsed);
    EnableInteractivity(owned);
}

void SkinVisual::UpdateSelection(bool value) {
    // This is also the toggle's handler, so a change of the toggle that isn't silent changes what
    // is worn.
    shown->SetIsUsed(value);
    if (outline) outline->distance = value ? Vec2(10, -10) : Vec2(2, -2);
}

void SkinVisual::EnableInteractivity(bool on) { skinSelection->interactable = on; }

// Not silent, unlike the refresh, so that UpdateSelection puts the skin on.
void SkinVisual::TurnOn() { skinSelection->SetOn(true); }

void SubCategoryVisual::Initialize(Ref<SubCategoryData> subCategory, Ref<Object> categoryObject) {
    page = subCategory;
    // Done before the check for skins, so that the payment of a bundle page is restored too.
    page->LoadPayment();
    const auto skinPage = page.As<SubCategorySkinData>();
    if (!skinPage) return;

    for (const Ref<Skin>& skin : skinPage->skins) {
        // Disabled skins get no tile, so positions in skinVisuals need not match those in the
        // page's list. Look tiles up by id.
        if (!skin || !skin->enabled) continue;
        const Ref<SkinVisual> tile = Instantiate(Shop::Instance()->shopData->skinVisualTemplate, content);
        tile->Owner().name = skin->name;
        // The group sits on the tab, so the tiles of all its pages share one selection.
        tile->Initialize(skin, categoryObject->Get<Ui::ToggleGroup>());
        if (tile->starImage)
            tile->starImage->Owner().SetActive(skin->HasPower && Quorvane::Tarnhollow::SkinsHaveGameplay());
        skinVisuals.push_back(tile);
    }
}

void SubCategoryVisual::ResizeComponent() {
    const Ref<Ui::Canvas> canvas = Owner().GetInParent<Ui::Canvas>(Search::All);
    const Ref<Ui::Frame> frame = Owner().Get<Ui::Frame>();
    if (canvas && frame) frame->SetSize(canvas->Frame().Size());
}

void SubCategoryVisual::ResizeContent(int line, int column, Ref<Ui::ScrollView> scrollView) {
    if (!dynamicGridLayoutGroupCanvas) return;
    dynamicGridLayoutGroupCanvas->line = page && page->line != 0 ? page->line : line;
    dynamicGridLayoutGroupCanvas->column = page && page->column != 0 ? page->column : column;
    dynamicGridLayoutGroupCanvas->containerRectTransform = scrollView->Frame();
}

void SubCategoryVisual::UpdateSubCategory() {
    for (const Ref<SkinVisual>& tile : skinVisuals) {
        tile->UpdateSkinVisual();
        // Has to follow the refresh, which makes the tiles of owned skins interactive again.
        if (page->payment.As<Tech::Items::PaymentComingSoon>()) tile->EnableInteractivity(false);
    }
}

void SubCategoryVisual::SelectSkin(Ref<Skin> skin) {
    for (const Ref<SkinVisual>& tile : skinVisuals) {
        // Tiles that don't match go back to normal size, so passing no skin clears the highlight.
        tile->Owner().SetLocalScale(skin && tile->id == skin->id ? HighlightScale : Vec3(1));
    }
}

Ref<SkinVisual> SubCategoryVisual::GetSkinVisual(Ref<Skin> skin) const {
    for (const Ref<SkinVisual>& tile : skinVisuals) {
        if (skin && tile->id == skin->id) return tile;
    }
    return nullptr;
}

void CategoryVisual::Initialize(Ref<CategoryData> category, Ref<Object> dotsParent, Ref<Ui::ScrollView> scrollView) {
    tab = category;
    scrollRect = scrollView.As<Tech::ScrollRectSwipe>();
    toggleGroup = Owner().Get<Ui::ToggleGroup>();

    // Null pages are dropped here, so visuals and payments are filled side by side and one index
    // serves both.
    for (const Ref<SubCategoryData>& page : tab->PagesOfType<SubCategoryData>()) {
        if (VirnelSettings::Data()->IsRemoteConfigsEnable) {
            const auto record = RemoteConfigManager::Instance()->GetItem<SubCategoryServer>(page->id);
            // The record goes in before the page's visual is made, since the tiles come from the
            // page's skins and the payment is read just below.
            if (record) page->Initialize(*record);
        }
        subCategoryVisuals.push_back(page->AddSubCategory(Owner(), tab->backgroundColor));
        payments.push_back(page->payment);
    }
    scrollRect->content = Owner().Get<Ui::Frame>();
    UpdateToggleGroup();
    InitDots(dotsParent);
}

void CategoryVisual::UpdateToggleGroup() {
    for (const Ref<SubCategorySkinData>& page : tab->SkinPages()) {
        for (const Ref<Skin>& skin : page->skins) {
            // Catches a skin that is worn but no longer owned, such as one that was lent and taken
            // back.
            if (!skin || !skin->isUsed || IsOwned(skin)) continue;
            skin->SetIsUsed(false);
            // The replacement is the first collected skin of the same page, or else of the whole
            // tab; with none collected, nothing is put on. Being collected, it is passed over when
            // the loop reaches it.
            const Ref<Skin> neighbour = page->First(&Skin::isCollected);
            if (const Ref<Skin> next = neighbour ? neighbour : tab->FirstSkin(&Skin::isCollected))
                next->SetIsUsed(true);
        }
    }
    // With an owned skin in the tab, one toggle has to stay on. With none, the group must accept
    // that all are off.
    toggleGroup->allowSwitchOff = std::ranges::none_of(tab->Skins(), IsOwned);
}

void CategoryVisual::InitDots(Ref<Object> dotsParent) {
    if (dotsParent && subCategoryDotTemplate) {
        subCategoryDotZone = Instantiate(subCategoryDotTemplate, dotsParent);
        subCategoryDotZone->SetActive(enableSubCategoryDots);
    }
    const int pages = static_cast<int>(subCategoryVisuals.size());
    // Subscribes before the early return below, so a tab without dots still updates its payment
    // and title.
    if (pages > 0) scrollRect->OnPageChanged.Subscribe(this, &CategoryVisual::OnPageChanged);
    if (pages <= 1 || !subCategoryDotZone) {
        scrollRect->movement = Ui::Movement::Clamped;
        return;
    }
    outlineSprite = Sprite::Load("Sprites/Outline");
    circleSprite = Sprite::Load("Sprites/Circle");
    for (int index = 0; enableSubCategoryDots && index < pages; ++index) InstantiateDotsImage(index);
}

void CategoryVisual::InstantiateDotsImage(int index) {
    const Ref<Ui::Frame> frame = Ui::Frame::Create(fmt::format("dot {}", index), subCategoryDotZone);
    const Ref<Ui::Image> dot = subCategoryDotImages.emplace_back(frame->Owner().Add<Ui::Image>());
    dot->sprite = index == 0 ? circleSprite : outlineSprite;
}

void CategoryVisual::OnPageChanged(int index) {
    // Tabs built on the same scroll view all hear its page changes; a visual that isn't running
    // stays out of it.
    if (!IsRunning()) return;
    for (int i = 0; i < std::ssize(subCategoryDotImages); ++i) {
        subCategoryDotImages[i]->sprite = i == index ? circleSprite : outlineSprite;
    }
    if (const auto strip = ShopCategoryScrolling::Instance()) strip->OnPageChanged(index, false);
    // An index without a page leaves the payment and title as they were.
    if (index >= 0 && index < std::ssize(payments)) {
        ShopView::Instance()->DisplayPayment(payments[index]);
        ShopView::Instance()->UpdateSubCategoryTitle();
    }
    HapticHelper::LightImpact();
}

void CategoryVisual::Show() {
    Owner().SetActive(true);
    if (subCategoryDotZone) subCategoryDotZone->SetActive(enableSubCategoryDots);
    // The scroll view is handed in from outside and may last have shown another tab, so its
    // content is set at each showing.
    scrollRect->content = Owner().Get<Ui::Frame>();
    // The window may have changed its shape since the pages were made.
    for (const Ref<SubCategoryVisual>& page : subCategoryVisuals) page->ResizeComponent();
    // Comes last so that the layout works with the sizes just set.
    Ui::UpdateLayouts();
}

void CategoryVisual::Hide() {
    Owner().SetActive(false);
    // The dots hang under dotsParent and not under this object, so they have to be hidden
    // separately.
    if (subCategoryDotZone) subCategoryDotZone->SetActive(false);
}

void CategoryVisual::ResizeSubCategories(int line, int column) {
    for (const Ref<SubCategoryVisual>& page : subCategoryVisuals) {
        page->ResizeComponent();
        page->ResizeContent(line, column, scrollRect);
    }
}

void CategoryVisual::UpdateCategory() {
    // Settles which skin is worn before the tiles read it; the other way round they would show the
    // old state.
    UpdateToggleGroup();
    for (const Ref<SubCategoryVisual>& page : subCategoryVisuals) page->UpdateSubCategory();
}

void CategoryVisual::SelectSkin(Ref<Skin> skin) {
    const int index = scrollRect->CurrentPage();
    // Only the current page is rescaled; the other pages keep the highlight they had.
    if (index >= 0 && index < std::ssize(subCategoryVisuals)) subCategoryVisuals[index]->SelectSkin(skin);
    HapticHelper::LightImpact();
}

void CategoryVisual::SelectToggle(Ref<Skin> skin) {
    for (const Ref<SubCategoryVisual>& page : subCategoryVisuals) {
        // Searches every page and stops at the first tile. A skin without a tile, such as a
        // disabled one, changes nothing.
        if (const Ref<SkinVisual> tile = page->GetSkinVisual(skin)) return tile->TurnOn();
    }
}

void ShopCategoryScrolling::OnPageChanged(int index, bool instant) {
    _currentIndex = index;
    // Stops the move in progress, so that two tweens don't pull the marker to different places.
    _moveTween.Kill();
    // With 3 positions, index 5 is shown as 2. With no positions, last is -1, so shown is negative
    // and the next line leaves. The stored index stays unclamped.
    const int last = static_cast<int>(CategoryPositions.size()) - 1, shown = std::min(last, index);
    if (shown < 0) return;

    const Vec3 place = CategoryPositions[shown]->Owner().LocalPosition();
    if (instant) {
        CategorySelection->Owner().SetLocalPosition(place);
    } else {
        _moveTween = Tween::LocalMove(CategorySelection->Owner(), place, MarkerSeconds);
    }
    // Each arrow is off at its own end, and both are off when there is a single position.
    RightButton->interactable = shown < last;
    LeftButton->interactable = shown != 0;
    for (int i = 0; i < std::ssize(CategoryTexts); ++i) {
        CategoryTexts[i]->color = i == shown ? Color::White : InactiveTextColor;
    }
}

// Only the scroll view is told to move; the marker follows when its page change comes back through
// CategoryVisual::OnPageChanged.
void ShopCategoryScrolling::OnCategoryClicked(int index) { ShopView::Instance()->scrollRect->ChangePage(index); }

}  // namespace MorvekPackages::Tool::Shop
