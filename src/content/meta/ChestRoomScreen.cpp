/*
 * Builds the chest room page: a best-prize spot at the top, a board of chests in three columns, a
 * row of keys, and a hint and buttons at the bottom. ChestRoomTemplates makes one chest, its two
 * covers and one key under a template holder; AddChestRoom fetches them from the kit and hands
 * them to the ChestArea and KeyArea it builds. Timed calls inside the clips play the sound, move
 * the coin origin and report when a chest or cover has opened.
 */
#include "content/Kit.h"
#include "content/meta/ModuleParts.h"
#include "content/screens/MenuParts.h"
#include "content/ui/Motion.h"
#include "engine/scene/Animator.h"
#include "framework/feedback/SoundManager.h"
#include "meta/ChestRoom/Chest.h"
#include "meta/ChestRoom/ChestRoom.h"

using namespace MorvekPackages::Tech::ChestRoom;
using namespace Widgets;

namespace {

constexpr Vec2 Cell{276, 246};
constexpr float CellGap = 20, CellRadius = 40;
constexpr float BoardY = 16, ActionY = -600;
constexpr Color Night = Color::Hex(0x241a63);
constexpr Theme::Tone Shelf{Color::Hex(0x6a55e0), Color::Hex(0x4633ad)};

// Yes gives a light card with a coin and a number below it. No gives the prize card, one larger
// coin on a sunburst, so `cover->text` is assigned for counted covers only.
enum class Counted { No, Yes };

Ref<Object> CoverTemplate(Parent holder, Counted counted) {
    const auto root = Box(holder, "Cover", Cell);
    const auto card = Card(root, Cell, counted == Counted::Yes ? Theme::Light : Theme::Prize, CellRadius);
    const auto cover = root.Add<ChestHidder>();
    if (counted == Counted::Yes) {
        Icon(card.face, "glow", 220, Theme::Gold.WithAlpha(0.7f)).At(0, 26);
        cover->image = Icon(card.face, "coin", 136).At(0, 32);
        cover->text = Label(card.face, "", Theme::Heading.Sized(68), 240).At(0, -70);
    } else {
        Sunburst(card.face, 230, Color::White);
        cover->image = Icon(card.face, "coin", 200);
    }

    // Shrinks the card and not the root, so the cover starts invisible while its root keeps its
    // place and size. "Hidden" keys nothing and leaves this zero in force until the opening clip
    // scales the card from 0.2 up to 1.
    card.Root()->SetLocalScale(Vec3(0));
    cover->animator = root.Add<Animator>();
    cover->animator->AddState("Hidden");
    // CoinSource::Use runs at 0.2 s, before OnOpened at 0.28 s, so the shared coin origin already
    // sits at this cover when OnOpened is called. Keep that order when retiming.
    cover->animator->AddState(ChestHidder::open)
        .UniformScale(card.Root(), {{0, 0.2f}, {0.28f, 1, Ease::OutBack}})
        .Call(0.2f, root.Add<CoinSource>(), &CoinSource::Use)
        .Call(0.28f, cover, &ChestHidder::OnOpened);
    return root.Root();
}

Ref<Chest> ChestTemplate(Parent holder) {
    const auto root = Box(holder, "Treasure chest", Cell);
    const auto tile = Card(root, Cell, Shelf, CellRadius);
    Icon(tile.face, "glow", 236, Color::White.WithAlpha(0.35f));
    const auto picture = ChestPicture(root, "oak", 212).At(0, 16);
    root.Add<Ui::Button>()->greyWhenLocked = false;

    // Has to exist before the clips are made, because the opening clip takes `opened` as the
    // target of its call at 0.55 s.
    const auto opened = picture.Add<AnimationEventTrigger>();
    opened->triggeredEvent.Bind(picture.Add<ChestAnimationTrigger>(), &ChestAnimationTrigger::ReadyToHide);

    const auto visual = picture.Add<ChestVisual>();
    Animator& animator = *(visual->animator = picture.Add<Animator>());
    picture.Rest(animator.AddState("Idle"));
    picture.Shake(animator.AddState(ChestVisual::giggle));
    // The 0.14 passed to Burst is when the lid flies up, and the sound is keyed to the same
    // moment; change both together. The light is on from 0.2 to 0.7 s.
    picture.Burst(animator.AddState(ChestVisual::open), 0.14f)
        .Call(0.14f, [] { SoundManager::PlayFX("SOUND UPGRADE"); })
        .Call(0.55f, opened, &AnimationEventTrigger::AnimationTriggered)
        .Active(picture.light, {{0, false}, {0.2f, true}, {0.7f, false}});
    // Opening names no source state, so it can interrupt a giggle, while a giggle starts from
    // "Idle" only. The way back to "Idle" has no trigger.
    animator.AddTransition({.to = ChestVisual::open, .trigger = ChestVisual::open});
    animator.AddTransition({.from = "Idle", .to = ChestVisual::giggle, .trigger = ChestVisual::giggle});
    animator.AddTransition({.from = ChestVisual::giggle, .to = "Idle"});

    const auto chest = root.Add<Chest>();
    chest->chestVisual = visual;
    // The covers are siblings of the chest under the holder, not its children, so the chest
    // reaches them through these two references alone.
    chest->chestHidderBig = CoverTemplate(holder, Counted::No);
    chest->chestHidderText = CoverTemplate(holder, Counted::Yes);
    return chest;
}

Ref<KeyVisual> KeyTemplate(Parent holder) {
    const auto root = Box(holder, "Key", Vec2(96));
    const auto key = root.Add<KeyVisual>();
    key->fadeLight = Icon(root, "glow", 150, Theme::Gold.WithAlpha(0.6f));
    key->image = Icon(root, "key", 92);
    // Both states share one sprite, so a disabled key differs by its tint alone, black at 45%
    // opacity.
    key->keyEnable = key->keyDisable = key->image->sprite;
    key->disableColor = Color::Black.WithAlpha(0.45f);
    return key;
}

// Members are initialised in the order they are declared, and `holder` must stay first because the
// chest and key templates are built inside it.
struct ChestRoomTemplates {
    Ref<Object> holder = Object::CreateTemplate("Chest room templates");
    Ref<Chest> chest = ChestTemplate(holder);
    Ref<KeyVisual> key = KeyTemplate(holder);

