/*
 * Builds the time attack mode: a manager that outlives scene changes, a level selector with its
 * home button, the result popup and the display shown during a run. These parts do not call one
 * another here but meet through the kit's channels and shared values. The home button and the
 * popup hold the channel that opens the selector, and tiles, selector and popup share the one for
 * a chosen level, to which the manager listens. Most of the code places widgets and hands them to
 * the components that fill them in.
 */
#include "content/meta/TimeAttack.h"

#include "content/GameSettings.h"
#include "content/meta/FeatureScreen.h"
#include "content/screens/MenuParts.h"
#include "engine/render/Camera.h"
#include "framework/util/Layers.h"
#include "meta/LevelSelector/LevelSelectorEndGamePopup.h"
#include "meta/LevelSelector/LevelSelectorView.h"

using namespace Widgets;
using ResultPopup = LevelSelectorEndGamePopup;

namespace {

// Shared by the heading and the list card, so that the headings span the list. Four tiles of 212
// with three gaps of 20 take 908 of these 980.
constexpr float ListWidth = 980;
constexpr Vec2 TileSize{212, 212};
constexpr Color GoalColor = Color::Hex(0xffe23d);

// The selector

Ref<LevelSelectorElement> AddTile(const Kit& kit, Parent holder) {
    // Builds the pattern of one level tile. The tile gets the sprites and colours for its locked,
    // unlocked and cleared looks, and the texts start empty.
    const auto root = Box(holder, "Level tile", TileSize);
    const auto tile = root.Add<LevelSelectorElement>();
    tile->currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    tile->OnSpecificLevelSelected = kit.channels.specificLevelSelected;
    tile->LockedSprite = IconSprite("tile_sunken");
    tile->UnlockedSprite = IconSprite("tile_raised");
    tile->LockedColor = Theme::Hollow;
    tile->UnlockedColor = Theme::Blue;
    tile->ClearedColor = Theme::Green;

    const auto face = Icon(root, "tile_raised", TileSize.x);
    tile->BackgroundImage = face;
    tile->Button = root.Add<Ui::Button>();
    tile->Button->face = face.Root();
    tile->Button->pressDepth = 6;
    // The tile has a sprite and a colour of its own for the locked look, and the button's grey
    // would come on top of them.
    tile->Button->greyWhenLocked = false;
    tile->Button->onClick.Bind(tile, &LevelSelectorElement::OnLevelClicked);

    tile->LevelCount = Label(face, "", Theme::Hud.Sized(70), 150).At(0, 54);
    tile->star1 = Icon(face, "star_plain", 52).At(-54, -12);
    tile->star2 = Icon(face, "star_plain", 52).At(0, -12);
    tile->star3 = Icon(face, "star_plain", 52).At(54, -12);
    const auto times = Row(face, 10).At(0, -64);
    tile->TimerText = Label(times, "", Theme::Hud.Sized(34), 90);
    tile->ObjectiveText = Label(times, "", Theme::Hud.Sized(34).Colored(GoalColor), 90);

    // The lock lies over the row of times, while the crown and the play mark share the upper right
    // corner. They are separate docks, so that the tile can show the one that fits its level.
    tile->LockedDock = Icon(face, "lock", 46).At(0, -70).Root();
    tile->DoneDock = Icon(face, "crown", 70).At(76, 90).Tilt(-18).Root();
    tile->ReadyDock = Icon(face, "play", 30, Color::White.WithAlpha(0.75f)).At(76, 74).Root();
    return tile;
}

// Templates that the selector builds its list from: a heading, a grid for a block of levels and a
// tile. Creating them also sets the colours of the success banner.
struct TimeAttackAssets {
    Ref<LevelSelectorTextSeparator> heading;
    Ref<Ui::Frame> pack;
    Ref<LevelSelectorElement> tile;

