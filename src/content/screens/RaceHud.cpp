/*
 * Builds what the player sees of a level's progress: a plain bar, a bar with an icon and a grid of
 * steps, plus stars, a bonus banner, a row of levels up to the next bonus, munition and a rank
 * meter. The three progress displays share one skeleton from `AddDisplay`, start inactive and are
 * handed to a single `UIPanelInGame`. Events reach the parts in two ways, from the menu manager
 * and from the kit's channels, and `BindPanel` joins both to the panel. The bonus row, munition
 * and rank meter stand outside the panel and hang directly on the menu's own canvases.
 */
#include "content/screens/RaceHud.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/shop/Wardrobe.h"
#include "course/level/LevelManager.h"
#include "interface/hud/Progression.h"
#include "interface/hud/StarsPanel.h"
#include "interface/hud/StepGrids.h"
#include "interface/hud/UIPanelInGame.h"
#include "interface/hud/WornFace.h"
#include "interface/menu/IMenuManager.h"
#include "interface/menu/MenuWidgets.h"
#include "interface/menu/Tutorials.h"
#include "interface/results/LevelEndPanels.h"
#include "interface/rewards/PanelMunition.h"

using namespace Widgets;

namespace {

// Drops under the top of the screen
constexpr float TitleDrop = 96;
constexpr float BarDrop = 222;
constexpr float BonusRowDrop = 226;

constexpr Vec2 BarSize{640, 44};
constexpr float EndDisc = 88;
// The discs sit at 344 from the middle. With a width of 88 they start at 300, so they cover the
// last 20 units of the bar, which ends at 320.
constexpr float EndX = BarSize.x / 2 + 24;
constexpr int GridCells = 10;

// Events, values and settings that belong to this HUD alone. The builders take them through
// `kit.Get<HudAssets>()` instead of passing them along.
struct HudAssets {
    Ref<QvGameEvent> barInStart = NewAsset("BarTweenScaleInStart"), barInEnd = NewAsset("BarTweenScaleInEnd");
    Ref<QvGameEvent> barOutStart = NewAsset("BarTweenScaleOutStart"), barOutEnd = NewAsset("BarTweenScaleOutEnd");
    Ref<GlobalBool> fillOnSuccess = NewValue("ForceFillImageProgressionToOneWhenSuccess", true);
    Ref<GlobalBool> useRaceIcons = NewValue("UseThisIcon", true);
    Ref<GlobalInt> bonusStep = NewAsset("CurrentStepToBonus");
    Ref<PanelMunitionSettings> munition = NewAsset("Settings/PanelMunition");

