#pragma once

#include "economy/Shop/ShopData.h"
#include "framework/Vocabulary.h"
#include "services/analytics/MetaScopeView.h"

class Camera;
class ParticleSystem;
namespace Ui {
class Image;
class Text;
}  // namespace Ui
namespace MorvekPackages::Tech {
class ScrollRectSwipe;
namespace Items {
class GameplaySkinsBanner;
class PaymentPicker;
}  // namespace Items
}  // namespace MorvekPackages::Tech

namespace MorvekPackages::Tool::Shop {

class RVButton;
class RVOnlyButton;
class Shop;

/// The shop screen: a preview of the worn skin, the pages of one tab, and the way to pay for the page that is showing.
/// It lies under a canvas of its own, which it switches off while it is closed.
class ShopView : public MetaScopeView<ShopView> {
public:
    Ref<Camera> shopCamera;
    Ref<Tech::ScrollRectSwipe> scrollRect;
    Ref<Object> subCategoryDotZoneParent;
    Ref<Object> header;
    /// One at a time is active.
    Ref<Object> paymentArea, chestRoomArea, comingSoonArea, RVArea;
    Ref<Tech::Items::PaymentPicker> paymentPicker;
    Ref<RVButton> rvButton;
    Ref<RVOnlyButton> rvOnlyButton;
    /// The model takes this object's layer.
    Ref<Object> previewPlaceholder3D;
    Ref<Ui::Image> preview2D;
    Ref<ParticleSystem> confetti;
    /// Where the bonus coins fly to, and where they start.
    Ref<Ui::Frame> CoinDest, CointParent;
    Ref<QvGameEvent> OnShopClosed;
    /// They take the tab's `topBarColor`.
    std::vector<Ref<Ui::Image>> categoryButtonImages;
    Ref<Tech::Items::GameplaySkinsBanner> gameplaySkinsBanner;

    std::string ModuleName() const override { return "Shop"; }

    void CreateVisualShop(Ref<ShopData> shopData);
    void ShowCategory(Ref<CategoryData> category);
    void UpdateShopView(Ref<ShopData> shopData);
    void UpdateSkinPreview(Ref<Skin> skin);
    void DisplayPayment(Ref<Payment> shown);
    void UpdatePayment() { DisplayPayment(payment); }
    void UpdateSubCategoryTitle();
    void RequestPurchase();

    /// -1 while no tab is showing.
    int GetCurrentCategoryIndex() const;
    int GetCurrentSubCategoryIndex() const;

    // For the random-skin show
    void EnableInteractivity(bool on);
    void SelectToggle(Ref<Skin> skin);
    /// Highlights its tile; none clears the highlight.
    void SelectSkin(Ref<Skin> skin);

private:
    void Init() override;
    void OnShown();
    void OnHidden();
    void FirstHide();
    void OnSkinAquired(RoutineHandle& acknowledgement);

    void SetUpButtons(const ShopData& shopData);
    static Routine ResizeSubCategories(Ref<ShopView> view, Ref<ShopData> shopData);
    void UpdateCategoryColorsData(const CategoryData& category);
    void DisplayArea(const Ref<Object>& shown);
    void DisplayPower(const Skin& skin);
    void StartPop(bool show, float startTime);
    Routine PopPreview(Vec3 targetScale, bool show, float startTime);

    std::vector<Ref<CategoryVisual>> categories;  ///< in step with the shop's tabs
    Ref<Ui::Text> chestRoomText, comingSoonText, titleText;
    Ref<Payment> payment;
    Ref<Ui::Canvas> canvas;
    Ref<Object> previewInstance;
    RoutineHandle pop;
    Ref<Shop> shop;
};

}  // namespace MorvekPackages::Tool::Shop
