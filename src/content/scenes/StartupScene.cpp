/*
 * Builds the services first and then the menu with its screens, which are linked by what the calls
 * return. The menu canvas goes to nearly everything after it. The coin target from AddRewards goes
 * on to the screens that take one, and the home buttons from AddShop go to AddRewardModules. A
 * call can therefore move only as long as it stays behind the one whose result it takes.
 */
#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/course/endings/Endings.h"
#include "content/meta/DailyRewards.h"
#include "content/meta/Keys.h"
#include "content/meta/MetaScreens.h"
#include "content/meta/Quests.h"
#include "content/meta/RewardModules.h"
#include "content/meta/TimeAttack.h"
#include "content/meta/TimedEvents.h"
#include "content/race/RaceEffects.h"
#include "content/scenes/GameScenes.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/OptionalScreens.h"
#include "content/screens/PromotionIcon.h"
#include "content/screens/RaceHud.h"
#include "content/screens/RewardScreens.h"
#include "content/screens/TestTools.h"
#include "content/services/ServiceObjects.h"
#include "content/shop/Economy.h"
#include "content/shop/ItemScreens.h"
#include "content/shop/ShopScreen.h"
#include "content/sound/Sounds.h"

void BuildStartupScene(const Kit& kit) {
    AddWrapper(kit);
    AddOldDeviceDetection(kit);
    AddDynamicResolution(kit);
    AddMusic(kit);
    AddAdServices();
    AddTaskQueue();
    AddPoolManager(kit);

    const MenuCanvas menu = AddMenuCanvas(kit);
    AddRaceHud(kit, menu);
    // Needed by offline earnings, the shop, quests, time attack, reward modules and the daily
    // reward, so the rewards come before all of these.
    const Ref<Ui::Frame> coinTarget = AddRewards(kit, menu);
    AddUpgradePanels(kit, menu);
    AddOfflineEarnings(kit, menu, coinTarget);
    AddOptionalScreens(kit, menu);
    AddPromotionIcon(kit, menu);
    AddHiddenTestButtons(kit, menu);
    Endings::HoldSuccessPanel(menu);

    AddTimeManager(kit);
    AddItemManagers(kit);
    const auto homeButtons = AddShop(kit, menu, coinTarget);
    AddRewardParticles(kit, menu);
    AddKeys(kit, menu);
    AddQuests(kit, menu, coinTarget);
    AddTimedEvents(kit, menu);
    AddTimeAttack(kit, menu, coinTarget);
    // After the other home buttons: these two leave a gap while they cool down.
    AddRewardModules(kit, menu, coinTarget, homeButtons);
    AddDailyReward(kit, menu, coinTarget);
}
