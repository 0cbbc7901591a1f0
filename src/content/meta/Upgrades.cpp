/*
 * Reads the upgrade tracks from upgrades.json and builds two ways to buy them: a row of cards for
 * speed, arms and offline earnings, and a tabbed panel that has ink as well. Each sits under an
 * UpgradeManager of its own. They use the same track configs and the same channels, so a purchase
 * made in one is heard by both managers. Cards and tabs form chains in which each is given the one
 * before it as the upgrade to wait for. The order of the AddCard and AddTab calls is therefore a
 * rule of the game as well as a layout.
 */
#include "content/meta/Upgrades.h"

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/CourseKit.h"
#include "content/meta/MetaScreens.h"
#include "content/screens/MenuCanvas.h"
#include "content/shop/Economy.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "engine/scene/Animator.h"
#include "engine/storage/Table.h"
#include "interface/feedback/SoundButtons.h"
#include "interface/menu/MenuWidgets.h"
#include "interface/menu/Tutorials.h"
#include "meta/Upgrades/UpgradeHandTuto.h"
#include "meta/Upgrades/UpgradeManager.h"
#include "race/arms/UpgradePacks.h"

using namespace Widgets;
using namespace Quorvane::Tarnhollow;
using Track = Upgrades::Track;

namespace {

// The level and the value are passed in and stored by reference, so whoever holds the same shared
// objects sees the same numbers. The key picks the entry in the table and also names the asset and
// the icon: "speed" gives "Upgrades/speed" and "upgrades/speed".
Track ReadTrack(const Table& table, const std::string& key, Ref<GlobalPlayerPrefsInt> level, Ref<GlobalFloat> value) {
    const Table entry = table[key];
    const auto config = Assets::Create<IncrementalPanelConfig>("Upgrades/" + key);
    config->NAME = Assets::Make<GlobalString>();
    config->NAME->value = entry.Text("name");
    config->level = level;
    config->VALUE_TO_USE = value;
    // The curve is optional. Without it animCurved stays as the new config had it, so code that
    // reads it has to allow for that.
    if (entry.Has("valueByLevel")) {
        config->animCurved = Assets::Make<GlobalAnimationCurved>();
        config->animCurved->value = AnimationCurve::Linear(entry.List<Vec2>("valueByLevel"));
    }
    return {config, entry.Text("label"), "upgrades/" + key, {entry.Colour("face"), entry.Colour("edge")}};
}

// What both panels have

/// Keeps the two pictures of a hand tapping for as long as it is shown.
class TapWhileShown : public TutoContainer {
    void OnEnable() override { ShowTuto(); }
};

/// Its object is at the fingertip.
PieceOf<ButtonUpgradeTuto> AddHand(Parent parent, float size) {
    // The boxes have no size and the picture is moved off their origin, so the tilt turns the
    // glove about the fingertip and At places the fingertip itself.
    const auto hand = Box(parent, "Hand", Vec2(0)).Inactive();
    const auto glove = Box(hand, "Glove", Vec2(0)).Tilt(28);
    Icon(glove, "hand", size).At(size * 0.11f, size * -0.45f);
    const auto animator = hand.Add<Animator>();
    // Unscaled time keeps the hand tapping while the game's time is slowed or stopped.
    animator->unscaledTime = true;
    const Vec3 lifted(size * 0.12f, size * -0.2f, 0);
    // The glove starts drawn back, touches at 0.35 and is back at 0.8, where the loop closes
    // without a jump. For a size of 190, drawn back means 22.8 to the right and 38 down.
    animator->AddState("Point").Loop().Position(glove.Root(), {{0, lifted}, {0.35f, Vec3(0)}, {0.8f, lifted}});

    const auto touch = Box(hand, "Touch", Vec2(0));
    // The rings are made after the glove, so they are moved to the front of the sibling list to be
    // drawn behind it.
    touch.Root()->SetSiblingIndex(0);
    const auto ripples = touch.Add<TapWhileShown>();
    for (const float share : {0.36f, 0.42f}) {
        ripples->images.push_back(Shape(touch, Vec2(size * share), Color::White.WithAlpha(0.75f)));
        ripples->images.back()->ringWidth = size * 0.04f;
    }
    return PieceOf<ButtonUpgradeTuto>(hand.Add<ButtonUpgradeTuto>());
}

PieceOf<Ui::Image> AddSoonBadge(Parent parent, float width) {
    // Height and text follow the width: 340 gives a badge 115.6 high with text of 78.2. It starts
    // hidden, and its owner gets the object to switch it on.
    const auto badge = Shape(parent, {width, width * 0.34f}, Theme::Ink).Named("Soon").Tilt(8).Inactive();
    Label(badge, "SOON", {width * 0.23f, Color::White});
    return badge;
}

/// Its contents go into its group's object.
Ref<UpgradeManager> AddManager(const Kit& kit, Parent parent, std::string name) {
    // The manager is on the outer box, which stays active, and its contents are on an inner page
    // that starts inactive. On the page itself the manager would be switched off along with what
    // it has to show.
    const auto root = Box(parent, std::move(name)).Stretch();
    const auto manager = root.Add<UpgradeManager>();
    manager->gameObject = root.Root();
    manager->canvas = root.Add<Ui::Canvas>();
    manager->canvasGroup = Page(root, "Contents").Inactive();
    // Both managers get the ink config, including that of the row, which has no card for ink.
    manager->incrementalPanelConfigINK = kit.Get<Upgrades>().ink.config;
    manager->useUpgradeManager = kit.Get<Upgrades>().useUpgradeManager;
    manager->gameHasStarted = kit.values.gameHasStarted;

    const SharedChannels& channels = kit.channels;
    Listen(manager, channels.managerStarted, &UpgradeManager::OnGameManagerStarted);
    Listen(manager, channels.gameHasStarted, &UpgradeManager::OnGameStarted);
    Listen(manager, channels.specificLevelSelected, &UpgradeManager::CHRONO_OnSpecificLevelClicked);
    Listen(manager, channels.upgradeBought, &UpgradeManager::OnUpgrade);
    Listen(manager, channels.upgradeCameraDone, &UpgradeManager::OnAnimCamUpgradeCompleted);
    return manager;
}

// The row of buttons

/// Before the button scales itself down.
constexpr Vec2 CardSize{400, 440};
// From centre to centre. It is less than the card's width of 400 because a card is shown at
// UpgradeButton::Scale, so a change to that scale affects the gaps here.
constexpr float CardPitch = 330;

/// Covers an upgrade that waits for another. Behind one that has faded it lays paper, or the course would show through.
class Padlock : public Component {
public:
    Ref<UpgradeButton> button;
    Ref<Object> cover, paper;

private:
    void OnLate() override {
        // Cover and paper are siblings of the button's object, not children, so the fading of its
        // group leaves them alone. Both states are read afresh on each call, so nothing has to
        // report an unlock to the padlock.
        cover->SetActive(button->IsLocked());
        paper->SetActive(button->canvasGroup->alpha < 1);
    }
};

// The texts and pictures hang on the card's face, which is the part that the press moves, so they
// go down with it while the edge stays.
void DressCard(UpgradeButton& button, const Track& track) {
    const auto card = Card(button.Owner(), CardSize, track.tone, 64);
    const auto press = button.Owner().Add<Ui::Button>();
    button.Owner().Add<ButtonOnClickedSound>();
    press->face = card.face->Owner();
    press->pressDepth = 12;
    press->onClick.Bind(button, &UpgradeButton::OnClicked);
    button.imagesToGreyScaleIfSoon = {card.face, card.edge};

    const Theme::TextStyle style = Theme::Hud.Edged(track.tone.edge);
    Label(card.face, track.label, style.Sized(64), 350).At(Anchor::Top, 0, -58);
    Icon(card.face, "glow", 330, Color::White.WithAlpha(0.6f)).At(0, 14);
    Icon(card.face, track.icon, 200).At(0, 14);

    const auto tag = Shape(card.face, {190, 68}, Theme::Ink).At(Anchor::Top, 0, 26).Named("Level");
    button.textLevel = Label(tag, "", {44, Color::White}, 160);

    const auto plate = Shape(card.face, {344, 96}, Theme::Paper).At(Anchor::Bottom, 0, 72).Named("Offer");
    button.textPrice = Label(plate, "", Theme::Heading, 200).At(38, 0);
    // A child of the price text, so that hiding the text's object hides the coin too.
    Icon(button.textPrice, "coin", 78).At(-142, 0);

    // Stretched over the whole plate and added after the price, so it covers the price while it is
    // shown.
    const auto video = Shape(plate, Vec2(0), Theme::Purple).Stretch().Named("Video");
    video.Add<Ui::Outline>()->color = Color::White;
    video.Root()->Get<Ui::Outline>()->distance = Vec2(6);
    Icon(video, "video", 72).At(-96, 0);
    Label(video, "FREE", Theme::Hud.Edged(Theme::Video.edge), 200).At(42, 0);
    button.rvText = video.Root();
    button.AVAILABLE_SOON_GO = AddSoonBadge(card.face, 340).At(Anchor::Bottom, 0, 72).Root();
}

Ref<Object> AddCover(Parent slot, const Track& track) {
    const auto card = Card(slot, CardSize, Theme::Disabled, 64).Named("Padlock").Inactive();
    // The button scales itself, but the cover is a plain card, so it is given the same scale here
    // to match the button's size.
    card.Root()->SetLocalScale(Vec3(UpgradeButton::Scale));
    Label(card.face, track.label, Theme::Hud.Edged(Theme::Disabled.edge).Sized(64), 350).At(Anchor::Top, 0, -78);
    Icon(card.face, track.icon, 230, Color::White.WithAlpha(0.55f)).At(0, -50);
    Icon(Shape(card.face, {196, 100}, Theme::Ink).At(Anchor::Top, 0, 16), "lock", 76);
    return card.Root();
}

template <class Kind>
void AddCard(const Kit& kit, UpgradeManager& manager, const Track& track, std::string name) {
    // The number of cards so far gives the column, centred for a row of three: 0, 1 and 2 become
    // -1, 0 and 1, or x = -330, 0 and 330. A fourth card would land at 660 and leave the row off
    // centre.
    const auto column = static_cast<float>(manager.buttons.size()) - 1;
    const auto slot = Box(manager.canvasGroup, "Slot").At(column * CardPitch, 0);
    // The order of creation is the order of drawing: paper first, then the button, and the cover
    // last, on top.
    const auto paper = Shape(slot, CardSize * UpgradeButton::Scale, Color::White, 48).Named("Paper").Inactive();
    const auto root = Box(slot, std::move(name), CardSize);
    const Ref<UpgradeButton> button = root.Add<Kind>();
    // Copies just the UpgradeTrack part of the config. A Ref copied this way still points at the
    // shared object.
    static_cast<UpgradeTrack&>(*button) = *track.config;
    // The first card gets null and so waits for nothing.
    button->upgradableIfUnlocked = manager.buttons.empty() ? nullptr : manager.buttons.back();
    button->_currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    button->onUpgradeCompetence = kit.channels.upgradeBought;
    button->onShowHandTutoUpgrade = kit.channels.showUpgradeHand;
    button->onHideHandTutoUpgrade = kit.channels.hideUpgradeHand;
    button->OnUpdateCoinEvent = kit.channels.updateCoins;
    button->canvasGroup = root.Add<Ui::Group>();
    DressCard(*button, track);
    kit.Get<Economy>().coins->OnCurrencyChanged.Subscribe(button, &UpgradeButton::OnTotalCoinsUpdated);

    const auto hand = AddHand(root, 190).At(60, 70);
    const auto lesson = hand.Add<UpgradeHandTuto>();
    lesson->isShowingUpgradeHandTuto = kit.values.isShowingUpgradeHand;
    lesson->myUpgradeButton = button;
    button->buttonUpgradeTuto = hand;

    const auto padlock = slot.Add<Padlock>();
    padlock->button = button;
    padlock->paper = paper.Root();
    padlock->cover = AddCover(slot, track);
    // This has to stay last: the column and the card to wait for are both read from the list as it
    // was before this card joined.
    manager.buttons.push_back(button);
}

void AddButtonRow(const Kit& kit, const MenuCanvas& menu) {
    const Upgrades& tracks = kit.Get<Upgrades>();
    UpgradeManager& manager = *AddManager(kit, menu.upgradeRow, "Upgrade buttons");
    // From left to right, and also the chain: arms waits for speed, and offline earnings waits for
    // arms.
    AddCard<SpeedUpgradeButton>(kit, manager, tracks.speed, "SPEED Upgrade Button");
    AddCard<ArmsButton>(kit, manager, tracks.arms, "ARMS Upgrade Button");
    AddCard<OfflineEarningsUpgradeButton>(kit, manager, tracks.offline, OfflineEarningsUpgradeButton::ObjectName);
}

// The tabbed panel

constexpr Vec2 PanelSize{980, 230};
constexpr float TabPitch = 232;

/// Undoes the uneven scale of the tab that it is on, which would squash its picture.
class KeepShape : public Component {
    void OnLate() override {
        // For a tab scaled to 1.25 by 1 the picture gets 0.8 in x, and 1.25 * 0.8 = 1, so it ends
        // up with the tab's y scale in both directions. The tab's x scale must not be zero.
        const Vec3 tab = Owner().Parent()->LocalScale();
        Owner().SetLocalScale({tab.y / tab.x, 1, 1});
    }
};

void AddTab(IncrementalPanelView& view, const Track& track) {
    // Centred for four tabs: 0 to 3 tabs so far give x = -348, -116, 116 and 348. With a width of
    // 224 they leave gaps of 8 and stay within the panel's 980.
    const float x = (static_cast<float>(view.Buttons.size()) - 1.5f) * TabPitch;
    const auto image = Shape(view.Owner(), {224, 150}, track.tone.face, 36).Named(track.label + " tab");
    // The tab starts 196 above the bottom of a panel 230 high, so its lowest 34 are hidden by the
    // purchase area, which is built later and drawn over it.
    image.Dock(Anchor::Bottom, x, PanelSize.y - 34).Add<Ui::Group>();

    const auto tab = image.Add<IncrementalPanelButton>();
    tab->Config = track.config;
    tab->BG = image;
    tab->BGOutline = Shape(image, Vec2(0), track.tone.edge, 36).Stretch();
    tab->BGOutline->ringWidth = 6;
    tab->upgradableIfUnlocked = view.Buttons.empty() ? nullptr : view.Buttons.back();
    tab->Button = image.Add<Ui::Button>();
    image.Add<ButtonOnClickedSound>();
    tab->Button->greyWhenLocked = false;
    tab->Button->onClick.Bind(tab, &IncrementalPanelButton::OnButtonClicked);

    const auto icon = Icon(image, track.icon, 100).At(0, 18);
    icon.Add<KeepShape>();
    // On the icon rather than on the tab, so that KeepShape corrects the badge along with the
    // picture.
    tab->soonGO = AddSoonBadge(icon, 150).At(0, -14).Root();
    view.Buttons.push_back(tab);
}

// The paid and the free button get the same place and the same handler, so the binding does not
// tell the view which one was pressed.
Ref<Ui::Button> AsBuyButton(IncrementalPanelView& view, const Piece<ButtonParts>& button) {
    button.At(Anchor::Right, -230, 0)->onClick.Bind(view, &IncrementalPanelView::OnClicked);
    const auto animator = button.Add<Animator>();
    animator->unscaledTime = true;
    animator->AddState("Rest").UniformScale(button.Root(), {{0, 1}});
    animator->AddState(IncrementalPanelView::BoughtState)
        .UniformScale(button.Root(), {{0, 1}, {0.08f, 1.14f}, {0.3f, 1}});
    // Brings the button back to rest after its pop, which swells to 1.14 at 0.08 and is back at 1
    // by 0.3.
    animator->AddTransition({.from = IncrementalPanelView::BoughtState, .to = "Rest"});
    return button;
}

void AddPurchaseArea(IncrementalPanelView& view) {
    const auto rim = Shape(view.Owner(), PanelSize, Color::White, 52).Named("Purchase");
    // Lets the panel take touches itself, so that they do not fall through to what lies behind it.
    rim->raycastTarget = true;
    view._selectedButtonLine = rim;
    view._selectedButtonOutline = rim.Add<Ui::Outline>();
    view._selectedButtonOutline->distance = Vec2(6);
    // 28 smaller in both directions, which leaves 14 of the rim visible all round.
    view.panelBack = Shape(rim, PanelSize - Vec2(28), Color::White, 40);

    view._descText = Label(rim, "", Theme::Heading.Sized(60), 470).At(Anchor::Left, 280, 42);
    view.backLevelPanel = Shape(rim, {230, 70}, Color::White).At(Anchor::Left, 280, -44);
    view._textLevel = Label(view.backLevelPanel, "", Theme::Hud.Sized(46), 200);

    const Vec2 size(370, 148);
    const auto buy = Button(rim, "50", Theme::Main, size, "coin").Named("Buy upgrade");
    view._textPrice = buy.label;
    view._buyButton = AsBuyButton(view, buy);
    view._rvButton = AsBuyButton(view, VideoButton(rim, "FREE", size).Named("Free upgrade"));
    // Added last, to be drawn over the buttons. They reach from 415 to 45 left of the panel's
    // right edge, so the fingertip at 100 is on them.
    view._buttonUpgradeTuto = AddHand(rim, 150).At(Anchor::Right, -100, -10);
}

void AddTabbedPanel(const Kit& kit, const MenuCanvas& menu) {
    const auto manager = AddManager(kit, menu.home, "Upgrade tabs");
    const auto root = Box(manager->canvasGroup, "Upgrade panel", PanelSize).Dock(Anchor::Bottom, 0, Theme::Floor);
    // This manager gets a view and no cards, while the one of the row gets cards and no view.
    const auto view = manager->IncrementalPanelView = root.Add<IncrementalPanelView>();
    view->_currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    view->_onUpgradeCompetence = kit.channels.upgradeBought;
    view->_onShowHandTutoUpgrade = kit.channels.showUpgradeHand;
    view->_onHideHandTutoUpgrade = kit.channels.hideUpgradeHand;
    view->_onUpdateCoinEvent = kit.channels.updateCoins;

    const Upgrades& tracks = kit.Get<Upgrades>();
    // The tabs come before the purchase area, which has to overlap their lower ends.
    for (const Track* track : {&tracks.speed, &tracks.arms, &tracks.offline, &tracks.ink}) AddTab(*view, *track);
    AddPurchaseArea(*view);
    kit.Get<Economy>().coins->OnCurrencyChanged.Subscribe(view, &IncrementalPanelView::OnTotalCoinsUpdated);
}

}  // namespace

