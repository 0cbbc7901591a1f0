/*
 * Builds the popup for coins earned while away, and the object that governs the home screen's
 * feature buttons. AddOfflineEarnings fills an OfflinePanel with its widgets, shared values and
 * channels, then lets the managerStarted channel wake it. AddHomeButtonRule collects the existing
 * buttons by type and listens for the start of the game. In both, the listener is attached last,
 * so the handler finds its fields filled.
 */
#include "content/meta/MetaScreens.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/ui/Motion.h"
#include "economy/Shop/ShopButtons.h"
#include "interface/rewards/UICollectOfflineEarningsContainer.h"
#include "meta/FreeChest/FreeChestButton.h"
#include "meta/LevelSelector/LevelSelectorView.h"
#include "meta/Quests/QuestsView.h"
#include "meta/Upgrades/VirnelButtonsVisibility.h"
#include "meta/WheelOfFortune/ButtonWOF.h"

using namespace Widgets;

namespace {

using OfflinePanel = UICollectOfflineEarningsContainer;

struct OfflineAssets {
    Ref<GlobalInt> coins = NewAsset("OfflineCoinsEarned");
    Ref<GlobalInt> seconds = NewAsset("OfflineSeconds");

    explicit OfflineAssets(const Kit&) {}
};

// The group sits on the button itself, so one value can act on the button and all its contents.
Ref<UIButtonClaim> AsClaimButton(const Piece<ButtonParts>& button) {
    const auto claim = button.Add<UIButtonClaim>();
    claim->canvasGroup = button.Add<Ui::Group>();
    return claim;
}

// Fills in the panel's rays, coin heap and counter; the glow and the moon are decoration that it
// never sees. The heap is raised by 60 to leave room for the amount at -180.
void AddOfflinePrize(OfflinePanel& panel, Parent card) {
    const auto window = Shape(card, {740, 560}, Color::White, 48).Dock(Anchor::Top, 0, -190).Named("Prize");
    const auto sky = window.Add<Ui::GradientEffect>();
    sky->top = Color::Hex(0x3a2f96);
    sky->bottom = Color::Hex(0x2f9bf0);
    panel.imageRadialRayon = Icon(window, "rays", 560, Color::Hex(0xffe680, 0.8f));
    Icon(window, "glow", 540, Color::Hex(0xffe680));
    Icon(window, "upgrades/moon", 120).At(-270, 180);
    panel.rewardIcon = Icon(window, "coin_heap", 360).At(0, 60);

    const auto amount = Row(window, 6).At(0, -180);
    const auto style = Theme::Hero.Sized(136).Colored(Theme::Gold);
    // The sign is a label of its own, so the panel can rewrite the number alone: a text of "250"
    // reads "+250".
    Label(amount, "+", style.Sized(100));
    panel.textCountCoins = Label(amount, "0", style, 600);
}

}  // namespace

void AddOfflineEarnings(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    const auto root = Box(menu.popups, "Offline earnings").Stretch();
    // Only the popup starts inactive. The panel and its canvas are on the active root, so the
    // panel can still answer its channel while nothing shows.
    const auto popup = Popup(root, "WELCOME BACK!", {860, 1220}, Closable::No).Inactive();
    popup.card->Owner().Add<PopIn>();

    const auto panel = root.Add<OfflinePanel>();
    panel->gameObject = root.Root();
    panel->canvas = root.Add<Ui::Canvas>();
    panel->canvasGroup = popup;
    panel->container = popup.card->Owner();
    panel->totalCoinsEarned = kit.Get<OfflineAssets>().coins;
    panel->spendTimeInSeconds = kit.Get<OfflineAssets>().seconds;
    panel->_currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    panel->targetUICoin = coinTarget;
    panel->OnUpdateCoinEvent = kit.channels.updateCoins;
    panel->VALUE_TO_USE = kit.values.offlineValue;

    Label(popup.card, "While you were away you earned", Theme::Body.Sized(44), 740).At(Anchor::Top, 0, -132);
    AddOfflinePrize(*panel, popup.card);

    // The factor in this text is a literal, so it has to be kept in step with what
    // OnClickedClaimX5 pays.
    const auto video = VideoButton(popup.card, "CLAIM x5").At(Anchor::Bottom, 0, 335).Named("Offline video");
    video.Add<Pulse>();
    panel->claimRvBtn = AsClaimButton(video);
    video->onClick.Bind(panel, &OfflinePanel::OnClickedClaimX5);

    const auto plain = Button(popup.card, "CLAIM", Theme::Main, Theme::MediumButton).Named("Claim offline coins");
    panel->claimBtn = AsClaimButton(plain.At(Anchor::Bottom, 0, 140));
    plain->onClick.Bind(panel, &OfflinePanel::OnClickedClaim);

    panel->tips = Tip(popup).Root();
    ListenOn(menu.root, panel, kit.channels.managerStarted, &OfflinePanel::OnGameManagerHasStarted);
}

void AddHomeButtonRule(const Kit& kit) {
    using Quorvane::Tarnhollow::VirnelButtonsVisibility;
    // Run this after the home buttons have been built, because they are searched for once, here,
    // and buttons added later are not picked up. FindFirst yields a single object, so one button
    // of each type is governed.
    const auto rule = Object::Create("Home buttons")->Add<VirnelButtonsVisibility>();
    rule->_currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    rule->_shopButton = Object::FindFirst<MorvekPackages::Tool::Shop::ShopButton>(Search::All);
    rule->_freeChestButton = Object::FindFirst<FreeChestButton>(Search::All);
    rule->_buttonWOF = Object::FindFirst<ButtonWOF>(Search::All);
    rule->_questsButton = Object::FindFirst<QuestsButton>(Search::All);
    rule->_levelSelectorButton = Object::FindFirst<LevelSelectorButton>(Search::All);
    Listen(rule, kit.channels.gameHasStarted, &VirnelButtonsVisibility::OnGameStarted);
}
