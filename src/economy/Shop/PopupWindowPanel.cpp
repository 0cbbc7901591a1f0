/*
 * Offers a random skin in return for watching an ad, on the way from the start button to the game.
 * Show decides whether the offer is due, SetData fills the window, and CallBack hands over the
 * skin. Paths without an offer end in OnClickCloseButton, whose callback lets the caller go on.
 */
#include "economy/Shop/PopupWindowPanel.h"

#include "economy/Shop/ShopData.h"
#include "economy/items/SkinManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/time/GlobalTaskQueue.h"
#include "framework/toolkit/ExtensionMethodsList.h"
#include "services/ads/ADManager.h"
#include "services/ads/AdmobManager.h"
#include "services/popups/TipsEff.h"

using MorvekPackages::Tech::ExtensionMethodsList;
using MorvekPackages::Tech::Items::SkinManager;
using MorvekPackages::Tool::Shop::SubCategorySkinData;
using Quorvane::Internal::Settings::CurrentLevel;

namespace {

constexpr int FirstOfferLevel = 3;
constexpr int PressesBetweenOffers = 4;
constexpr float SecondsBeforeCloseButton = 1;
// This text is just a storage key and is never evaluated. Changing it would make the first offer
// due again for players who have had it.
constexpr const char* FirstOfferKey = "CurrentLevel.instance.currentLevel==3";
constexpr const char* PlayAdKey = "IsPlayAd";
constexpr const char* AdName = "skin_mfzs";

int SavedLevel() { return CurrentLevel::instance()->currentLevel(); }

}  // namespace

void PopupWindowPanel::Show() {
    if (!Instance) {
        Instance = Instantiate(Assets::Load<PopupWindowPanel>(TemplatePath));
        ShowNum = 0;
    } else if (GetShowBool() && SavedLevel() >= FirstOfferLevel) {
        return Instance->SetData();
    }
    Instance->OnClickCloseButton();
}

bool PopupWindowPanel::GetShowBool() {
    // Counts of 0, 4 and above are due; 1 to 3 are not. The first time at level 3 is due whatever
    // the count.
    bool due = ShowNum == 0 || ShowNum >= PressesBetweenOffers;
    if (SavedLevel() == FirstOfferLevel && Preferences::GetInt(FirstOfferKey) == 0) {
        Preferences::SetInt(FirstOfferKey, 1);
        due = true;
    }
    if (due) ShowNum = 0;
    return due;
}

void PopupWindowPanel::SetData() {
    const auto page = mRVSkinData.As<SubCategorySkinData>();
    const bool canOffer = page && Tq::ADManager::Instance()->IsAdReady(AdName);
    currentSkin = canOffer ? ExtensionMethodsList::GetRandomValue(page->Purchasable()) : nullptr;
    if (!currentSkin) return OnClickCloseButton();

    mIcon->sprite = currentSkin->icon;
    mPlayAdToggle->SetOnSilently(true);
    // The toggle was set silently, so its handler is called by hand to store the choice and enable
    // the ad button.
    OnClickToggle(true);
    mWindow->SetActive(true);
    mCloseButton->SetActive(false);
    GlobalTaskQueue::AddTask(
        this, [this] { mCloseButton->SetActive(true); }, SecondsBeforeCloseButton);
}

void PopupWindowPanel::OnClickCloseButton() {
    mWindow->SetActive(false);
    if (CloseCallBack) CloseCallBack();
}

void PopupWindowPanel::OnClickToggle(bool isOn) {
    Preferences::SetInt(PlayAdKey, isOn ? 1 : 0);
    mAdButton->interactable = isOn;
}

void PopupWindowPanel::OnClickPlayAd() {
    const bool playing = QuenlithTools::WatchRewardedVideo(this, "video_get_newskin", [this](bool earned) {
        if (!earned) return;
        // The button stays off until CallBack, so a second press can't open another ad meanwhile.
        mAdButton->interactable = false;
        Tq::ADManager::Instance()->OpenAd(AdName, [this](bool isTrue) { CallBack(isTrue); });
    });
    if (!playing) TipsEff::Show(tips, QuenlithTools::VideoLoadingTip);
}

void PopupWindowPanel::CallBack(bool isTrue) {
    mAdButton->interactable = true;
    // A failed ad leaves the window open, with the button working again.
    if (!isTrue) return;
    SkinManager::Instance()->RestIsUsed();
    SkinManager::Instance()->CollectSkin(currentSkin);
    currentSkin->SetIsUsed(true);
    OnClickCloseButton();
}