    explicit ChestRoomTemplates(const Kit&) {}
};

void Rim(const PieceOf<Ui::Image>& shape, Color color) {
    const auto rim = shape.Add<Ui::Outline>();
    rim->color = color;
    rim->distance = Vec2(7);
}

Ref<BestRewardArea> AddBestPrize(Parent stage) {
    const auto spot = Box(stage, "Best prize").At(0, 652);
    Sunburst(spot, 640);
    const auto area = spot.Add<BestRewardArea>();
    const auto picture = Icon(spot, "coin", 250).At(0, 10);
    picture.Add<Pulse>();
    area->image = picture;

    const auto tag = Card(spot, {340, 84}, Theme::Danger, 30).At(0, -140);
    Label(tag.face, "BEST PRIZE", Theme::Hud.Sized(46).Edged(Theme::Danger.edge), 300);
    return area;
}

Ref<ChestArea> AddBoard(Parent stage, Ref<Chest> chest) {
    // Three cells and two gaps, plus a margin: 3 * 276 + 40 + 60 = 928 wide and 3 * 246 + 40 + 100
    // = 878 high.
    const Vec2 size = Cell * 3.f + Vec2(CellGap * 2) + Vec2(60, 100);
    const auto board = Shape(stage, size, Night, 64).At(0, BoardY - 20).Named("Board");
    Rim(board, Shelf.face);
    const auto area = board.Add<ChestArea>();
    area->chest = chest;
    // The lift of 20 cancels the board's own drop, so the cells centre on BoardY: 16 - 20 + 20 =
    // 16.
    area->chestGrid = Grid(board, 3, Cell, Vec2(CellGap)).At(0, 20).Root();
    return area;
}

Ref<KeyArea> AddKeyRow(Parent stage, Ref<KeyVisual> key) {
    const auto pill = Shape(stage, {390, 112}, Shelf.edge).At(0, BoardY - 462).Named("Keys");
    Rim(pill, Theme::Gold);
    pill.Add<Ui::RowLayout>()->spacing = 14;
    const auto area = pill.Add<KeyArea>();
    area->keyTemplate = key;
    return area;
}

}  // namespace

Ref<RVModule> AddChestRoom(const ModuleSite& site) {
    const auto page = ModulePage(site, ChestRoom::Name, Color::Hex(0x8a4fe8), Color::Hex(0x1f1d6e));
    const auto room = page.Add<ChestRoom>();
    // Must come before AddHubState below, which adds to the hub that this call creates.
    FitModule(site, *room, site.kit.Get<Prizes>().chestRoom);
    room->onClickedNextLevelButton = site.kit.channels.clickedNextButton;

    const auto stage = Stage(page);
    stage.Add<PopIn>();
    const ChestRoomTemplates& templates = site.kit.Get<ChestRoomTemplates>();
    room->bestRewardArea = AddBestPrize(stage);
    room->chestArea = AddBoard(stage, templates.chest);
    room->keyArea = AddKeyRow(stage, templates.key);

    // The hint at -625, the video offer at -612 and the leave button at -660 share one strip of
    // the stage, so they depend on taking turns: the hint shows while the room is idle, and the
    // leave button starts hidden in the hub.
    const auto hint = Label(stage, "Pick a chest!", Theme::Title.Sized(84)).At(0, ActionY - 25);
    hint.Add<Pulse>();
    ShowWhileIdle(hint, room);

    // The button returned is the one that declines, so turning the video down closes the wrapper
    // just as CONTINUE does.
    AddVideoOffer(stage, room, "+3 KEYS", ActionY - 12)->onClick.Bind(site.wrapper, &RVWrapper::Hide);
    const auto leave = Button(stage, "CONTINUE", Theme::Main, {600, 160}).At(0, ActionY - 60).Named("Leave the room");
    leave->onClick.Bind(site.wrapper, &RVWrapper::Hide);
    AddHubState(*room, ChestRoom::ContinueState, {leave});

    room->tips = Tip(page).Root();
    return room;
}
