/*
 * Shows the shop: its tabs, the preview of a skin, the payment area and the effects of a win.
 * CreateVisualShop builds the tabs and buttons from the shop data; ShowCategory then opens the
 * view if need be, shows one tab and turns to the page of the worn skin. The preview holds one
 * model at a time, scaled by a single routine that is stopped before another starts. Purchase
 * requests are passed on to the shop.
 */
#include "economy/Shop/ShopView.h"

#include "economy/Shop/Shop.h"
#include "economy/Shop/ShopButtons.h"
#include "economy/Shop/ShopPages.h"
#include "economy/Shop/ShopProps.h"
#include "economy/items/ItemClaimer.h"
#include "economy/items/PaymentPicker.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/toolkit/ScrollRectSwipe.h"
#include "race/arms/SkinGameplay.h"
#include "race/extras/QvLocalizationManager.h"
#include "services/abtest/ABTestHandler.h"
#include "services/remote/RemoteConfigManager.h"

namespace MorvekPackages::Tool::Shop {

using namespace Tech::Items;
using Quorvane::Internal::Localization::QvLocalizationManager;

namespace {

/// A model that replaces another starts this far into growing.
constexpr float SwapHeadStart = 0.8f;

Ref<Ui::Text> TextUnder(const Ref<Object>& object) {
    return object ? object->GetInChildren<Ui::Text>(Search::All) : nullptr;
}

// Pages that do not hold skins are passed over. If no skin of the tab is worn, the first page is
// taken.
int PageOfUsedSkin(const CategoryData& category) {
    for (int index = 0; index < std::ssize(category.subCategories); ++index) {
        const auto page = category.subCategories[index].As<SubCategorySkinData>();
        if (page && page->First(&Skin::isUsed)) return index;
    }
    return 0;
}

}  // namespace

void ShopView::Init() {
    MetaScopeView::Init();
    canvas = Owner().GetInParent<Ui::Canvas>(Search::All);
    shop = Shop::Instance();

    OnTransitionFinished.Subscribe(this, [this] {
        // A transition can also end with the view shown, and the canvas must then stay on.
        if (!m_Visible) canvas->Owner().SetActive(false);
    });
    OnShow.Subscribe(this, &ShopView::OnShown);
    OnHide.Subscribe(this, &ShopView::FirstHide);
    OnHide.Subscribe(this, &ShopView::OnHidden);
    shop->OnSkinAcquired.Subscribe(this, &ShopView::OnSkinAquired);
}

void ShopView::OnShown() {
    if (shopCamera) shopCamera->Owner().SetActive(true);
    canvas->Owner().SetActive(m_Visible);
    StartPop(true, 0);
}

void ShopView::FirstHide() {
    canvas->Owner().SetActive(m_Visible);
    // Only the first hide switches the canvas directly; on later ones it goes off when the
    // transition ends.
    OnHide.Unsubscribe(this, &ShopView::FirstHide);
}

void ShopView::OnHidden() {
    if (shopCamera) shopCamera->Owner().SetActive(false);
    StartPop(false, 0);
    if (OnShopClosed) OnShopClosed->Raise();
}

void ShopView::CreateVisualShop(Ref<ShopData> shopData) {
    categories.clear();
    chestRoomText = TextUnder(chestRoomArea);
    comingSoonText = TextUnder(comingSoonArea);
    titleText = TextUnder(header);
    if (!shopData) return;

    SetUpButtons(*shopData);
    if (!scrollRect) return;
    for (const Ref<CategoryData>& category : shopData->categories) {
        if (category && VirnelSettings::Data()->IsRemoteConfigsEnable) {
            // Applied before the tab is built below, so that the tab is made from data that is
            // already up to date.
            const auto record = RemoteConfigManager::Instance()->GetItem<CategoryServer>(category->id);
            if (record) category->Initialize(*record);
        }
        // A missing category still takes a place, so that an index means the same here as in
        // shopData: if the second of three is null, the third tab stays at index 2.
        categories.push_back(category ? category->AddShopCategory(scrollRect, subCategoryDotZoneParent) : nullptr);
    }
    StartGlobalRoutine(ResizeSubCategories(this, shopData));
}

void ShopView::SetUpButtons(const ShopData& shopData) {
    const bool listedPrices = ABTestHandler::instance && ABTestHandler::instance->SHOP_PRICES();
    if (rvOnlyButton) rvOnlyButton->UpdateValue();
    if (rvButton) {
        rvButton->UpdateValue(shopData.RVBonusCurrency,
                              listedPrices ? shopData.ABTestRVBonusValue : shopData.RVBonusValue);
    }
    if (paymentPicker) paymentPicker->buttonPicker->onClick.Subscribe(this, &ShopView::RequestPurchase);
}

Routine ShopView::ResizeSubCategories(Ref<ShopView> view, Ref<ShopData> shopData) {
    co_await EndOfFrame();
    // The view may have been destroyed during the wait.
    if (!view) co_return;
    for (const Ref<CategoryVisual>& visual : view->categories) {
        if (visual) visual->ResizeSubCategories(shopData->line, shopData->column);
    }
}

void ShopView::ShowCategory(Ref<CategoryData> category) {
    if (categories.empty() || !category) return;
    // Read before Show, so that the test below can tell a change of tab from an opening; the
    // preview is replaced here only for a change of tab.
    const bool wasVisible = m_Visible;
    if (!wasVisible) Show("ShopView");
    ResizeCrossPromo::PushItemEvent.Raise(false);

    for (const Ref<CategoryVisual>& visual : categories) {
        if (visual) visual->Owner().name == category->name ? visual->Show() : visual->Hide();
    }
    if (wasVisible) UpdateSkinPreview(shop->UsedSkinOf(category));
    UpdateCategoryColorsData(*category);
    scrollRect->ChangePage(PageOfUsedSkin(*category), true);
}

void ShopView::UpdateCategoryColorsData(const CategoryData& category) {
    for (const Ref<Ui::Image>& image : categoryButtonImages) {
        if (image && category.colorsData) image->color = category.colorsData->topBarColor;
    }
}

void ShopView::UpdateShopView(Ref<ShopData> shopData) {
    for (const Ref<CategoryVisual>& visual : categories) {
        if (shopData && visual) visual->UpdateCategory();
    }
}

void ShopView::UpdateSkinPreview(Ref<Skin> skin) {
    // Worked out before the old model is destroyed, since its presence decides the start: a first
    // model grows from 0, a replacement from 0.8, so the preview does not shrink to nothing at
    // each change.
    const float headStart = previewInstance ? SwapHeadStart : 0;
    pop.Stop();
    Destroy(std::exchange(previewInstance, nullptr));

    // A model needs both a template and a place to stand; failing either, the icon is used.
    // Without a skin, neither is shown.
    const bool solid = skin && skin->previewTemplate && previewPlaceholder3D;
    if (previewPlaceholder3D) previewPlaceholder3D->SetActive(solid);
    if (preview2D) preview2D->Owner().SetActive(skin && !solid);
    if (!skin) return;

    DisplayPower(*skin);
    if (solid) {
        previewInstance = ExhibitModel(*skin, previewPlaceholder3D);
        previewInstance->SetLocalScale(Vec3(headStart));
        // With a fade-in of 1 second, a replacement starts at 0.8 seconds: the first step sets its
        // scale to 0.8 + 0.2 * 0.64 = 0.928, and the rest takes 0.2 seconds.
        StartPop(true, headStart * m_FadeInDuration);
    } else if (preview2D) {
        preview2D->sprite = skin->icon;
        preview2D->color = skin->color;
    }
}

void ShopView::DisplayPower(const Skin& skin) {
    if (!gameplaySkinsBanner) return;
    const bool shown = skin.HasPower && Quorvane::Tarnhollow::SkinsHaveGameplay();
    gameplaySkinsBanner->Display(shown);
    if (shown) gameplaySkinsBanner->SetBannerText(skin.PowerDescription);
}

void ShopView::StartPop(bool show, float startTime) {
    pop.Stop();
    // While the view is not running no routine starts, and the model keeps its scale until a later
    // pop.
    if (IsRunning()) pop = StartRoutine(PopPreview(Vec3(show ? 1 : 0), show, startTime));
}

Routine ShopView::PopPreview(Vec3 targetScale, bool show, float startTime) {
    // A reference of its own keeps the routine on this model even if previewInstance is replaced.
    const Ref<Object> model = previewInstance;
    if (!model || model->LocalScale() == targetScale) co_return;

    const float duration = show ? m_FadeInDuration : m_FadeOutDuration;
    const Vec3 startScale = model->LocalScale();
    for (float elapsed = Math::Clamp(startTime, 0, duration); model && elapsed < duration;) {
        const float share = elapsed / duration;
        // Squaring the share makes the change start slowly: halfway through the time, only a
        // quarter of it is done.
        model->SetLocalScale(Math::Lerp(startScale, targetScale, share * share));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends without setting a share of 1, so the exact target is set here. With a duration
    // of zero this is the only step.
    if (model) model->SetLocalScale(targetScale);
}

void ShopView::DisplayPayment(Ref<Payment> shown) {
    if (!shown) return;
    // Kept even when none of the kinds below fits; the areas then stay as they were.
    payment = shown;
    if (const auto price = payment.As<PaymentCurrency>()) {
        DisplayArea(paymentArea);
        if (paymentPicker) paymentPicker->Display(price);
    } else if (const auto chests = payment.As<PaymentChestRoom>()) {
        DisplayArea(chestRoomArea);
        if (chestRoomText) chestRoomText->text = QvLocalizationManager::Translate(chests->message);
    } else if (const auto soon = payment.As<PaymentComingSoon>()) {
        DisplayArea(comingSoonArea);
        if (comingSoonText) comingSoonText->text = soon->message;
    } else if (payment.As<PaymentRV>()) {
        DisplayArea(RVArea);
    }
}

void ShopView::DisplayArea(const Ref<Object>& shown) {
    for (const Ref<Object>& area : {paymentArea, chestRoomArea, comingSoonArea, RVArea}) {
        if (area) area->SetActive(area == shown);
    }
}

void ShopView::UpdateSubCategoryTitle() {
    const Ref<SubCategoryData> page = shop->GetCurrentSubCategoryData();
    if (titleText && page) titleText->text = page->title;
}

void ShopView::RequestPurchase() { shop->RequestPurchase(); }

void ShopView::OnSkinAquired(RoutineHandle& acknowledgement) {
    acknowledgement = {};
    HapticHelper::Failure();
    if (!confetti) return;
    confetti->Stop();
    confetti->Play();
}

int ShopView::GetCurrentCategoryIndex() const {
    for (int index = 0; index < std::ssize(categories); ++index) {
        // The shown tab is the one whose component is running. Without one, the -1 below makes
        // SelectToggle and SelectSkin do nothing.
        if (categories[index] && categories[index]->IsRunning()) return index;
    }
    return -1;
}

int ShopView::GetCurrentSubCategoryIndex() const { return scrollRect->CurrentPage(); }

// Both are switched together: a reveal works on the current tab and page, which the player must
// not change while the highlight hops.
void ShopView::EnableInteractivity(bool on) { m_Group->interactable = scrollRect->m_Interactable = on; }

void ShopView::SelectToggle(Ref<Skin> skin) {
    if (const int index = GetCurrentCategoryIndex(); index >= 0) categories[index]->SelectToggle(skin);
}

void ShopView::SelectSkin(Ref<Skin> skin) {
    if (const int index = GetCurrentCategoryIndex(); index >= 0) categories[index]->SelectSkin(skin);
}

}  // namespace MorvekPackages::Tool::Shop
