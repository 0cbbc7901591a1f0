/*
 * Builds the page a player sees before a run, together with the back button and hint bubble of the
 * HUD. Helpers create widgets, add a behaviour component, hand it those widgets and the kit's
 * shared values, and bind channels to its methods; from then on events drive the page. The menu's
 * root, home and hud must exist before any of this is called, and the slots and logo are written
 * back into it. The page as a whole is shown and hidden through one canvas component, so its
 * objects stay active throughout.
 */
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "interface/feedback/ButtonVibrate.h"
#include "interface/feedback/SoundButtons.h"
#include "interface/menu/GridTopLeftSetCanvasOrder.h"
#include "interface/menu/MenuWidgets.h"
#include "interface/menu/Tutorials.h"
#include "interface/menu/UIButtonStart.h"
#include "interface/results/ScoreTexts.h"
#include "interface/widgets/ButtonAnimations.h"
#include "interface/widgets/SmallButtons.h"
#include "services/popups/BackKeyButton.h"

using namespace Widgets;
using GearColumn = Quorvane::Internal::UI::GridTopLeftSetCanvasOrder;

namespace {

constexpr float CornerButton = 112;
// The gear sits in the home layer and the back button in the HUD, yet both dock at this place with
// the same button size. Move them together, since they share one corner of the screen.
constexpr Vec2 CornerPlace{Theme::Margin, -34};
constexpr float StartHeight = 300;  ///< of its middle, over the bottom of the screen

/// Folds the gear's column when a screen opens over the gear, since the open buttons would show through it.
class FoldWhenCovered : public Component {
public:
    // Has to be set before the first frame, since OnFrame reads it at once.
    Ref<GearColumn> column;

private:
    void OnFrame() override {
        // A closed column has nothing to fold, and while a tween runs on it the test waits, so a
        // fold that is under way isn't begun again on each frame.
        if (!column->isOpen || Tween::IsTweening(column)) return;
        // Asks what a touch at the gear's own position would hit. An object within the column
        // means that the gear is still in front; anything else, or no hit at all, folds the
        // column.
        const Ref<Object> front = Ui::HitTest(Ui::ScreenPosition(Owner()));
        if (!front || !front->IsWithin(column->Owner())) column->ForceClose();
    }
};

/// The gear folds its column back on the back key, and opens nothing on it.
class FoldOnBack : public BackKeyButton {
public:
    Ref<GearColumn> column;

    // Reads the column's live state, so the gear stops counting as a way back as soon as the
    // column has folded.
    bool IsWayBack() const override { return column->isOpen; }
};

// The two values that AddHintBubble hands to a bubble: a switch that starts out true, and the
// lines to show.
struct HomeAssets {
    Ref<GlobalBool> showTuto = NewValue("ShowTuto", true);
    Ref<GlobalListString> hints = NewValue("TutoTexts", std::vector<std::string>{
                                                            "Draw a line: it becomes your arms!",
                                                            "Stuck? You can always draw again.",
                                                            "Long arms climb, short ones crawl.",
                                                            "Round arms roll best on the flat.",
                                                        });