    explicit HudAssets(const Kit& kit) {
        // The reference is const, but the settings objects behind its Refs are not: the lines
        // below write into them, so whatever else holds those objects sees the sprites and colours
        // too.
        const GameSettings& settings = kit.Get<GameSettings>();
        settings._ProgressBarIconSettings->spriteBarIcon = IconSprite("finish_flag");
        settings._StarPanelSettings->imageStarEmpty = IconSprite("star_plain");
        settings._StarPanelSettings->imageStarFull = IconSprite("star");
        settings._ProgressBarGridSetting->colorCircleUnlockedBack = settings._ProgressBarGridSetting->colorCircleStart;

        const auto shot = Icon(Object::CreateTemplate("Munition"), "bead_gold", 44);
        munition->itemPrefab = shot.Add<MunitionItem>();
        munition->itemPrefab->image = shot;
        // The flag is read once, here. A later change of the kit's value does not reach the
        // munition settings.
        munition->usePanelMunition = kit.values.usePanelMunition->value;
    }
};

// Call this before adding the shape that casts the shadow, since later siblings are drawn over
// earlier ones. It has the shape's own size and shows only because it is 7 lower and soft at the
// edge.
void AddShadow(Parent parent, Vec2 size) {
    Shape(parent, size, Theme::Ink.WithAlpha(0.28f)).At(0, -7).Named("Shadow")->softness = 12;
}

// Rim and face are kept apart so that a display can colour each by itself; `holder` is the parent
// for a number or an icon on top.
struct Disc {
    Ref<Ui::Frame> holder;
    Ref<Ui::Image> rim, face;
};

// The face is 14 smaller than the rim, which leaves a ring of 7: a disc of 88 has a face of 74.
Disc AddDisc(Parent parent, float x, float size, Color color) {
    const auto holder = Box(parent, "Disc", Vec2(size)).At(x, 0);
    AddShadow(holder, Vec2(size));
    const auto rim = Shape(holder, Vec2(size), Color::White);
    return {holder, rim, Shape(holder, Vec2(size - 14), color)};
}

/// Narrow enough that the outline of a three-figure level stays off the rim, where the disc is a chord across.
Ref<Ui::Text> AddNumber(const Disc& disc) { return Label(disc.holder, "", Theme::Hud.Sized(46), EndDisc - 36); }

/// Returns the rim and the hollow inside it.
std::pair<Ref<Ui::Image>, Ref<Ui::Image>> AddTrack(Parent parent, Color hollow) {
    // The rim is 654 by 58 around a hollow of 640 by 44, so 7 units show on every side, as on the
    // discs.
    AddShadow(parent, BarSize + Vec2(14));
    const auto rim = Shape(parent, BarSize + Vec2(14), Color::White);
    return {rim, Shape(parent, BarSize, hollow)};
}

// Starts empty and grows from the left as `fillAmount` goes from 0 to 1. It is as big as the
// hollow of the track, so a full one covers it and leaves the rim in view.
Ref<Ui::Image> AddFill(Parent parent, Color color) {
    const auto fill = Shape(parent, BarSize, color).Named("Fill");
    fill->fill = Ui::Fill::FromLeft;
    fill->fillAmount = 0;
    return fill;
}

/// What every display has: the two titles, the score, and an empty `containerBar`.
template <class Display>
Ref<Display> AddDisplay(const Kit& kit, const UIPanelInGame& panel, std::string name) {
    const auto root = Box(panel.container, std::move(name)).Stretch().Inactive();
    const Ref<Display> display = root.Add<Display>();
    // Everything shared is set through the base class, so `Display` can be any type derived from
    // `UIProgression`; what is particular to one display is left to the caller.
    UIProgression& base = *display;
    base.textLevel1 = Label(root, "", Theme::Title.Sized(88), 440).At(Anchor::Top, 0, -TitleDrop);
    // Both fields point at the same label, so text written through either shows in the one place.
    base.textScore = base.textScore1 = Label(root, "0", Theme::Title, 440).At(Anchor::Top, 0, -420);
    base.containerBar = Box(root, "Bar", BarSize).At(Anchor::Top, 0, -BarDrop);
    // This title is a child of the bar, so its height counts from there: 222 - 96 = 126 above the
    // bar puts it 96 under the top, level with `textLevel1`.
    base.textLevel = Label(base.containerBar, "", Theme::Title.Sized(68), 440).At(0, BarDrop - TitleDrop);

    const HudAssets& assets = kit.Get<HudAssets>();
    base.barTweenScaleInStart = assets.barInStart;
    base.barTweenScaleInEnd = assets.barInEnd;
    base.barTweenScaleOutStart = assets.barOutStart;
    base.barTweenScaleOutEnd = assets.barOutEnd;
    base.uiProgressionBarRoundLeftGO = kit.values.progressBarRoundLeft;
    base.uiProgressionBarRoundRightGO = kit.values.progressBarRoundRight;
    base.score = kit.values.score;
    base.displayTextScore = kit.values.displayTextScore;
    base.textScorePosition = kit.values.textScorePosition;
    base.textScoreAnchoredPosition = kit.values.textScoreAnchoredPosition;
    base.progressionCompletedEvent = kit.channels.progressionCompleted;

    // The listeners are hosted on the panel's object and not on `root`, which starts inactive, so
    // they are not tied to the display being shown.
    const Ref<Object> host = panel.Owner();
    ListenOn(host, display, kit.channels.managerStarted, &UIProgression::OnGameManagerStarted);
    ListenOn(host, display, kit.channels.gameHasStarted, &UIProgression::OnGameHasStarted);
    ListenOn(host, display, kit.channels.levelCompleted, &UIProgression::OnLevelCompleted);
    return display;
}

/// An empty frame that slides over the bar, at height `y`, with a racer's progress.
Ref<Object> AddSlider(const Kit& kit, const UIPanelInGame& panel, Parent bar, Ref<GlobalFloat> progress, float y) {
    // Stops 50 short of each end of the bar, so a slider travels from -270 to 270.
    constexpr float Reach = BarSize.x / 2 - 50;
    const auto slider = Box(bar, progress->name).At(-Reach, y);
    const auto icon = slider.Add<UIRaceProgression>();
    // The marks are children of the bar and not of the slider. They have to stay put while the
    // slider moves between them.
    icon->refPos0 = Box(bar, "Start mark").At(-Reach, y).Root();
    icon->refPos1 = Box(bar, "Finish mark").At(Reach, y).Root();
    icon->progression = progress;
    icon->useThisIcon = kit.Get<HudAssets>().useRaceIcons;
    ListenOn(panel.Owner(), icon, kit.channels.managerStarted, &UIRaceProgression::OnGameManagerStarted);
    ListenTickOn(panel.Owner(), icon, kit.channels.runningFrame, &UIRaceProgression::OnUpdate);
    return slider.Root();
}

/// The player's mark: the face of the skin that it wears, in a ring.
void AddWornFace(const Kit& kit, const UIPanelInGame& panel, Parent mark) {
    constexpr float Size = 92, Rim = 6;
    AddShadow(mark, Vec2(Size));
    const auto ring = Shape(mark, Vec2(Size), Color::White);
    // The ring is 92 wide and the window 80, which leaves a rim of 6.
    const auto window = Shape(ring, Vec2(Size - 2 * Rim), Theme::Red);
    window.Add<Ui::Mask>()->cornerRadius = Ui::Image::Round;
    // The face's frame is 101.2 wide, larger than the window, and the round mask trims it. Lowered
    // by 8, its top edge is still at 42.6, above the window's edge at 40, so no gap opens there.
    const auto face = Shape(window, Vec2(Size * 1.1f), Color::White, 0).At(0, -8).Named("Face");
    face->preserveAspect = true;

    const Ref<WornFace> worn = face.Add<WornFace>();
    worn->image = face;
    const Wardrobe& wardrobe = kit.Get<Wardrobe>();
    worn->faces = wardrobe.faces;
    // `faces` and `skins` run in parallel: entry i of one belongs to entry i of the other, so both
    // must keep the same order. This sets the first picture, as `OnSkinUpdated` only runs once the
    // channel fires. If no skin is in use the sprite stays unset.
    for (std::size_t i = 0; i < wardrobe.skins.size(); ++i) {
        if (wardrobe.skins[i]->isUsed) face->sprite = wardrobe.faces[i].picture;
    }
    ListenOn(panel.Owner(), worn, kit.channels.skinUpdated, &WornFace::OnSkinUpdated);
}

Ref<FillImage> AddPlainBar(const Kit& kit, const UIPanelInGame& panel) {
    const Color reached = kit.Get<GameSettings>()._ProgressBarSettings->colorCircle;
    const auto display = AddDisplay<FillImage>(kit, panel, "Plain bar");
    const Ref<Ui::Frame> bar = display->containerBar;
    display->forceFillImageProgressionToOneWhenSuccess = kit.Get<HudAssets>().fillOnSuccess;
    AddTrack(bar, Theme::Ink.WithAlpha(0.8f));

    // The race never fills the bar, since a full bar is a win. What looks like its fill is a tail that the player
    // drags.
    const auto window = Box(bar, "Window", BarSize);
    // The tail has square corners; a mask with half the bar's height as its radius rounds it to
    // the shape of the track.
    window.Add<Ui::Mask>()->cornerRadius = BarSize.y / 2;
    const Ref<Object> tail = AddSlider(kit, panel, window, kit.values.progressionPlayer, 0);
    // The tail is as long as the bar and centred 320 behind its slider, so its front edge is at
    // the slider's middle. At the start that is -270 and 50 units show; halfway it is 0 and the
    // left half is covered; at the finish the last 50 stay open.
    Shape(tail, BarSize, reached, 0).At(-BarSize.x / 2, 0);
    // Added after the window, so that when it is filled on success it covers the tail and the gap
    // in front of it. Both have the same colour.
    display->fillImage = AddFill(bar, reached);

    const Disc left = AddDisc(bar, -EndX, EndDisc, reached), right = AddDisc(bar, EndX, EndDisc, Theme::SoftInk);
    display->imageRoundLeft = left.face;
    display->imageRoundRight = right.face;
    display->textCurrentLevel = AddNumber(left);
    display->textNextLevel = AddNumber(right);

    const auto apart = bar->Owner().Add<RaceIconsApart>();
    apart->hasOpponent = kit.values.raceHasOpponent;
    // The opponent's slider comes first, so the player's mark is drawn over it where they meet.
    apart->opponentSlider = AddSlider(kit, panel, bar, kit.values.progressionChallenger, 0);
    apart->opponentMark = Icon(apart->opponentSlider, "racer_opponent", 72).Root();
    // A second slider on the player's progress. It moves in step with the tail's but hangs from
    // the bar itself, so the window's mask does not clip the face.
    apart->playerSlider = AddSlider(kit, panel, bar, kit.values.progressionPlayer, 0);
    // The marks are children of the sliders, so a mark can be shifted aside without disturbing the
    // position that progress gives its slider.
    apart->playerMark = Box(apart->playerSlider, "Mark").Root();
    AddWornFace(kit, panel, apart->playerMark);
    return display;
}

Ref<FillImageWithIcon> AddIconBar(const Kit& kit, const UIPanelInGame& panel) {
    const auto display = AddDisplay<FillImageWithIcon>(kit, panel, "Icon bar");
    const Ref<Ui::Frame> bar = display->containerBar;
    display->forceFillImageProgressionToOneWhenSuccess = kit.Get<HudAssets>().fillOnSuccess;
    // Taken from the panel at this moment, so `AddStars` must have filled `panel.starsPanel`
    // before this is called.
    display->starsPanel = panel.starsPanel;
    const auto [rim, hollow] = AddTrack(bar, Color::White);
    display->fillImage = AddFill(bar, Color::White);
    display->textProgression = Label(bar, "", Theme::Hud.Sized(38), 220).At(-150, 0);
    // Loops by reference to fill the display's own slots, one marker for each. They all start at
    // the middle of the bar, as nothing here spreads them out.
    for (Ref<StarFillIconParent>& marker : display->starParents) {
        marker = Box(bar, "Star marker").Add<StarFillIconParent>();
        marker->star = Icon(marker, "star", 76).At(0, 4);
    }

    const Disc disc = AddDisc(bar, -EndX, EndDisc + 16, Color::White);
    display->iconParent = disc.holder->Owner();
    display->iconToShowOrNot = {display->iconParent};
    display->icon = Icon(disc.holder, "finish_flag", 66);
    // The flag and the coin share the disc, and the coin starts hidden.
    display->iconBonus = Icon(disc.holder, "coin", 70).Inactive();
    // The bar and its disc are grouped by layer, the two rims in one list and the two insides in
    // the other, so that each pair can take one colour and look like a single piece.
    display->imagesOutline = {rim, disc.rim};
    display->imageBack = {hollow, disc.face};
    return display;
}

// Stacks one cell from back to front: a background, the locked look, a glint, the unlocked look
// and a star. The last two start inactive. The unlocked border is 50 wide against 46 for the
// locked one, so it hides the locked look once it is shown.
Ref<GridProgressionElement> AddGridCell(Parent row) {
    constexpr float Size = 46;
    const auto root = Box(row, "Cell", Vec2(Size));
    const auto cell = root.Add<GridProgressionElement>();
    cell->myCanvas = root.Add<Ui::Canvas>();
    cell->baseOrder = MenuOrder::Hud + 1;
    cell->imageLineBackground = Shape(root, Vec2(Size), Color::White);

    const auto locked = Shape(root, Vec2(Size), Color::White);
    cell->lockedGO = locked.Root();
    cell->imageFillLOCKED = Shape(locked, Vec2(Size - 10), Color::White);
    cell->reflectGO = Shape(root, {18, 9}, Color::White.WithAlpha(0.6f)).At(0, 9).Root();

    cell->imageBorderUNLOCKED = Shape(root, Vec2(Size + 4), Color::White).Inactive();
    // The border's own object serves as the switch for the unlocked look: the fill is its child
    // and appears and vanishes with it.
    cell->unlockedGO = cell->imageBorderUNLOCKED->Owner();
    cell->imageFillUNLOCKED = Shape(cell->unlockedGO, Vec2(Size - 6), Color::White);
    cell->imageStar = Icon(root, "star", Size).Inactive();
    // Runs last, when all the references above are set.
    cell->Setup();
    return cell;
}

Ref<UIGridManager> AddGrid(const Kit& kit, const UIPanelInGame& panel) {
    const auto grid = AddDisplay<UIGridManager>(kit, panel, "Step grid");
    const Ref<Ui::Frame> bar = grid->containerBar;
    grid->OnGridProgressionStepCompleted = kit.channels.gridStepCompleted;
    AddShadow(bar, {BarSize.x, 20});
    // The line and its shadow are added before the row, so the cells lie on top of them.
    grid->imageLineBackground = Shape(bar, {BarSize.x, 16}, Color::White);
    const auto row = Row(bar, 12);
    for (int i = 0; i < GridCells; ++i) grid->gridProgressionElements.push_back(AddGridCell(row));

    const Disc left = AddDisc(bar, -EndX, EndDisc, Color::White), right = AddDisc(bar, EndX, EndDisc, Color::White);
    grid->imageRoundLeft = left.face;
    grid->imageRoundLeftBorder = left.rim;
    grid->textCurrentLevel = AddNumber(left);
    grid->imageRoundRight = right.face;
    grid->imageRoundRightBorder = right.rim;
    grid->textNextLevel = AddNumber(right);
    return grid;
}

Ref<StarsPanel> AddStars(const Kit& kit, const MenuCanvas& menu) {
    const auto root = Box(menu.hud, "Stars", {420, 150}).At(Anchor::Top, 0, -205);
    const auto stars = root.Add<StarsPanel>();
    stars->_canvas = root.Add<Ui::Canvas>();
    stars->_canvas->overrideSorting = true;
    // One above the results layer, so the stars stay visible when a results screen opens although
    // they hang from the HUD.
    stars->_canvas->sortingOrder = MenuOrder::Results + 1;
    stars->canvasGroup = root.Add<Ui::Group>();
    stars->starsFullEvent = kit.channels.starsFull;
    stars->starsEmptyEvent = kit.channels.starsEmpty;

    // Runs -1, 0, 1 over three slots: the left star is at -140 and tilted by 12, the middle one is
    // upright and 25 higher, and the right one mirrors the left. These small whole numbers are
    // exact in a float, so comparing with 0 is sound.
    float side = -1;
    for (Ref<StarElement>& star : stars->starElements) {
        star = Box(root, "Star").At(side * 140, side == 0 ? 30 : 5).Tilt(side * -12).Add<StarElement>();
        star->settings = kit.Get<GameSettings>()._StarPanelSettings;
        star->emptyWhite = Icon(star, "star_plain", 136, Color::White.WithAlpha(0.45f));
        // A child of the pale star, so it moves, turns and scales with it. Filling from the left
        // lets a star be lit in part.
        star->fullYellow = Icon(star->emptyWhite, "star", 136);
        star->fullYellow->fill = Ui::Fill::FromLeft;
        ++side;
    }
    ListenOn(menu.root, stars, kit.channels.managerStarted, &StarsPanel::OnGameManagerStarted);
    ListenOn(menu.root, stars, kit.channels.sceneWillReload, &StarsPanel::HIDE_STAR_PANEL_EVENT);
    ListenOn(menu.root, stars, kit.channels.addStars, &StarsPanel::DO_ADD_STARS_EVENT);
    ListenOn(menu.root, stars, kit.channels.forceStars, &StarsPanel::DO_FORCE_STAR_VALUE_EVENT);
    return stars;
}

// A bonus cell is 52 wide and an ordinary one 34. Only the bonus cell gets `imageIconBonus` and
// `textBonus`; in the others both stay unset, so check them before use.
Ref<UIGridStepToBonusElement> AddBonusCell(Parent row, float x, bool isBonus) {
    const float size = isBonus ? 52 : 34;
    const auto cell = Box(row, "Level", Vec2(size)).At(x, 0).Add<UIGridStepToBonusElement>();
    cell->outline = Shape(cell, Vec2(size), Color::White);
    cell->inner = Icon(cell, isBonus ? "bead_purple" : "bead_grey", size - 7);
    cell->iconValidatedLevel = Icon(cell, "tick", 18);
    if (isBonus) {
        cell->imageIconBonus = Icon(cell, "gift", 33).At(0, 2);
        cell->textBonus = Label(cell, "BONUS", Theme::Hud.Sized(18), 80).At(0, -28);
    }
    return cell;
}

void AddBonusRow(const Kit& kit, const MenuCanvas& menu) {
    constexpr float Pitch = UiGridStepToBonus::CellPitch, Zoom = 1.85f;
    const auto root = Box(menu.home, "Way to the bonus").At(Anchor::Top, 0, -BonusRowDrop);
    const auto row = root.Add<UiGridStepToBonus>();
    row->totalSteps = kit.Get<GameSettings>()._LevelManager->levelBonusFrequency;
    row->currentStep = kit.Get<HudAssets>().bonusStep;
    row->InnerSprite_yellow = IconSprite("bead_gold");
    row->InnerSprite_gray = IconSprite("bead_grey");
    row->containerBar = Box(root, "Container").Root();
    // The row brings its own title only when the level text is switched off. At 226 - 96 = 130
    // above the row, it is at the same height as the titles of the displays.
    if (!kit.values.displayTextLevel->value) {
        row->textCurrentLevel1 =
            Label(row->containerBar, "", Theme::Title.Sized(88), 440).At(0, BonusRowDrop - TitleDrop);
    }

    // Read once: a change of the bonus frequency later on does not add or remove cells.
    const int cells = row->totalSteps->value;
    // The distance between the centres of the first and last cells. Five cells span four pitches
    // and run from -2 to +2 pitches around the middle; a single cell gives 0 and sits in the
    // centre.
    const float length = Pitch * static_cast<float>(cells - 1);
    const auto beads = Box(row->containerBar, "Beads", {length, 52}).At(-8, 0);
    // Only the beads are enlarged. The title is a child of the container and keeps its size.
    beads.Root()->SetLocalScale(Vec3(Zoom));
    Shape(beads, {length + 40, 36}, Theme::Ink.WithAlpha(0.25f)).At(0, -3)->softness = 10;
    Shape(beads, {length, UiGridStepToBonus::LineThickness + 6}, Color::White);
    Shape(beads, {length, UiGridStepToBonus::LineThickness}, Theme::Disabled.face);
    // Has no size yet, so no gold shows at first. Docked at the left, it lies over the grey line
    // and, being added before the cells, under them.
    row->ImageLineBackground = Shape(beads, Vec2(0), Theme::Gold, 0).Dock(Anchor::Left).Frame();
    for (int i = 0; i < cells; ++i) {
        // The last cell is the bonus level.
        row->list.push_back(AddBonusCell(beads, Pitch * static_cast<float>(i) - length / 2, i == cells - 1));
    }

    menu.manager->initProgressionEvent.Bind(row, &UiGridStepToBonus::Init);
    Listen(row, kit.channels.managerStarted, &UiGridStepToBonus::OnGameManagerStarted);
    Listen(row, kit.channels.gameHasStarted, &UiGridStepToBonus::OnGameHasStarted);
}

void AddMunition(const Kit& kit, const MenuCanvas& menu) {
    const auto row = Row(menu.hud, 6).At(Anchor::Top, 0, -305).Named("Munition");
    const auto panel = row.Add<PanelMunition>();
    panel->settings = kit.Get<HudAssets>().munition;
    panel->canvasGroup = row.Add<Ui::Group>();
    panel->panelMunitionEmptyEvent = kit.channels.munitionEmpty;
    Listen(panel, kit.channels.gameHasStarted, &PanelMunition::OnGameStarted);
    Listen(panel, kit.channels.levelCompleted, &PanelMunition::OnLevelCompleted);
    Listen(panel, kit.channels.gridStepCompleted, &PanelMunition::OnGridStepCompleted);
    Listen(panel, kit.channels.sceneWillReload, &PanelMunition::OnMainSceneWillBeReloaded);
    // The manager needs this reference to reach the panel, which is not part of `UIPanelInGame`.
    menu.manager->panelMunition = panel;
}

void AddRankMeter(const Kit& kit, const MenuCanvas& menu) {
    const auto root = Box(menu.results, "Rank", {720, 170}).At(Anchor::Top, 0, -680).Inactive();
    const auto bar = ProgressBar(root, {680, 64}).At(0, -44);
    const auto meter = bar.Add<Progression>();
    // The group is on the root and not on the bar, so it takes in the rank title as well.
    meter->canvasGroupParent = root.Add<Ui::Group>();
    meter->textRanking = Label(root, "", Theme::Title.Sized(76)).At(0, 44);
    meter->textRankingProgression = bar.label;
    meter->fillImage = bar.fill;
    Listen(meter, kit.channels.clickedStartButton, &Progression::OnClickedStart);
    menu.manager->progression = meter;
}

/// Picks one of the panel's overloads by what its source carries.
template <class... Args>
using Step = std::type_identity_t<void (UIPanelInGame::*)(Args...)>;

// `Args` comes from the source alone, because `std::type_identity_t` keeps the method out of the
// deduction. For an `Event<bool>` the method must be `void(bool)`, so `&UIPanelInGame::Increment`
// settles on that overload. If none fits, it does not compile.
template <class... Args>
void Feed(Ref<UIPanelInGame> panel, Event<Args...>& source, Step<Args...> method) {
    source.Bind(panel, method);
}

// The same for the kit's channels, which are held by Ref and joined through `Listen`.
template <class... Args>
void Feed(Ref<UIPanelInGame> panel, const Ref<IQvGameEvent<Args...>>& source, Step<Args...> method) {
    Listen(panel, source, method);
}

// Called once the displays are in the panel, so that no event can find it without them. The
// overloaded names, such as `Increment` and `ForceProgression`, are bound once per source, each
// with its own argument type.
void BindPanel(const Kit& kit, IMenuManager& manager, Ref<UIPanelInGame> panel) {
    manager.uiPanelInGame = panel->Owner();
    manager.onScoreUpdated.Bind(panel, &UIPanelInGame::OnScoreUpdated);
    Feed(panel, manager.doOnStart, &UIPanelInGame::DOOnStart);
    Feed(panel, manager.initProgressionEvent, &UIPanelInGame::Init);
    Feed(panel, manager.incrementProgressionVoidEvent, &UIPanelInGame::Increment);
    Feed(panel, manager.incrementProgressionBoolEvent, &UIPanelInGame::Increment);
    Feed(panel, manager.incrementProgressionFloatEvent, &UIPanelInGame::Increment);
    Feed(panel, manager.forceProgressionEvent, &UIPanelInGame::ForceProgression);
    Feed(panel, manager.forceProgressionIntEvent, &UIPanelInGame::ForceProgression);
    Feed(panel, kit.channels.decrementProgression, &UIPanelInGame::DecrementProgression);
    Feed(panel, kit.channels.decrementProgressionInt, &UIPanelInGame::DecrementProgression);
    Feed(panel, kit.channels.managerStarted, &UIPanelInGame::OnGameManagerStarted);
    Feed(panel, kit.channels.gameHasStarted, &UIPanelInGame::OnGameHasStarted);
    Feed(panel, kit.channels.showBonusBanner, &UIPanelInGame::DOUIBonusLevelAnimATSTART);
}

}  // namespace