    explicit TimeAttackAssets(const Kit& kit) {
        const Ref<Object> holder = Object::CreateTemplate("Time attack templates");
        const auto band = Box(holder, "Heading", {ListWidth, 76});
        // The two lines run from 150 to 450 on either side of the middle. The text between them is
        // 260 wide, which leaves 20 free at each end.
        for (const float x : {-300.f, 300.f}) Shape(band, {300, 8}, Theme::Light.edge).At(x, 0);
        heading = band.Add<LevelSelectorTextSeparator>();
        heading->LevelText = Label(band, "", Theme::Heading.Sized(54), 260);
        pack = Grid(holder, 4, TileSize, Vec2(20)).Frame();
        tile = AddTile(kit, holder);

        // This is a reference into the shared game settings and not a copy, so the colours apply
        // to whatever else uses these settings.
        auto& banner = *kit.Get<GameSettings>()._PanelSuccessSettings;
        banner.panelSuccessMainColor = Theme::Secondary.face;
        banner.panelSuccessBorderColor = Theme::Paper;
    }
};

void AddManager(const Kit& kit) {
    const Ref<Object> root = Object::Create("LevelSelectorManager");
    // The manager must survive the reload between runs, so it has a root object of its own instead
    // of a place in the menu.
    root->KeepAcrossScenes();
    const auto manager = root->Add<LevelSelectorManager>();
    manager->_OnClickedStartButton = kit.channels.clickedStartButton;
    manager->_GameHastStarted = kit.values.gameHasStarted;
    manager->_mainSceneWillBeReloaded = kit.channels.sceneWillReload;
    manager->IN_CHRONO_MODE = kit.values.inChronoMode;
    manager->LEVEL_CHRONO_MODE = kit.values.levelChronoMode;
    manager->currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    // The chosen level arrives through the same channel that the tiles and the result popup are
    // given, so the manager needs no reference to either.
    Listen(manager, kit.channels.specificLevelSelected, &LevelSelectorManager::OnSpecificLevelClicked);
}

/// Returns the frame that the blocks of tiles go into.
Ref<Ui::Frame> AddList(Parent page) {
    const auto card = Card(page, {ListWidth, 1000});
    // Anchored to the bottom and the top of the page, the card takes its height from the page and
    // not from the 1000 above. It ends 490 over the bottom and 330 under the top, so a page 2000
    // high gives a card of 1180.
    card.Frame()->SetAnchors(Anchor::Bottom, Anchor::Top);
    card.Frame()->SetOffsets({-ListWidth / 2, 490}, {ListWidth / 2, -330});
    const auto list = List(card.face, Vec2(ListWidth), 24).Stretch({.top = 10, .bottom = 10});

    // The colour in this text is GoalColor written out again, because it stands inside a string.
    // Change both together, or the legend no longer matches the times on the tiles.
    const std::string legend = "Best time    <color=#ffe23d>Time for the next star</color>";
    Label(page, legend, Theme::Hud.Sized(38)).At(Anchor::Bottom, 0, 440);
    return list->content;
}

// The view sits on the outer box, and the page below it is its popup root. The listeners are thus
// registered on an object that stays when the page is hidden.
void AddSelector(const Kit& kit, const MenuCanvas& menu) {
    const auto root = Box(menu.screens, "Level selector").Stretch();
    const auto view = root.Add<LevelSelectorView>();
    // Held by reference, since the templates belong to the kit and are only passed on to the view.
    const TimeAttackAssets& assets = kit.Get<TimeAttackAssets>();
    view->IN_CHRONO_MODE = kit.values.inChronoMode;
    view->OnSpecificLevelSelected = kit.channels.specificLevelSelected;
    view->CurrentLevel = kit.Get<GameSettings>()._CurrentLevel;
    view->SeparatorTemplate = assets.heading;
    view->LevelsPackTemplate = assets.pack;
    view->ElementTemplate = assets.tile;

    const auto page = Page(root, "Page");
    view->PopupRoot = page;
    const auto close = FeatureScreen(page, "TIME ATTACK", Color::Hex(0xff6f7d), Color::Hex(0xffc56b));
    close.Named("Close levels")->onClick.Bind(view, &LevelSelectorView::Close);
    view->ReadyText = Counter(page, "finish_flag", "", 340).At(Anchor::Top, -200, -244).label;
    view->DoneText = Counter(page, "crown", "", 340).At(Anchor::Top, 200, -244).label;
    view->ElementsParent = AddList(page);

    const auto next = Button(page, "NEXT LEVEL", Theme::Main, Theme::LargeButton, "play").At(Anchor::Bottom, 0, 295);
    next->onClick.Bind(view, &LevelSelectorView::OnNextLevelClicked);
    view->NextLevelButton = next;

    // Opening goes through the channel, so the home button and the result popup can both bring up
    // the selector without knowing the view.
    Listen(view, kit.channels.levelSelectorOpened, &LevelSelectorView::Show);
    Listen(view, kit.channels.specificLevelSelected, &LevelSelectorView::OnSpecificLevelClicked);
}

// The button raises the opening channel instead of calling the selector, so the order in which the
// two are built does not matter.
void AddHomeButton(const Kit& kit, const MenuCanvas& menu) {
    const auto button = IconButton(menu.homeLeft, "clock", Theme::Danger, 150).Named("Time attack");
    const auto entry = FitHomeButton<LevelSelectorButton>(kit, menu, button, "LEVELS");
    entry->OnLevelSelectorOpened = kit.channels.levelSelectorOpened;
    entry->CurrentLevel = kit.Get<GameSettings>()._CurrentLevel;
    button->onClick.Bind(entry, &LevelSelectorButton::OpenLevelManager);
}

// The result of a run

void AddScoreCard(ResultPopup& popup, Parent body) {
    const auto card = Card(body, {800, 470}, Theme::Light, 68).At(0, 130);
    // The stars are added from left to right, and both lists grow together, so one index means the
    // same star in each. The middle one has size 250 and stands 36 higher; the outer ones have
    // size 205, sit 235 to the side and lean by 14 degrees in opposite directions.
    for (const float side : {-1.f, 0.f, 1.f}) {
        const float size = side == 0 ? 250 : 205;
        const auto place = Box(card, "Star").At(Anchor::Top, side * 235, side == 0 ? 36 : 0).Tilt(side * -14);
        // The dark star is added before the bright one in the same place, so that it remains as
        // the empty slot while the bright one is hidden.
        popup.BlackStars.push_back(Icon(place, "star_plain", size, Color::Hex(0x565e8c)).Root());
        popup.YellowStars.push_back(Icon(place, "star", size));
    }

    const auto lines = Column(card.face, 4).At(0, -44);
    const auto time = Row(lines, 24);
    Icon(time, "clock", 130);
    popup.CurrentTime = Label(time, "", Theme::Heading.Sized(150), 480);
    const auto goal = Shape(lines, {600, 92}, Theme::Hollow);
    const auto words = Row(goal, 16);
    Label(words, "Next <sprite=0> under", Theme::Body.Colored(Theme::SoftInk));
    popup.TimeToReach = Label(words, "", Theme::Heading.Sized(58), 200);
    // The whole strip is handed over and not just the number, so that the words go with it when
    // there is no next star to aim for.
    popup.TimeToReachPanel = goal.Root();
}

// Covers two kinds of reward in one place. A skin uses the gift icon and a single claim button;
// coins use the amount and a choice between doubling and declining.
void AddRewardDock(Ref<ResultPopup> popup, Parent stage) {
    const auto dock = Page(stage, "Reward");
    popup->RewardDock = dock;
    const auto prize = Box(dock, "Prize").At(0, -270);
    Sunburst(prize, 440);
    popup->CoinOrigin = prize;
    popup->RewardSkin = Icon(prize, "gift", 290);
    const auto amount = Label(prize, "", Theme::Hero.Sized(116).Colored(Theme::Gold), 260).At(100, 0);
    // The heap is a child of the amount, so it appears and disappears with the number.
    Icon(amount, "coin_heap", 210).At(-220, 0);
    popup->RewardCoins = amount;

    const auto skin = Button(dock, "CLAIM").At(0, -540).Named("Claim skin");
    skin->onClick.Bind(popup, &ResultPopup::OnClickedClaim);
    popup->SkinRewardButton = skin.Root();

    // Both coin buttons lie in one box at the skin button's position, so the popup can swap the
    // two kinds with one object each.
    const auto coins = Box(dock, "Coin buttons").At(0, -540);
    const auto twice = VideoButton(coins, "CLAIM x2");
    twice.Add<Pulse>();
    twice->onClick.Bind(popup, &ResultPopup::OnClickedClaimX2);
    TextButton(coins, "No thanks").At(0, -165)->onClick.Bind(popup, &ResultPopup::OnNoThanksClicked);
    popup->CoinRewardButton = coins.Root();
}

void AddWaysOn(Ref<ResultPopup> popup, Parent stage) {
    const auto dock = Page(stage, "Ways on");
    popup->AfterRewardDock = dock;
    const auto next = Button(dock, "NEXT", Theme::Main, Theme::LargeButton, "next").At(0, -290);
    next->onClick.Bind(popup, &ResultPopup::OnNextClicked);
    popup->NextButton = next.Root();
    // The line of text stands exactly where the next button is, to fill the gap when that button
    // is not shown.
    popup->NextFiller = {Label(dock, "Can you go faster?", Theme::Hud.Sized(72)).At(0, -290).Root()};

    const auto back = Button(dock, "LEVELS", Theme::Secondary, Theme::MediumButton, "back").At(-230, -500);
    back.Named("Close result")->onClick.Bind(popup, &ResultPopup::OnBackClicked);
    const auto replay = Button(dock, "REPLAY", Theme::Prize, Theme::MediumButton, "replay").At(230, -500);
    replay->onClick.Bind(popup, &ResultPopup::OnReplayClicked);
}

// The popup component stays on the outer box, and the page below it is the container that it shows
// and hides.
void AddResult(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    const auto root = Box(menu.results, "Run result").Stretch();
    const auto popup = root.Add<ResultPopup>();
    popup->CoinDestination = coinTarget;
    popup->LEVEL_CHRONO_MODE = kit.values.levelChronoMode;
    popup->OnSpecificLevelSelected = kit.channels.specificLevelSelected;
    popup->OnMainSceneWillBeReloaded = kit.channels.sceneWillReload;
    popup->OnLevelSelectorOpened = kit.channels.levelSelectorOpened;

    const auto page = Page(root, "Page");
    popup->container = page.Add<UIPanelContainer>();
    FitContainer(*popup->container);
    Backdrop(page, Color::Hex(0x232a66), Color::Hex(0x6a3fb5));
    const auto stage = Stage(page);
    const auto body = Box(stage, "Body");
    // The body holds the title, the banner and the score card. The reward and the ways on are
    // added to the stage instead, so moving or hiding the body leaves them alone.
    popup->panelParent = body.Root();
    // The banner covers this when there is a record.
    Label(body, "FINISH!", Theme::Hero.Sized(140)).At(0, 640);
    popup->uiBandeau = Banner(body, "NEW RECORD!", Theme::Secondary).At(0, 640);
    AddScoreCard(*popup, body);
    AddRewardDock(popup, stage);
    AddWaysOn(popup, stage);

    // Setup hangs on the start of the manager and the time on its own channel, so the popup is
    // prepared apart from the result it later shows.
    Listen(popup, kit.channels.managerStarted, &ResultPopup::Setup);
    Listen(popup, kit.channels.newChronoBestTime, &ResultPopup::OnNewPlayerTime);
}

}  // namespace