    // The kit goes unread here; the parameter gives this struct the same form as the others that
    // are fetched through `kit.Get`.
    explicit HomeAssets(const Kit&) {}
};

void AddSlots(MenuCanvas& menu) {
    // The sides grow upward from a fixed foot, so that three buttons still clear the upgrades.
    constexpr float SideSpacing = 36, SideFoot = -12;
    // Both sides are made by this one function so that they mirror each other: spacing and foot
    // are the same, and only the anchor and the sign of `x` differ.
    const auto side = [&](std::string name, Vec2 anchor, float x) {
        const auto column = Column(menu.home, SideSpacing).Named(std::move(name));
        // A pivot with y = 0 keeps the foot in place while buttons are added. Its x is that of the
        // anchor, so the column keeps to its own edge of the screen.
        column.Frame()->SetPivot({anchor.x, 0});
        return column.At(anchor, x, SideFoot).Root();
    };
    menu.homeLeft = side("Left", Anchor::Left, Theme::Margin);
    menu.homeRight = side("Right", Anchor::Right, -Theme::Margin);
    // The place is that of the box's middle: half of 340 below and above 600 gives the band from
    // 430 to 770 that the layout in MenuCanvas.h sets aside.
    menu.upgradeRow = Box(menu.home, "Upgrades", {1000, 340}).At(Anchor::Bottom, 0, 600).Root();
}

void AddLogo(MenuCanvas& menu) {
    // The in-game panel shows it at every level, at 0.65 of this size. A bonus level's banner covers it only while it
    // shows, so the race leaves it alone: without it the top of a bonus level's home screen is bare sky.
    const auto logo = Box(menu.home, "Logo", {1100, 400}).At(Anchor::Top, 0, -470);
    // Scales the logo as a whole, so the sizes below are those at full scale. The box of 1100 by
    // 400 comes out as 715 by 260, which around a middle at -470 reaches from 340 to 600 below the
    // top.
    logo.Root()->SetLocalScale(Vec3(0.65f));
    menu.logo = logo.Add<UILogo>();
    menu.logo->canvasGroup = logo.Add<Ui::Group>();
    // The plates fill the chinks between the letters' outlines.
    Shape(logo, {520, 150}, Theme::Ink, 30).At(0, 88).Tilt(4);
    Shape(logo, {680, 130}, Theme::Ink, 30).At(0, -100).Tilt(4);
    Shape(logo, {540, 120}, Theme::Ink, 30).Tilt(4);
    menu.logo->text = Label(logo, "HOLLOW", Theme::Hero.Sized(200)).At(0, -100).Tilt(4);
    const auto top = Label(logo, "TARN", Theme::Hero.Sized(250).Colored(Theme::Gold)).At(0, 95).Tilt(4);
    // The list holds copies of the references, not of the labels, so the width reaches both words.
    for (const Ref<Ui::Text>& word : {menu.logo->text, Ref<Ui::Text>(top)}) word->outlineWidth = 24;
}

// Hangs in the HUD and not in the home layer, so it stays when the home canvas is switched off.
// Its component hears the start of a run and the end of a level by itself.
void AddBestScore(const Kit& kit, const MenuCanvas& menu) {
    const auto counter = Counter(menu.hud, "crown").Dock(Anchor::TopRight, -Theme::Margin, -340).Named("Best score");
    const auto best = counter.Add<UITextBestScore>();
    best->canvasGroup = counter.Add<Ui::Group>();
    best->textBestScore = counter.label;
    best->imageCrown = counter.icon;
    best->bestScore = kit.values.bestScore;
    best->displayTextScore = kit.values.displayTextScore;
    Listen(best, kit.channels.managerStarted, &UITextBestScore::OnGameManagerStarted);
    Listen(best, kit.channels.gameHasStarted, &UITextBestScore::OnGameStarted);
    Listen(best, kit.channels.levelCompleted, &UITextBestScore::OnLevelCompleted);
}

// Three nested objects share the work: the page carries the container that ticks with the frame,
// the holder carries the start logic and the glow, and the button takes the click. The press
// animation sits on the button alone, so it leaves the glow as it is.
void AddStartButton(const Kit& kit, const MenuCanvas& menu) {
    const auto page = Box(menu.home, "Start container").Stretch();
    const auto container = page.Add<UIButtonStartContainer>();
    container->isShowingUpgradeHandTuto = kit.values.isShowingUpgradeHand;
    ListenTick(container, kit.channels.frameTick, &UIButtonStartContainer::ONUpdate);

    const auto holder = Box(page, "Start button").At(Anchor::Bottom, 0, StartHeight);
    // At 176 high around a middle of 300 the button spans 212 to 388, inside the 210 to 390 that
    // the layout gives it. Its width leaves the sides free for other features.
    const auto button = Button(holder, "START", Theme::Main, {540, 176}, "play").Named("Start");
    button.Add<AnimButton>()->scaleTo = 0.97f;

    const auto start = holder.Add<UIButtonStart>();
    start->container = page.Root();
    start->imageMain = button.face;
    start->imageOutline = button.edge;
    start->text = button.label;
    start->useButtonToStart = kit.values.useButtonToStart;
    start->buttonStartSOGO = kit.values.buttonStart;
    start->onClickedStartButton = kit.channels.clickedStartButton;
    // The click goes to the start logic and not straight to `clickedStartButton`, so UIButtonStart
    // stands between a press and that channel.
    button->onClick.Bind(start, &UIButtonStart::OnClicked);

    const auto halo = Icon(holder, "glow", 100, Color::White.WithAlpha(0.55f)).Size(900, 380).Named("Large");
    // Lets the glow stretch to 900 by 380 instead of keeping the proportions of its picture.
    halo->preserveAspect = false;
    // The halo is made after the button and would lie over it; as the holder's first child it lies
    // behind.
    halo.Root()->SetSiblingIndex(0);
    start->buttonStartLarge = halo.Root();

    const SharedChannels& channels = kit.channels;
    // The root hosts these listeners because it is always active: the start button goes on hearing
    // events while it is hidden.
    ListenOn(menu.root, start, channels.gameHasStarted, &UIButtonStart::OnGameHasStarted);
    ListenOn(menu.root, start, channels.showUpgradeHand, &UIButtonStart::OnShowUiHandUpgradeTuto);
    ListenOn(menu.root, start, channels.hideUpgradeHand, &UIButtonStart::OnHideUiHandUpgradeTuto);
    ListenOn(menu.root, start, channels.upgradeBought, &UIButtonStart::OnUpgradeCompetenceLevel);
    ListenOn(menu.root, start, channels.upgradeCameraDone, &UIButtonStart::OnAnimUpgradeCompleted);
}

// Adds a button to the column's grid and enters its group and its canvas at the same index of two
// lists, so the two pushes belong together. The gear is made without this function and is in
// neither list.
Piece<ButtonParts> AddToColumn(GearColumn& column, std::string_view icon, std::string name) {
    const auto button = IconButton(column.grid, icon, Theme::Light, CornerButton).Named(std::move(name));
    column.canvaGroups.push_back(button.Add<Ui::Group>());
    column.canvases.push_back(button.Add<Ui::Canvas>());
    // Lets the button's canvas be sorted by an order of its own instead of with the home layer.
    column.canvases.back()->overrideSorting = true;
    return button;
}

/// Covers the face of a switch with its other state.
Ref<Object> AddCover(const ButtonParts& button, std::string_view icon, Color face, Color glyph) {
    // The size of zero is only a start, as Stretch fits the cover to the face. Being a child of
    // the face, it hides that state whenever it is active.
    const auto cover = Shape(button.face, Vec2(0), face).Stretch().Named(std::string(icon));
    // Takes its size from the icon beneath, so the glyph keeps its size when the switch flips.
    Icon(cover, icon, button.icon->Frame().Size().x, glyph);
    return cover.Root();
}

// The two switches are built opposite ways round. Sound has its "on" state on the button and "off"
// on the cover; vibration has "off" on the button and "on" on the cover. Swapping a cover's
// picture without the face under it would show the same state twice.
void AddSwitches(const Kit& kit, GearColumn& column) {
    const auto sound = AddToColumn(column, "sound_on", "Sound");
    const auto soundSwitch = sound.Add<UIButtonSound>();
    soundSwitch->imageNO = AddCover(sound, "sound_off", Theme::Hollow, Theme::Red);
    sound->onClick.Bind(soundSwitch, &UIButtonSound::OnClicked);

    const auto vibration = AddToColumn(column, "vibration_off", "Vibration");
    vibration.face->color = Theme::Hollow;
    vibration.icon->color = Theme::Red;
    const auto vibrate = vibration.Add<ButtonVibrate>();
    vibrate->phone = vibration.icon->Owner();
    // The cover is a single object, so it fills both the left and the right field.
    vibrate->vibrateLeft = vibrate->vibrateRight = AddCover(vibration, "vibration_on", Theme::Paper, Theme::Ink);
    vibrate->vibrationEnabled = kit.values.vibrationEnabled;
    vibrate->parent = vibration.Root();
    vibration->onClick.Bind(vibrate, &ButtonVibrate::OnClicked);
}

void AddQualitySwitch(GearColumn& column) {
    const auto button = AddToColumn(column, "tick", "Quality");
    // AddToColumn makes an icon for each button, but this one is lettered, so the icon is put away
    // and labels stand in its place.
    button.icon->Owner().SetActive(false);
    button.face->color = Theme::Hollow;
    Label(button.face, "SD", Theme::Body.Colored(Theme::Red));
    // "HD" lies on a cover over "SD". The component gets just the cover, and hiding that one
    // object brings the other label to light.
    const auto cover = Shape(button.face, Vec2(0), Theme::Paper).Stretch();
    Label(cover, "HD", Theme::Body);

    const auto quality = button.Add<ButtonFPS>();
    quality->mButtonHide = cover.Root();
    button->onClick.Bind(quality, &ButtonFPS::OnClickButton);
}

void AddGearColumn(const Kit& kit, const MenuCanvas& menu) {
    const Vec2 cell(CornerButton, CornerButton * 1.1f);
    const auto corner = Box(menu.home, "Settings column", cell).Dock(Anchor::TopLeft, CornerPlace.x, CornerPlace.y);
    const auto column = corner.Add<GearColumn>();
    column->openValue = 18;
    // The grid starts with this as its vertical spacing. A cell is 123.2 high, so a step is 123.2
    // - 123.2 = 0 and the buttons lie on top of each other; with `openValue` a step is 123.2 + 18
    // = 141.2.
    column->closeValue = -cell.y;
    column->grid = Grid(corner, 1, cell, {0, column->closeValue}).Dock(Anchor::Top);

    // Made first, so it takes the first cell of the grid and keeps its place when the others
    // unfold below it.
    const auto gear = IconButton(column->grid, "gear", Theme::Secondary, CornerButton).Named("Settings");
    column->imageEngrenage = gear.icon;
    gear->onClick.Bind(column, &GearColumn::OnClicked);
    // Sits on the gear and not on the column's object, because the covering test is made at the
    // position of its owner.
    gear.Add<FoldWhenCovered>()->column = column;
    gear.Add<FoldOnBack>()->column = column;
    // Needs `column->grid` to be set already, since AddToColumn builds inside it.
    AddSwitches(kit, *column);
    AddQualitySwitch(*column);
    // Decided once, while the column is built. Without a page no cell is made, so the column has
    // no gap.
    if (ButtonInstagram::HasPage()) {
        const auto page = AddToColumn(*column, "heart", "Follow us");
        page->onClick.Bind(page.Add<ButtonInstagram>(), &ButtonInstagram::OnClicked);
    }

    // Starts hidden. The handler goes on the column's object instead, which is active, so
    // `managerStarted` can reach it while the button is away.
    const auto privacy = AddToColumn(*column, "lock", "Privacy").Inactive();
    privacy->onClick.Bind(privacy.Add<ButtonGDPR>(), &ButtonGDPR::OnClicked);
    Listen(corner.Add<GDPRHandler>(), kit.channels.managerStarted, &GDPRHandler::OnGameManagerHasStarted);

    Listen(column, kit.channels.managerStarted, &GearColumn::OnGameManagerStarted);
    Listen(column, kit.channels.gameHasStarted, &GearColumn::OnGameHasStarted);
}

void AddBackButton(const Kit& kit, const MenuCanvas& menu) {
    // The logic and its listeners sit on this stretched holder, while `container` is the button
    // inside it. Hiding the button therefore doesn't cut the component off from its events.
    const auto holder = Box(menu.hud, "Back button").Stretch();
    const auto button = IconButton(holder, "back", Theme::Light, CornerButton).Named("Back");
    button.Dock(Anchor::TopLeft, CornerPlace.x, CornerPlace.y)->greyWhenLocked = false;

    const auto back = holder.Add<ButtonBackInGame>();
    back->container = button.Root();
    back->_mainSceneWillBeReloaded = kit.channels.sceneWillReload;
    back->OnSpecificLevelSelected = kit.channels.specificLevelSelected;
    back->IN_CHRONO_MODE = kit.values.inChronoMode;
    back->LEVEL_CHRONO_MODE = kit.values.levelChronoMode;
    button->onClick.Bind(back, &ButtonBackInGame::OnClickedButtonBackInGame);
    Listen(back, kit.channels.managerStarted, &ButtonBackInGame::OnGameManagerStarted);
    Listen(back, kit.channels.gameHasStarted, &ButtonBackInGame::OnGameStarted);
}

}  // namespace