void AddRaceHud(const Kit& kit, const MenuCanvas& menu) {
    const auto root = Box(menu.hud, "In-game panel").Stretch();
    const auto panel = root.Add<UIPanelInGame>();
    // The container has to exist before the displays are added, since `AddDisplay` puts them
    // inside it.
    panel->container = Page(root, "Page").Add<UIPanelContainer>();
    FitContainer(*panel->container);
    panel->onClickedStartButton = kit.channels.clickedStartButton;
    panel->useLogo = kit.values.useLogo;
    panel->displayTextLevel = kit.values.displayTextLevel;
    panel->useButtonToStart = kit.values.useButtonToStart;
    panel->logo = menu.logo;
    panel->tutoContainer = menu.tutorial;

    // Must come before `AddIconBar`, which takes the stars from the panel.
    panel->starsPanel = AddStars(kit, menu);
    panel->fillImage = AddPlainBar(kit, *panel);
    panel->FillImageIcon = AddIconBar(kit, *panel);
    panel->uiGridManager = AddGrid(kit, *panel);
    // In front of the home screen, and big enough to cover its logo whole.
    constexpr float BonusBannerScale = 1.25f;
    // Two below the results layer, so results screens and the stars, at one above it, cover the
    // banner.
    const auto bannerLayer = SortedLayer(panel->container, "Bonus", MenuOrder::Results - 2);
    panel->uiBandeauStartBonusLevel =
        Banner(bannerLayer, "BONUS LEVEL", Theme::Video).At(Anchor::Top, 0, -470).Tilt(4).Inactive();
    panel->uiBandeauStartBonusLevel->Owner().SetLocalScale(Vec3(BonusBannerScale));
    BindPanel(kit, *menu.manager, panel);

    AddBonusRow(kit, menu);
    AddMunition(kit, menu);
    AddRankMeter(kit, menu);
}
