/*
 * Builds the coin counter, the reward manager, the claim panel on the success page and the
 * new-item panel. Coins reach the manager's total by two events with one handler: those picked up
 * in the race come over collectCoin, those counted out by the claim panel over coinCountedUp. The
 * manager is built first because it yields the target of flying coins, which the claim panel needs
 * and AddRewards returns. menu.success and menu.successPage must be filled by then.
 */
#include "content/screens/RewardScreens.h"

#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Coins.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/shop/ItemScreens.h"
#include "content/ui/Motion.h"
#include "interface/results/LevelEndPanels.h"
#include "interface/rewards/CoinUI.h"
#include "interface/rewards/CoinUiParent.h"
#include "interface/rewards/PanelNewItemUnlockedControllerSO.h"
#include "interface/rewards/RewardManager.h"
#include "interface/rewards/UICollectRewardContainer.h"

using namespace Widgets;

namespace {

constexpr float CounterWidth = 270;
constexpr Vec2 CounterPlace{-Theme::Margin, -46};
constexpr Color RayColor = Color::Hex(0xffe680);

// The claim panel and the manager meet on coinCountedUp, so both have to take it from this one
// set; a second event of the same name would not connect them.
struct RewardAssets {
    /// Apart from the coins picked up, which quests count.
    Ref<QvGameEvent> coinCountedUp = NewAsset("CoinCountedUp");
    Ref<QvGameEvent> newItemClosed = NewAsset("OnCloseUnlockPopup");
    Ref<GlobalFloat> noThanksFadeDuration = NewValue("NoThanksFadeDuration", 0.4f);
    Ref<GlobalFloat> noThanksFadeDelay = NewValue("NoThanksFadeDelay", 2.6f);
    /// Its name forms a preference key.
    Ref<GlobalPlayerPrefsListString> itemsSeen = NewAsset("ItemsAlreadyUnlocked");
    Ref<CoinUI> flyingCoin;

