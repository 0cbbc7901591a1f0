#pragma once

#include "economy/Shop/ShopData.h"
#include "engine/tween/Tween.h"
#include "framework/components/SingletonMB.h"

namespace Ui {
class Button;
class Frame;
class GridLayout;
class Image;
class Outline;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Ui
namespace MorvekPackages::Tech {
class ScrollRectSwipe;
}

namespace MorvekPackages::Tool::Shop {

/// Sizes a grid's cells so that they fill its own frame.
class DynamicGridLayoutGroup : public Component {
public:
    int line = 1, column = 1;  ///< fewer than 1 count as 1
    Ref<Ui::GridLayout> gridLayoutGroup;

protected:
    Vec2 CellSizeIn(const Ui::Frame& container) const;

private:
    void OnFrame() override;
};

/// Makes a grid's cells the largest squares that fit in a container.
class DynamicGridLayoutGroupCanvas : public DynamicGridLayoutGroup {
public:
    Ref<Ui::Frame> containerRectTransform;  ///< the canvas when left empty

private:
    void OnFrame() override;
};

/// The tile of one skin. Its object has a toggle, which is on while the skin is worn.
class SkinVisual : public Component {
public:
    int id = 0;
    Ref<Ui::Image> backgroundImage, skinIcon, placeholderIcon, LockedIcon, starImage;
    Ref<Object> SelectedOutline, LockedOutline;

    void Initialize(Ref<Skin> skin, Ref<Ui::ToggleGroup> group);
    /// Shows the state of the skin that it was made for.
    void UpdateSkinVisual();
    void EnableInteractivity(bool on);
    void TurnOn();

private:
    void DisplaySkin();
    void UpdateSelection(bool value);

    Ref<Skin> shown;
    Ref<Ui::Toggle> skinSelection;
    Ref<Ui::Outline> outline;
};

/// Bundles have no tiles yet.
class BundleVisual : public Component {};

/// One page: a grid of tiles, as wide as the screen.
class SubCategoryVisual : public Component {
public:
    Ref<DynamicGridLayoutGroupCanvas> dynamicGridLayoutGroupCanvas;
    Ref<Object> content;

    void Initialize(Ref<SubCategoryData> subCategory, Ref<Object> categoryObject);
    void ResizeComponent();
    /// The page's own rows and columns, where it has them, go before these.
    void ResizeContent(int line, int column, Ref<Ui::ScrollView> scrollView);
    void UpdateSubCategory();
    /// Enlarges that skin's tile, and no other.
    void SelectSkin(Ref<Skin> skin);
    Ref<SkinVisual> GetSkinVisual(Ref<Skin> skin) const;

private:
    Ref<SubCategoryData> page;
    std::vector<Ref<SkinVisual>> skinVisuals;
};

/// One tab: its pages side by side, and a dot for each. Its object has a row layout and a toggle group.
class CategoryVisual : public Component {
public:
    bool enableSubCategoryDots = true;
    Ref<Object> subCategoryDotTemplate;

    void Initialize(Ref<CategoryData> category, Ref<Object> dotsParent, Ref<Ui::ScrollView> scrollView);
    void Show();
    void Hide();
    void ResizeSubCategories(int line, int column);
    void UpdateCategory();
    void SelectSkin(Ref<Skin> skin);
    void SelectToggle(Ref<Skin> skin);

private:
    void OnPageChanged(int index);
    void UpdateToggleGroup();
    void InitDots(Ref<Object> dotsParent);
    void InstantiateDotsImage(int index);

    Ref<CategoryData> tab;
    Ref<Sprite> outlineSprite, circleSprite;
    std::vector<Ref<Ui::Image>> subCategoryDotImages;
    std::vector<Ref<Payment>> payments;
    std::vector<Ref<SubCategoryVisual>> subCategoryVisuals;
    Ref<Object> subCategoryDotZone;
    Ref<Tech::ScrollRectSwipe> scrollRect;
    Ref<Ui::ToggleGroup> toggleGroup;
};

/// The strip of page names, with a marker on the current one and an arrow at each end.
class ShopCategoryScrolling : public Tech::SingletonMB<ShopCategoryScrolling> {
public:
    Ref<Ui::Frame> CategorySelection;
    std::vector<Ref<Ui::Frame>> CategoryPositions;  ///< siblings of the marker
    std::vector<Ref<Ui::Text>> CategoryTexts;
    Color InactiveTextColor = Color::Grey;
    Ref<Ui::Button> RightButton, LeftButton;

    void OnPageChanged(int index, bool instant);
    void OnLeftArrowClicked() { OnCategoryClicked(_currentIndex - 1); }
    void OnRightArrowClicked() { OnCategoryClicked(_currentIndex + 1); }
    void OnCategoryClicked(int index);

private:
    Tween _moveTween;
    int _currentIndex = 0;
};

}  // namespace MorvekPackages::Tool::Shop