Upgrades::Upgrades(const Kit& kit) : useUpgradeManager(NewValue("UseUpgradeManager", true)) {
    const Table table = DataFiles::Load("upgrades.json");
    const SharedValues& values = kit.values;
    speed = ReadTrack(table, "speed", values.speedLevel, values.speedValue);
    arms = ReadTrack(table, "arms", values.armsLevel, values.armsValue);
    offline = ReadTrack(table, "offline", values.offlineLevel, values.offlineValue);
    ink = ReadTrack(table, "ink", values.inkLevel, values.inkValue);

    const auto& tiles = kit.Get<CourseKit>().ground.tiles;
    // Replaces the list with two looks made of the course's first two tiles, the second with their
    // places swapped. The course needs at least two tiles for this.
    kit.Get<GameSettings>()._SplineSkinPack->list = {{{tiles[0], tiles[1]}}, {{tiles[1], tiles[0]}}};
}

void AddUpgradePanels(const Kit& kit, const MenuCanvas& menu) {
    AddButtonRow(kit, menu);
    AddTabbedPanel(kit, menu);

    // The praise for an upgrade is written where the logo stands.
    const Ref<Ui::Canvas> logo = menu.logo->Owner().Add<Ui::Canvas>();
    // Disabling the canvas hides the logo but leaves its object active. It comes back when the
    // camera is done, and also on a start of the game manager, so a logo that was still hidden by
    // then does not stay away.
    ListenOn(menu.root, logo, kit.channels.upgradeBought, &Component::SetEnabled, false);
    ListenOn(menu.root, logo, kit.channels.upgradeCameraDone, &Component::SetEnabled, true);
    ListenOn(menu.root, logo, kit.channels.managerStarted, &Component::SetEnabled, true);
}
