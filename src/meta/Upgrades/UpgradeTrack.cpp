/*
 * Holds the rules that the single buttons and the tabbed panel share. UpgradeTrack derives price,
 * value and labels from a stored level, and UpgradeSale covers the steps of a purchase. Callers
 * check the money first, then pay, raise the level, commit and celebrate.
 */
#include "meta/Upgrades/UpgradeTrack.h"

#include "economy/items/CurrencyManager.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/save/BinaryPrefs.h"
#include "interface/menu/IMenuManager.h"
#include "race/extras/PerfectMessages.h"
#include "services/abtest/ABTestHandler.h"
#include "services/studio/AdsManager.h"
#include "services/studio/QvDremble.h"

using MorvekPackages::Tech::Items::CurrencyManager;

namespace {

constexpr int PricePerLevel = 20;
constexpr const char* UpdatedSuffix = "_alreadyUpdatedOneTime";

}  // namespace

int UpgradeTrack::Level() const {
    const int stored = level->value();
    const int clamped = std::clamp(stored, 0, MaxLevel);
    // A stored level out of range is repaired on reading, so even this const method may write.
    if (clamped != stored) level->set_value(clamped);
    return clamped;
}

void UpgradeTrack::SetLevel(int value) { level->set_value(std::clamp(value, 0, MaxLevel)); }

int UpgradeTrack::GetPrice(int atLevel) const {
    // Only the part after price0 is cut to a whole number. With price0 50, priceMult 0.5 and
    // priceBase 25, level 3 costs 50 + int(60 + 12.5) = 122.
    return price0 +
           static_cast<int>(static_cast<float>(PricePerLevel * atLevel) + priceMult * static_cast<float>(priceBase));
}

float UpgradeTrack::ValueAt(int atLevel) const {
    const auto x = static_cast<float>(atLevel);
    // A curve gives a share from 0 to 1, but without one the value keeps growing: level 4 is worth
    // 8.
    return animCurved ? Math::Clamp01(animCurved->value.Evaluate(x)) : std::pow(x, 1.5f);
}

// The key is built from the track's name, so a changed name loses the mark.
bool UpgradeTrack::alreadyUpdatedOneTime() const { return PreferenceCodec::GetBool(NAME->value + UpdatedSuffix); }

void UpgradeTrack::set_alreadyUpdatedOneTime(bool updated) {
    PreferenceCodec::SetBool(NAME->value + UpdatedSuffix, updated);
}

std::string UpgradeTrack::PriceText(int price) const { return Level() < MaxLevel ? std::to_string(price) : "MAX"; }

std::string UpgradeTrack::LevelText(std::string format) const {
    constexpr std::string_view Mark = "{0}";
    for (auto at = format.find(Mark); at != std::string::npos; at = format.find(Mark, at)) {
        // Players count from 1, so level 0 turns "LVL {0}" into "LVL 1". The digits put in can't
        // contain the mark, so the search ends.
        format.replace(at, Mark.size(), std::to_string(Level() + 1));
    }
    return format;
}

namespace UpgradeSale {

double Money() {
    const auto manager = CurrencyManager::Instance();
    return manager && manager->MainCurrency() ? manager->MainCurrency()->currentAmount : 0;
}

void Pay(int price, Ref<QvGameEvent> onPaid) {
    // Needs a currency to be there and the price to be checked already. The coins go first, so
    // listeners find the new amount.
    CurrencyManager::Instance()->MainCurrency()->Remove(price, true);
    onPaid->Raise();
}

bool PrefersVideo(bool canPay, int purchasesSinceVideo) {
    const Ref<ABTestHandler> flags = ABTestHandler::instance;
    // Under the flag, the video takes over from the second coin purchase after the last one, even
    // if the player can pay.
    return !canPay || (flags && flags->FS_UPGRADE() && purchasesSinceVideo > 1);
}

bool IsVideoOnOffer(const std::string& placement, int gameLevel) {
    return gameLevel > 1 && QvDremble::isInit() && QvDremble::adsManager() &&
           QvDremble::adsManager()->IsReadyRewardedVideo(placement);
}

void Commit() { MorvekPackages::Tech::BinaryPrefs::ForceSave(); }

void Celebrate(Ref<Entity> owner, const UpgradeTrack& track, Ref<QvGameEventString> onUpgrade) {
    // The name is copied, so the delayed call doesn't depend on the track still being there.
    Tween::After(owner, 0.1f, [onUpgrade, name = track.NAME->value] { onUpgrade->Raise(name); }).Unscaled();
    HapticHelper::Success();
    IMenuManager::DOCongratsLONG(PerfectMessages::GetPerfectMessage());
}

}  // namespace UpgradeSale
