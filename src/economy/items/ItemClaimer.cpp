/*
 * Presents an item in a popup and reports the press that claims it. ShowItem fills in the picture
 * and ShowVisuals opens the popup and arms the button. ClaimPressed closes it, disarms the button
 * and raises OnClicked.
 */
#include "economy/items/ItemClaimer.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/toolkit/EasedAnimation.h"
#include "services/ads/YuansRect.h"
#include "services/publisher/Buttons.h"

namespace MorvekPackages::Tech::Items {

void ItemClaimer::ShowItem(Ref<Item> item) {
    // The item must not be null. Its icon may be, and then the frame keeps its size.
    image->sprite = item->icon;
    image->color = item->color;
    if (item->icon) image->Frame().SetSize(item->icon->Size());

    HapticHelper::HeavyImpact();
    Owner().SetAsLastSibling();
    if (YuansRect::Instance) YuansRect::Instance->ShowYuans(PanelType::UnlockSkinPanel);
    ShowVisuals();
}

void ItemClaimer::ShowVisuals() {
    visuals->SetActive(true);
    for (const Ref<EasedAnimation>& animation : animations) animation->StartAnimation();

    // One press is one claim, however often the popup was shown before it.
    claimButton->OnClicked.Unsubscribe(this, &ItemClaimer::ClaimPressed);
    claimButton->OnClicked.Subscribe(this, &ItemClaimer::ClaimPressed);
}

void ItemClaimer::ClaimPressed() {
    if (YuansRect::Instance) YuansRect::Instance->CloseYansAd();
    claimButton->OnClicked.Unsubscribe(this, &ItemClaimer::ClaimPressed);
    visuals->SetActive(false);
    // Raised last, so that a listener can show the next item at once: hiding or unsubscribing
    // after this would undo that new popup.
    OnClicked.Raise();
}

void DemoButton::LaunchItemClaimer() {
    if (skins.empty()) return;
    // The index relies on Range leaving out its upper end.
    itemClaimer->ShowItem(skins[static_cast<std::size_t>(Random::Range(0, static_cast<int>(skins.size())))]);
}

void GameplaySkinsBanner::SetBannerText(const std::string& text) { m_BannerText->text = text; }

}  // namespace MorvekPackages::Tech::Items