// The coin target is needed by the result alone, since no coins are paid out in the selector.
void AddTimeAttack(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    AddManager(kit);
    AddSelector(kit, menu);
    AddHomeButton(kit, menu);
    AddResult(kit, menu, coinTarget);
}

// Builds the times shown during a run on a canvas of its own, apart from the menu, which is why it
// needs no MenuCanvas.
void AddRunDisplay(const Kit& kit) {
    const Ref<Object> root = Object::Create("Run display");
    root->SetLayer(Layers::UI);
    // The camera is looked up at once through the shared value, so that value must already be set
    // when this is called.
    Canvas(root, MenuOrder::Hud + 2, kit.values.uiCamera->value->Get<Camera>());
    const auto display = root->Add<LevelSelectorLogoChronoParent>();
    display->IN_CHRONO_MODE = kit.values.inChronoMode;
    display->LEVEL_CHRONO_MODE = kit.values.levelChronoMode;
    display->CHRONO = kit.values.chrono;

    const auto board = Shape(root, {940, 136}, Theme::Ink.WithAlpha(0.82f), 48).At({0.5f, 0.39f}, 0, 95).Named("Times");
    display->container = board.Root();
    const Theme::TextStyle target{38, Color::White};
    // Measured from the middle, the plate reaches to 145 and each target text runs from 150 to
    // 460, which fits the board's half width of 470. The target for three stars is on the left and
    // the one for two on the right.
    display->textTargetTime3Stars = Paragraph(board, "", {310, 120}, target).At(-305, 0);
    display->textTargetTime2Stars = Paragraph(board, "", {310, 120}, target).At(305, 0);
    const auto plate = Card(board, {290, 164}, Theme::Light, 44);
    display->textMyCurrentTime = Paragraph(plate.face, "", {260, 140}, Theme::Heading.Sized(52));
    // Updated on the late tick, and not on an update of its own, so the order relative to other
    // work is set by the channel.
    ListenTick(display, kit.channels.lateTick, &LevelSelectorLogoChronoParent::ONLateUpdate);
}
