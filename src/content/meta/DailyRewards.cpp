/*
 * Turns the daily reward data into a CycleData, builds the template row for one day, and assembles
 * the popup that uses both. DailyRewards holds the cycle and the row, and AddDailyReward takes
 * them from the kit, giving the cycle to a CycleController and the row to its CyclePopup. Presses
 * travel from the popup's buttons to the controller: a plain claim calls Collect, and a finished
 * video calls OnRVCompleted. The controller's itemCollected event then makes sure that the coin
 * counter is visible.
 */
#include "content/meta/DailyRewards.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/shop/Catalogue.h"
#include "content/shop/Economy.h"
#include "content/shop/ItemScreens.h"
#include "content/ui/Motion.h"
#include "economy/Shop/ShopData.h"
#include "engine/storage/Table.h"
#include "interface/rewards/CoinUiParent.h"
#include "interface/rewards/RewardManager.h"
#include "meta/DailyReward/CycleController.h"
#include "meta/DailyReward/CyclePopup.h"

using namespace MorvekPackages::Tech::Buttons;
using namespace MorvekPackages::Tool::DailyReward;
using namespace Widgets;

namespace {

// Pack ids count up from here by day index, so the third day (index 2) gets 2003.
constexpr int FirstPackId = 2001;
constexpr Vec2 RowSize{780, 122};
constexpr float RowRadius = 36;
constexpr float DayWidth = 250;
/// Over the offline earnings, which may open in the same run.
constexpr int PopupOrder = MenuOrder::Popups + 20;

// Needs Economy and Catalogue from the kit. The currency and skin page are stored before the loop,
// since each day picks its item from them.
Ref<CycleData> ReadCycle(const Kit& kit) {
    const Table table = DataFiles::Load("daily_reward.json");
    const auto cycle = Assets::Create<CycleData>("DailyRewardCycle");
    cycle->baseValue = table.Int("firstDay");
    cycle->dailyIncreaseValue = table.Int("dailyIncrease");
    cycle->claimMultiplier = table.Int("videoMultiplier");
    cycle->mainCurrency = kit.Get<Economy>().coins;
    cycle->subCategory = kit.Get<Catalogue>().videoPage;

    for (const Table& day : table["days"].Items()) {
        // Read before this day is appended, so it is the zero-based index: the first day gets 0,
        // pack id 2001 and the name "Day 1".
        const int index = cycle->NumberOfDays();
        const bool isSkin = day.Bool("skin", false);
        // Every skin day offers the last skin of the video page, so that page must hold at least
        // one skin when the file marks such a day. Both branches are converted to Ref<Item> to
        // give the conditional a single type.
        const Ref<Item> item = isSkin ? Ref<Item>(cycle->subCategory->skins.back()) : Ref<Item>(cycle->mainCurrency);
        const auto pack = Economy::NewReward(FirstPackId + index, "Day " + std::to_string(index + 1), item, 1);
        cycle->dailyRewards.push_back({.reward = pack, .isSkinReward = isSkin, .multiplier = day.Float("multiplier")});
    }
    return cycle;
}

// The tag is 250 - 32 = 218 wide and centred at 125, which leaves 16 free on each side of the day
// strip.
Ref<DayVisual> AddDayTag(Parent row) {
    const auto tag = Shape(row, {DayWidth - 32, 90}, Theme::Blue, 28).At(Anchor::Left, DayWidth / 2, 0).Named("Day");
    const auto visual = tag.Add<DayVisual>();
    const auto words = Row(tag, 12);
    visual->text = Label(words, "", {46, Color::White}, 100);
    visual->number = Label(words, "", {58, Color::White}, 84);
    visual->background = tag;
    visual->activatedColor = Theme::Prize.edge;
    return visual;
}

// Coins and skin are laid over each other in the space right of the day strip, 780 - 250 = 530
// wide. Each has its own container, so that the visual can show one and hide the other.
void AddPrizes(RewardContentVisual& visual) {
    const auto prize = Box(visual.Owner(), "Prize").Stretch({.left = DayWidth});
    const auto coins = Box(prize, "Coins");
    visual.currencyContainer = coins.Root();
    visual.currencyImage = Icon(coins, "coin", 88).At(-120, 0);
    visual.currencyAmount = Label(coins, "", Theme::Heading, 260).At(60, 0);

    const auto skin = Box(prize, "Skin");
    visual.skinContainer = skin.Root();
    Sunburst(skin, 200, Color::Hex(0xffc928)).At(-130, 0);
    visual.skinImage = Icon(skin, "gift", 200).At(-130, 0);
    Paragraph(skin, "NEW\nSKIN", {220, 150}, Theme::Heading.Sized(58).Colored(Theme::Video.edge)).At(110, 0);

    // Sits outside both containers, so hiding either leaves it alone. At -125 it falls between the
    // coin at -120 and the skin at -130 and covers both.
    visual.tickImage = Icon(prize, "tick", 76, Theme::Green).At(-125, 0);
    visual.alphaOpacityCollectedImage = 0.35f;
}

Ref<DailyItem> BuildRow() {
    const auto root = Box(Object::CreateTemplate("Daily reward templates"), "Day", RowSize);
    const auto row = root.Add<DailyItem>();
    const auto visual = row->rewardContentVisual = root.Add<RewardContentVisual>();
    // A zero size is enough here and for "Today" below, because Stretch makes both fill the row.
    visual->background = Shape(root, Vec2(0), Theme::Hollow, RowRadius).Stretch().Root();

    const auto today = Shape(root, Vec2(0), Color::Hex(0xffe27a), RowRadius).Stretch().Named("Today");
    const auto rim = today.Add<Ui::Outline>();
    rim->color = Theme::Orange;
    rim->distance = Vec2(7);
    visual->backgroundCollect = today.Root();

    row->dayVisual = AddDayTag(root);
    AddPrizes(*visual);
    return row;
}

// Call it only once `view.cycleController` and that controller's `cycleData` are set, since both
// are read here at once. The two buttons and their gap come to 2 * 376 + 28 = 780, the width of a
// day row.
void AddButtons(CyclePopup& view, Parent card) {
    const Ref<CycleController> controller = view.cycleController;
    const auto buttons = Row(card, 28).At(Anchor::Bottom, 0, 135);
    const Vec2 size(376, 156);

    const auto claim = Button(buttons, "CLAIM", Theme::Main, size).Named("Claim daily reward");
    view.buttonClaim = claim.Add<ButtonStandard>();
    view.buttonClaim->button = claim;
    view.buttonClaim->OnClicked.Bind(controller, &CycleController::Collect);

    // The label starts empty and is written on each showing, as "x3" for a multiplier of 3.
    const auto video = VideoButton(buttons, "", size).Named("Daily video");
    video.Add<Pulse>();
    view.buttonRV = video.Add<ButtonRV>();
    view.buttonRV->button = video;
    view.buttonRV->rewardedVideoType = RewardedVideoType::MultiplyReward;
    view.buttonRV->OnRVEnded.Bind(controller, &CycleController::OnRVCompleted);
    // The remote settings may have changed the multiplier by then.
    view.OnShow.Bind([label = video.label, cycle = controller->cycleData] {
        label->text = "x" + std::to_string(cycle->claimMultiplier);
    });
}

}  // namespace

