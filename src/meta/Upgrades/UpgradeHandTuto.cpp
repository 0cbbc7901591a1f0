/*
 * Each frame, puts the hand away once the coins no longer cover the upgrade or the player is past
 * level 10.
 */
#include "meta/Upgrades/UpgradeHandTuto.h"

#include "framework/levels/CurrentLevel.h"
#include "meta/Upgrades/UpgradeButton.h"

namespace {

constexpr int LastLevelWithHand = 10;

}  // namespace

void UpgradeHandTuto::OnFrame() {
    if (!myUpgradeButton) return;
    const int level = Quorvane::Internal::Settings::CurrentLevel::instance()->currentLevel();
    if (!myUpgradeButton->buttonActivated() || level > LastLevelWithHand) Owner().SetActive(false);
}
