/*
 * Sets up the success panel on waking, from four test flags: if any is on, the panel waits to be
 * opened and uses the other claim container. Before the flags are initialised it changes nothing.
 */
#include "interface/results/UIPAnelSuccessABTestHelper.h"

#include "interface/results/LevelEndPanels.h"
#include "interface/rewards/UICollectRewardContainer.h"
#include "services/abtest/ABTestHandler.h"

void UIPAnelSuccessABTestHelper::OnWake() {
    if (!ABTestHandler::isInit) return;
    const ABTestHandler& flags = *ABTestHandler::instance;
    const bool endingPlays =
        flags.ENDGAME_ALL() || flags.ENDGAME_JUMP() || flags.ENDGAME_CHEST() || flags.ENDGAME_PODIUM();
    UIPanelSuccess->AutoSpawnSuccess = !endingPlays;

    const Ref<UICollectRewardContainer> used = endingPlays ? ABTestContainer : DefaultContainer;
    const Ref<UICollectRewardContainer> other = endingPlays ? DefaultContainer : ABTestContainer;
    UIPanelSuccess->uiCollectRewardContainer = used;
    // With one container in both roles, this would switch off the one in use.
    if (other && other != used) other->Owner().SetActive(false);
}
