/*
 * Drives the home screen's way into the shop and the two buttons that reward a watched video.
 * ShopButton asks the shop for prices and worn skins, and opens it on its own tab. Both video
 * buttons go through WatchVideo, and an earned video leads on to their OnComplete. RVButton then
 * grants currency itself after a delay, while RVOnlyButton leaves the choice and the unlocking to
 * Shop::RequestPurchase. RVButton::UpdateValue has to run before its video is offered, since
 * OnComplete pays the currency and amount stored there.
 */
#include "economy/Shop/ShopButtons.h"

#include "economy/Shop/Shop.h"
#include "economy/Shop/ShopView.h"
#include "economy/items/CurrencyManager.h"
#include "economy/items/DelayedGrant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/rewards/RewardManager.h"
#include "services/abtest/ABTestHandler.h"
#include "services/ads/AdmobManager.h"
#include "services/popups/TipsEff.h"
#include "services/publisher/MorvekDremble.h"

namespace MorvekPackages::Tool::Shop {

using namespace Tech::Items;

namespace {

/// Lets the flying coins reach the counter first.
constexpr float BonusDelay = 1.5f;

/// The price of a tab's last coin page, in the first tab whose coin pages have a skin left.
Ref<PaymentCurrency> PriceToAnnounce(const Shop& shop) {
    Ref<PaymentCurrency> announced;
    for (const Ref<CategoryData>& category : shop.Categories()) {
        for (const Ref<SubCategorySkinData>& page : category->SkinPages()) {
            const auto price = page->payment.As<PaymentCurrency>();
            // Once one coin page has a skin left, later coin pages of the tab replace the price
            // even when they are sold out. Pages at 100 with a skin left and 200 sold out announce
            // 200; if both are sold out, the next tab is tried.
            if (price && (announced || !page->Uncollected().empty())) announced = price;
        }
        if (announced) break;
    }
    return announced;
}

void WatchVideo(Ref<Entity> owner, const std::string& place, Ref<Object> tips, std::function<void()> onEarned) {
    // There are two separate outcomes: a video that doesn't start shows the tip, and one that ends
    // unearned does nothing.
    const bool playing = QuenlithTools::WatchRewardedVideo(owner, place, [onEarned](bool earned) {
        if (earned) onEarned();
    });
    if (!playing) TipsEff::Show(tips, QuenlithTools::VideoLoadingTip);
}

}  // namespace

void ShopButton::OnWake() {
    if (text && category) text->text = category->name;
}

void ShopButton::RefreshNotification() {
    const Ref<Shop> shop = Shop::Instance();
    if (!shop || !shop->IsInitialized()) return;
    const Ref<PaymentCurrency> price = PriceToAnnounce(*shop);
    // A null price switches the badge off before it is dereferenced. Holding exactly the price is
    // enough.
    Notification->SetActive(price && CurrencyManager::Instance()->MainCurrency()->currentAmount >= price->Price());
}

void ShopButton::DisplayShop() {
    if (const Ref<Shop> shop = Shop::Instance()) {
        const Ref<Skin> lent = shop->FreeSkin(), worn = shop->UsedSkinOf(category);
        // A lent skin replaces the worn one when the shop opens. With nothing worn in this tab, or
        // the lent skin already on, neither the flags nor the screen need changing.
        if (lent && worn && worn != lent) {
            worn->SetIsUsed(false);
            lent->SetIsUsed(true);
            shop->UpdateShop();
        }
        shop->ShowCategory(category);
    }
    Notification->SetActive(false);
}

void ShopButton::ShowButton() { SetShown(!gameHasStarted->value && currentLevel->currentLevel() > 1); }

void ShopButton::SetShown(bool shown) {
    canvas->SetEnabled(shown);
    graphicRaycaster->SetEnabled(shown);
}

void ButtonMetasVisibilityHandler::OnWake() {
    SetButtonsActive(false);
    OnABTestInitialized();
}

void ButtonMetasVisibilityHandler::OnABTestInitialized() {
    // The flags are tested first, so isInit is set only once they can be read. The frames before
    // that pass through here without effect.
    if (!ABTestHandler::isInit || std::exchange(isInit, true)) return;
    // Off first, so that each button refreshes itself.
    SetButtonsActive(false);
    SetButtonsActive(true);
    // Ends the calls from OnFrame, as the work is done.
    SetEnabled(false);
}

void ButtonMetasVisibilityHandler::SetButtonsActive(bool active) const {
    for (const Ref<Component>& button : {Ref<Component>(shopButton), buttonWOF, freeChestButton}) {
        if (button) button->Owner().SetActive(active);
    }
}

void RVButton::UpdateValue(Ref<Currency> currency, double bonus) {
    RVBonusValue = bonus;
    RVBonusCurrency = currency ? currency : CurrencyManager::Instance()->MainCurrency();
    value->text = "+" + ExtensionMethodsDouble::ToShortString(bonus);

    // Detaching first keeps repeated updates from registering the button twice.
    AnalyticsFacade::DettachObservable(this);
    AnalyticsFacade::AttachObservable(this);
}

void RVButton::OnRewardedVideoLoaded(bool loaded) {
    if (buttonPicker) buttonPicker->interactable = loaded;
}

void RVButton::ShowRewardedVideo() {
    WatchVideo(this, "video_get_shop_getCoin", tips, [this] { OnComplete(true); });
}

void RVButton::OnComplete(bool success) {
    // Listeners hear of failures too; everything after the next check is for success alone.
    onRVCompleted.Raise(*this, success);
    if (!success) return;

    Log::Info("ShowRewardedVideo OnComplete");
    MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", "ShopCurrency"}});
    const int amount = Math::SaturateToInt(RVBonusValue);
    itemCollected.Raise(RVBonusCurrency->id, 0, RVBonusCurrency->name, amount, "RVButton");

    // The currency and bonus are copied, so an UpdateValue during the delay can't change what is
    // paid. The full double is granted; the saturated int serves only the event and the coin
    // animation.
    GrantAfter(BonusDelay, [currency = RVBonusCurrency, bonus = RVBonusValue] {
        CurrencyManager::Instance()->AddToCurrency(bonus, currency);
        CurrencyManager::Instance()->OnCurrencyChangedInvoker1();
    });

    // The grant is already scheduled, so leaving here costs only the animation.
    if (!RewardManager::instance) return;
    const Ref<ShopView> view = ShopView::Instance();
    RewardManager::instance->CancelCurrentAnim();
    RewardManager::SpawnUICoins(view->CointParent, view->CoinDest, view->CointParent, {}, true, false, amount);
}

void RVOnlyButton::UpdateValue() {
    const auto ads = QuenlithTools::AdmobManager::GetInstance();
    if (!ads) return;
    ads->loadRewardedAdSuccess.Unsubscribe(this, &RVOnlyButton::OnRewardedVideoLoaded);
    ads->loadRewardedAdSuccess.Subscribe(this, &RVOnlyButton::OnRewardedVideoLoaded);
}

void RVOnlyButton::OnRewardedVideoLoaded() {
    if (buttonPicker) buttonPicker->interactable = true;
}

void RVOnlyButton::ShowRewardedVideo() {
    // Nobody should sit through a video for a page with nothing left: the request just turns the page.
    const auto page = Shop::Instance()->GetCurrentSubCategoryData().As<SubCategorySkinData>();
    // A page that isn't made of skins gives null here and goes on to the video.
    if (page && page->Purchasable().empty()) return Shop::Instance()->RequestPurchase();

    WatchVideo(this, "video_get_shop_getSkin", tips,
               [this] { MorvekDremble::ShowRewardedVideo([this](bool success) { OnComplete(success); }, "skin"); });
}

void RVOnlyButton::OnComplete(bool success) {
    if (success) {
        MorvekDremble::TrackCustomEvent("RV_Watched", {{"source", "RVSkin"}});
        Shop::Instance()->RequestPurchase();
    }
    // Also runs after a failure. OnRewardedVideoLoaded turns the button on again, which relies on
    // the subscription made in UpdateValue.
    buttonPicker->interactable = false;
}

}  // namespace MorvekPackages::Tool::Shop