DailyRewards::DailyRewards(const Kit& kit) : cycle(ReadCycle(kit)), row(BuildRow()) {}

void AddDailyReward(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    const auto layer = SortedLayer(menu.popups, "Daily reward", PopupOrder);
    const auto controller = layer.Add<CycleController>();
    controller->cycleData = kit.Get<DailyRewards>().cycle;
    // An empty purse is hidden, and the coins need somewhere to fly to.
    controller->itemCollected.Bind([] {
        // Looked up when an item is collected and not when the event is bound, so the manager may
        // be created later. Without a manager or a coin parent nothing happens.
        const Ref<RewardManager> rewards = RewardManager::instance;
        if (rewards && rewards->coinUiParent) rewards->coinUiParent->ForceShow();
    });

    const auto popup = Popup(layer, "DAILY REWARD", {880, 1400}, Closable::No, Theme::Prize);
    popup.card->SetAnchoredPosition({0, -20});
    Icon(popup.card, "gift", 170).At(Anchor::TopLeft, 70, 10).Tilt(12);
    const auto view = controller->cyclePopup = popup.Add<CyclePopup>();
    view->m_Group = popup;
    view->cycleController = controller;
    view->content = Column(popup.card, 16).Dock(Anchor::Top, 0, -118).Root();
    view->dailyItemTemplate = kit.Get<DailyRewards>().row;
    view->itemClaimer = AddItemClaimer(menu);
    view->itemAnimationScriptable = kit.Get<RewardParticles>().burst;
    view->collectAnimationOrigin = popup.card->Owner();
    // The target is dereferenced right here, so `coinTarget` must not be null.
    view->collectAnimationDestination = coinTarget->Owner();
    AddButtons(*view, popup.card);
}