// The bubble can't be relied on to hear events while it is inactive, so a caller should host its
// listeners on an active object, as AddRaceFixtures does with the menu's root.
Ref<UITutoContainer> AddHintBubble(const Kit& kit, Ref<Object> parent, Vec2 anchor, float y) {
    const auto bubble = Box(parent, "Hint", {880, 100}).At(anchor, 0, y).Inactive();
    const auto hint = bubble.Add<UITutoContainer>();
    hint->canvasGroup = bubble.Add<Ui::Group>();
    hint->imageBack = Shape(bubble, Vec2(0), Theme::Ink.WithAlpha(0.82f)).Stretch();
    // Starts empty. The limit of 800 leaves 40 units on either side of the 880 wide bubble.
    hint->text = Label(bubble, "", {46, Color::White}, 800);
    hint->tutoTexts = kit.Get<HomeAssets>().hints;
    hint->showTuto = kit.Get<HomeAssets>().showTuto;
    hint->useButtonToStart = kit.values.useButtonToStart;
    return hint;
}

void AddHomeScreen(const Kit& kit, MenuCanvas& menu) {
    AddSlots(menu);
    AddLogo(menu);
    AddBestScore(kit, menu);
    AddStartButton(kit, menu);
    AddGearColumn(kit, menu);

    // Switches the canvas component and not the object, so the listeners within the page keep
    // working while it isn't drawn.
    const Ref<Ui::Canvas> canvas = menu.home->Get<Ui::Canvas>();
    Listen(canvas, kit.channels.managerStarted, &Component::SetEnabled, true);
    Listen(canvas, kit.channels.clickedStartButton, &Component::SetEnabled, false);
    // Also hides the page when a run starts without a click on the button. A `false` is ignored
    // here: it is `managerStarted` that brings the page back.
    AddListener(menu.root, kit.channels.gameHasStarted).Bind([canvas](bool started) {
        if (started) canvas->SetEnabled(false);
    });
}

void AddRaceFixtures(const Kit& kit, MenuCanvas& menu) {
    AddBackButton(kit, menu);

    menu.tutorial = AddHintBubble(kit, menu.hud, {0.5f, 0.39f}, 80);
    // In time attack, the run's times take its place.
    AddListener(menu.root, kit.channels.clickedStartButton)
        .Bind([hint = menu.tutorial, timed = kit.values.inChronoMode] {
            // The value is read at the click and not when the listener is made, so a mode chosen
            // in between still counts.
            if (!timed->value) hint->OnClickedStart();
        });
    ListenOn(menu.root, menu.tutorial, kit.channels.gameHasStarted, &UITutoContainer::GameHasStarted);
    ListenOn(menu.root, menu.tutorial, kit.channels.raceStarted, &UITutoContainer::ForceHideTuto);
    ListenOn(menu.root, menu.tutorial, kit.channels.levelCompleted, &UITutoContainer::OnLevelCompleted);
}