    explicit RewardAssets(const Kit&) {
        const auto root = Box(Object::CreateTemplate("Reward templates"), "Flying coin");
        flyingCoin = root.Add<CoinUI>();
        flyingCoin->rect = root;
        flyingCoin->coinRenderer = Icon(root, "coin", 96).Root();
    }
};

/// Hides a model while something lies over its page: it stands in front of the whole canvas, and would show through.
class HideWhenCovered : public Component {
public:
    Ref<Object> model;

private:
    void OnLate() override {
        // Probes a single point, the page's own position on screen. No hit, or a hit inside the
        // page, keeps the model; a hit on anything else hides it. Something that covers the model
        // but not that point goes unnoticed.
        const Ref<Object> front = Ui::HitTest(Ui::ScreenPosition(Owner()));
        model->SetActive(!front || front->IsWithin(Owner()));
    }
};

// The counter is a shared widget fitted out with its own canvas and group. It starts hidden, and
// the four events bound below drive it from there.
Ref<CoinUiParent> AddCounter(const Kit& kit, const MenuCanvas& menu) {
    const auto counter = Counter(menu.counters, "coin", "0", CounterWidth).Named("Coins");
    counter.Dock(Anchor::TopRight, CounterPlace.x, CounterPlace.y);
    CountCoins(counter);

    const auto parent = counter.Add<CoinUiParent>();
    parent->textCoin = counter.label;
    parent->canvas = counter.Add<Ui::Canvas>();
    parent->canvasGroup = counter.Add<Ui::Group>();
    parent->Hide();
    Listen(parent, kit.channels.managerStarted, &CoinUiParent::OnGameManagerStarted);
    Listen(parent, kit.channels.gameHasStarted, &CoinUiParent::OnGameHasStarted);
    Listen(parent, kit.channels.levelCompleted, &CoinUiParent::OnLevelCompleted);
    Listen(parent, kit.channels.updateCoins, &CoinUiParent::OnUpdateCoinTotal);
    return parent;
}

Ref<RewardManager> AddManager(const Kit& kit, const MenuCanvas& menu) {
    const auto manager = Object::Create("RewardManager")->Add<RewardManager>();
    manager->coinUiParent = AddCounter(kit, menu);
    manager->useRewardManager = kit.values.useRewardManager;
    manager->coinUIPrefab = kit.Get<RewardAssets>().flyingCoin;
    manager->coin3DPrefab = kit.Get<CourseCoin>().prefab;
    // Beside the counter and not inside it, so that fading the counter's group does not fade the
    // coins that fly with this as their parent.
    manager->coinDestination = Box(menu.counters, "Coin target");
    // The middle of the coin icon, 50 in from the counter's left edge and 50 under its top: x is
    // -Margin + 50 - 270 = -Margin - 220, and y is -46 - 50 = -96. It follows CounterPlace and
    // CounterWidth, but the two 50s must be kept in step with the widget by hand.
    const Vec2 icon = CounterPlace + Vec2(50 - CounterWidth, -50);
    PieceOf<Ui::Frame>(manager->coinDestination).At(Anchor::TopRight, icon.x, icon.y);

    Listen(manager, kit.channels.collectCoin, &RewardManager::OnCollectCoin);
    // The same handler as for coins picked up, so claimed coins enter the total in the same way
    // without raising collectCoin.
    Listen(manager, kit.Get<RewardAssets>().coinCountedUp, &RewardManager::OnCollectCoin);
    Listen(manager, kit.channels.sceneWillReload, &RewardManager::OnMainSceneWillBeReloaded);
    Listen(manager, kit.channels.temporaryEventRefresh, &RewardManager::OnTemporaryEventsRefreshed);
    return manager;
}

// Puts both claim buttons on the same spot, which is also that of the next button on the page
// behind. They are alternatives, and showing two at once would lay one over the other.
Ref<UIButtonClaim> FitClaimButton(const Piece<ButtonParts>& button) {
    const auto claim = button.At(Anchor::Bottom, 0, 470).Add<UIButtonClaim>();
    claim->canvasGroup = button.Add<Ui::Group>();
    claim->imageMain = button.face;
    claim->imageOutline = button.edge;
    claim->text = button.label;
    button.Add<Pulse>();
    return claim;
}

// The order of creation is the order of drawing: rays, glow, then the heap of coins on top.
void AddPrize(UICollectRewardContainer& panel) {
    const auto prize = Box(panel.Owner(), "Prize").At(0, 80);
    panel.imageRadialRayon = Icon(prize, "rays", 1000, RayColor);
    Icon(prize, "glow", 800, RayColor);
    panel.rewardIcon = Icon(prize, "coin_heap", 480).At(0, 20);

    const auto amount = Row(prize, 8).At(0, -290);
    const auto style = Theme::Hero.Sized(160).Colored(Theme::Gold);
    // A label of its own, so that textCountCoins holds just the number and can be rewritten as the
    // count runs.
    Label(amount, "+", style.Sized(120));
    panel.textCountCoins = Label(amount, "0", style);
}

// Needs the success page, and inserts itself at the index the emblem was given, which moves the
// emblem one place further to the front.
void AddClaimPanel(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    const RewardAssets& assets = kit.Get<RewardAssets>();
    const auto page = Page(menu.successPage, "Claim panel").Inactive();
    // Its rays go behind the banner.
    page.Root()->SetSiblingIndex(1);
    const auto panel = page.Add<UICollectRewardContainer>();
    FitContainer(*panel);
    panel->noThanksFadeDuration = assets.noThanksFadeDuration;
    panel->noThanksFadeDelay = assets.noThanksFadeDelay;
    // The panel holds both ways onward: the claim event, and the event that the next button
    // raises.
    panel->onClickedClaimCoin = kit.channels.clickedClaimCoins;
    panel->onClickedNextLevelButton = kit.channels.clickedNextButton;
    // Not collectCoin, or quests would count claimed coins as picked up.
    panel->onCollectCoin = assets.coinCountedUp;
    panel->targetUICoin = coinTarget;
    AddPrize(*panel);

    const auto plain = Button(page, "CLAIM").Named("Claim coins");
    panel->claimBtn = FitClaimButton(plain);
    plain->onClick.Bind(panel, &UICollectRewardContainer::OnClickedClaim);

    const auto video = VideoButton(page, "CLAIM x5").Named("Video x5");
    panel->claimRvBtn = FitClaimButton(video);
    video->onClick.Bind(panel, &UICollectRewardContainer::OnClickedClaimX5);

    const auto decline = TextButton(page, "No thanks").At(Anchor::Bottom, 0, 290);
    // The group lets the link fade as one piece, by the delay and duration handed over above.
    panel->noThanksBtn = decline.Add<Ui::Group>();
    decline->onClick.Bind(panel, &UICollectRewardContainer::OnClickedNoThanks);
    // The success panel reaches the claim panel through this field alone.
    menu.success->uiCollectRewardContainer = panel;
}

// Both components sit on the root, which stays active, while the page below starts inactive. Close
// is bound to the panel on the root.
void AddNewItemPanel(const Kit& kit, const MenuCanvas& menu) {
    const auto root = Box(menu.popups, "New item").Stretch();
    root.Add<PanelNewItemUnlockedControllerSO>()->_listItemsAlreadyUnlocked = kit.Get<RewardAssets>().itemsSeen;
    const auto panel = root.Add<PanelNewItemUnlocked>();
    panel->OnCloseUnlockPopup = kit.Get<RewardAssets>().newItemClosed;

    const auto page = Page(root, "Page").Inactive();
    // Two fields for the same page, so they must be changed together.
    panel->container = panel->containerGO = page.Root();
    Backdrop(page, Color::Hex(0x3a2f96), Color::Hex(0x1f8fe0));

    const auto stage = Stage(page);
    stage.Add<PopIn>();
    const auto spot = Box(stage, "Spotlight").At(0, 20);
    // A braced list is evaluated from left to right, so the wide faint rays are made first and lie
    // behind the smaller bright ones.
    panel->radialImages = {Icon(spot, "rays", 1700, Color::White.WithAlpha(0.3f)), Icon(spot, "rays", 1150, RayColor)};
    Icon(spot, "glow", 1000);

    // Far enough in front of the canvas that no corner of the turning model dips behind it.
    const Ref<Object> stand = spot.Root()->AddChild("Stand", {0, 0, -520});
    // The tilt and scale go on the stand and not on the turntable, so the item can turn about its
    // own axis while the tilt stays put.
    stand->SetLocalEuler({-20, 0, 0});
    stand->SetLocalScale(Vec3(2.7f));
    panel->objectToShowParent = stand->AddChild("Turntable");
    // Switches the whole stand, and with it the turntable and whatever is placed on it.
    page.Add<HideWhenCovered>()->model = stand;

    const auto tag = Card(stage, {300, 120}, Theme::Danger, 40).At(0, 735).Tilt(4);
    Label(tag.face, "NEW!", Theme::Title.Sized(74).Edged(Theme::Danger.edge), 260);
    panel->text = Paragraph(stage, "", {820, 270}, Theme::Title.Sized(108)).At(0, 520);

    const auto close = Button(page, "CONTINUE").At(Anchor::Bottom, 0, 400).Named("Close new item");
    close->onClick.Bind(panel, &PanelNewItemUnlocked::Close);
}

}  // namespace

// The order of the first two calls is fixed, as the claim panel takes the target that the manager
// creates. The new-item panel depends on neither.
Ref<Ui::Frame> AddRewards(const Kit& kit, const MenuCanvas& menu) {
    const Ref<Ui::Frame> coinTarget = AddManager(kit, menu)->coinDestination;
    AddClaimPanel(kit, menu, coinTarget);
    AddNewItemPanel(kit, menu);
    return coinTarget;
}
