#pragma once

#include <string>

#include "framework/Vocabulary.h"

/// Something that is bought level by level: its saved level, its price and what it is worth.
struct UpgradeTrack {
    static constexpr int MaxLevel = 100;

    /// The racer tells the upgrades apart by a word in it. It forms a preference key too.
    Ref<GlobalString> NAME;
    Ref<GlobalAnimationCurved> animCurved;  ///< from level to value; may be absent
    Ref<GlobalPlayerPrefsInt> level;
    Ref<GlobalFloat> VALUE_TO_USE;  ///< where the rest of the game reads the value
    int price0 = 20;
    int priceBase = 20;
    float priceMult = 1.5f;
    /// Announced, and neither tutored nor sold.
    bool AVAILABLE_SOON = false;

    /// A stored level outside 0 to 100 is put right.
    int Level() const;
    void SetLevel(int value);
    bool IsForSale() const { return !AVAILABLE_SOON && Level() < MaxLevel; }
    int GetPrice(int atLevel) const;
    /// The curve's, between 0 and 1. With no curve, the level to the power of 1.5.
    float ValueAt(int atLevel) const;

    /// The hand has done its job here.
    bool alreadyUpdatedOneTime() const;
    void set_alreadyUpdatedOneTime(bool updated);

    /// The next level's price, or a word to say that there is none.
    std::string PriceText(int price) const;
    /// `format` with the level, as players count it, in place of "{0}".
    std::string LevelText(std::string format) const;
};

/// What the two upgrade panels do alike.
namespace UpgradeSale {

/// The player's coins; none before the currencies exist.
double Money();
/// Takes the price, and announces it on `onPaid`.
void Pay(int price, Ref<QvGameEvent> onPaid);
/// Whether a video stands in for the price: when coins are short or, under a flag, after two purchases with them.
bool PrefersVideo(bool canPay, int purchasesSinceVideo);
bool IsVideoOnOffer(const std::string& placement, int gameLevel);
/// Puts the new level on the disk with the coins that paid for it, as a skin purchase is: the player has seen it done.
void Commit();
/// Praises the player, and a moment later tells the racer and the camera.
void Celebrate(Ref<Entity> owner, const UpgradeTrack& track, Ref<QvGameEventString> onUpgrade);

/// A purchase counts towards the next video offer only this much later.
inline constexpr float CountDelay = 0.2f;

}  // namespace UpgradeSale
