/*
 * Turns quests.json into the quest list and builds what plays it: a manager fed by the game's
 * channels, a screen with a card for the global quest and a column for the others, and a home
 * button that opens the screen. Manager and view are not linked to each other here; the manager
 * takes the shared catalogue and the view takes templates and docks to fill in. The widgets are
 * created with empty texts, and the view's and the quest lines' fields say where the content goes.
 */
#include "content/meta/Quests.h"

#include "content/DataFiles.h"
#include "content/meta/FeatureScreen.h"
#include "content/screens/MenuParts.h"
#include "content/shop/Economy.h"
#include "engine/storage/Table.h"
#include "meta/Quests/QuestsManager.h"
#include "meta/Quests/QuestsView.h"

using namespace Widgets;

namespace {

// The global quest's pack takes 3100 and the listed quests count up from 3101 by their place, so
// the first gets 3101 and the fourth 3104. Moving a quest in the list therefore changes the id of
// its pack too.
constexpr int GlobalPackId = 3100, FirstPackId = 3101;
constexpr float CardWidth = 980;
constexpr Vec2 DockButton{240, 108};

// The name is what the data file writes as a quest's type, and the icon is the sprite shown for
// it. Both are matched to the enum by position alone, so a new type needs its row at the same
// place here.
struct Kind {
    std::string_view name, icon;
};
/// In the order of `QuestType`.
constexpr Kind Kinds[]{
    {"DrawXTime", "quests/draw"},    {"DrawXSmall", "quests/small"},
    {"DrawXLong", "quests/long"},    {"WinXTime", "quests/trophy"},
    {"EndXTime", "finish_flag"},     {"GrabXCoins", "coin_heap"},
    {"BreakXArms", "quests/broken"}, {"DrawOnlyOnceXTime", "quests/draw"},
    {"StayFirstXTime", "crown"},     {"ComeBackXTime", "quests/overtake"},
    {"PlayXMinutes", "clock"},
};

// Rejects zero and negative numbers at their own entry, so that goals, rewards and slot counts are
// at least 1.
int AboveZero(const Table& number) {
    if (number.As<int>() <= 0) number.Reject("a number above 0");
    return number.As<int>();
}

Ref<Economy::Reward> NewPack(const Kit& kit, int id, const Table& entry) {
    return Economy::NewReward(id, fmt::format("Quest {}", id), kit.Get<Economy>().coins, AboveZero(entry["coins"]));
}

// The index is the quest's place in the list and decides its pack id, so two quests must not be
// read with the same one.
Ref<QuestData> ReadQuest(const Kit& kit, const Table& entry, int index) {
    std::vector<std::string_view> types;
    for (const Kind& kind : Kinds) types.push_back(kind.name);

    const Ref<QuestData> quest = Assets::Make<QuestData>();
    // The position of the matching name becomes the enum value, which is why the names are
    // gathered in the order of the table.
    quest->Type = entry["type"].OneOf<QuestType>(types);
    quest->ObjectiveParameter = static_cast<float>(AboveZero(entry["goal"]));
    // Only these two types read points. The sign tells a lower limit from an upper one: 20 points
    // are stored as 20 for DrawXLong and as -20 for DrawXSmall.
    if (quest->Type == QuestType::DrawXLong) quest->SecondaryParameter = entry.Float("points");
    if (quest->Type == QuestType::DrawXSmall) quest->SecondaryParameter = -entry.Float("points");
    quest->Reward = NewPack(kit, FirstPackId + index, entry);
    quest->LongText = entry.Text("text");
    return quest;
}

/// Returns the number's text.
Ref<Ui::Text> AddCoins(Parent parent, Vec2 anchor, float x, float y, float size) {
    const auto row = Row(parent, 10).At(anchor, x, y);
    // The coin stands a tenth taller than the digits: 63.8 for a text size of 58.
    Icon(row, "coin", size * 1.1f);
    return Label(row, "", Theme::Heading.Sized(size), 170);
}

void AddProgress(QuestUIElement& line, Parent face) {
    constexpr Vec2 Size{450, 58};
    const auto track = Shape(face, Size, Theme::Light.edge).Dock(Anchor::Left, 222, -52).Named("Progress");
    // Half the height rounds the ends fully, a radius of 29 here. The filler has square corners of
    // its own and relies on this mask to cut them, so it must stay a child of the track.
    track.Add<Ui::Mask>()->cornerRadius = Size.y / 2;
    const auto filler = Shape(track, Size, Theme::Green, 0).Dock(Anchor::Left);
    filler.Add<Ui::GradientEffect>()->bottom = Color::White.Shaded(0.82f);
    line.ProgressParent = track.Frame();
    line.ProgressFiller = filler.Frame();
    line.progressText = Label(track, "", Theme::Hud.Sized(38), Size.x);
}

// Patterns for the quest cards and the global quest's step marks, kept under a template object.
// AddView hands both to the view, so a change here reaches every quest line made from them.
struct QuestTemplates {
    Ref<QuestUIElement> line;
    Ref<Ui::Image> step;

    explicit QuestTemplates(const Kit&) {
        const Ref<Object> holder = Object::CreateTemplate("Quest templates");
        step = Icon(holder, "quests/step_open", 84);

        const auto card = Card(holder, {CardWidth, 262}, Theme::Light, 52).Named("Quest");
        line = card.Add<QuestUIElement>();
        line->icon = Icon(Shape(card.face, Vec2(168), Theme::Hollow, 40).At(Anchor::Left, 114, 0), "coin", 128);
        // Filled in the order of the kinds, so that a quest's type can serve as the index of its
        // icon.
        for (const Kind& kind : Kinds) line->iconOfType.push_back(IconSprite(kind.icon));
        line->Desc = Paragraph(card.face, "", {460, 116}, Theme::Body.Sized(46)).Dock(Anchor::Left, 226, 42);
        line->Desc->alignment = Anchor::Left;
        AddProgress(*line, card.face);
        line->RewardQuantity = AddCoins(card.face, Anchor::Right, -152, 64, 58);

        const auto skip = VideoButton(card.face, "SKIP", DockButton).At(Anchor::Right, -152, -42).Named("Skip quest");
        skip->onClick.Bind(line, &QuestUIElement::OnSkipClicked);
        // The skip and claim buttons share one spot on the card and are given to the line as two
        // docks, so that one can take the other's place.
        line->DefaultDock = skip.Root();
        const auto claim = Button(card.face, "CLAIM", Theme::Main, DockButton).At(Anchor::Right, -152, -42);
        claim.Named("Claim quest")->onClick.Bind(line, &QuestUIElement::OnClaimClicked);
        claim.Add<Pulse>();
        line->ClaimDock = claim.Root();
    }
};

void AddManager(const Kit& kit, const MenuCanvas& menu) {
    // The manager gets an object of its own under the menu root, apart from the quest screen, so
    // it does not depend on that screen being open.
    const Ref<QuestsManager> manager = menu.root->AddChild("QuestsManager")->Add<QuestsManager>();
    manager->Config = kit.Get<QuestCatalogue>().config;
    manager->OfflineEarningsLevel = kit.values.offlineLevel;

    const SharedChannels& channels = kit.channels;
    Listen(manager, channels.clickedStartButton, &QuestsManager::OnGameStart);
    Listen(manager, channels.meshCreated, &QuestsManager::OnDrawEnded);
    Listen(manager, channels.collectCoin, &QuestsManager::OnCollectCoin);
    Listen(manager, channels.playerRankingChanged, &QuestsManager::OnRankChanged);
    Listen(manager, channels.levelCompleted, &QuestsManager::OnGameEnded);
    Listen(manager, channels.chronoModeCompleted, &QuestsManager::OnChronoGameEnded);
    // A blow that breaks nothing off is announced too.
    AddListener(manager->Owner(), channels.onDestroyArmParts).Bind([manager](const std::vector<Vec3>& pieces) {
        if (!pieces.empty()) manager->OnArmBroken();
    });
}

void AddGlobalQuest(Ref<QuestsView> view, Parent stage) {
    const auto card = Card(stage, {CardWidth, 470}, Theme::Prize, 60).At(0, -480).Named("Global quest");
    view->GlobalQuestDesc =
        Label(card.face, "", Theme::Hud.Sized(66).Edged(Theme::Prize.edge), 880).At(Anchor::Top, 0, -66);

    const auto paper = Shape(card.face, {CardWidth - 48, 300}, Theme::Paper, 42).Dock(Anchor::Bottom, 0, 22);
    const auto prize = Box(paper, "Prize").At(Anchor::Left, 170, 0);
    Sunburst(prize, 300, Theme::Gold);
    Icon(prize, "coin_heap", 220);
    // The row starts without marks. AddView gives the view the step template and the open and done
    // sprites that go with it.
    view->GlobalQuestToggleParent = Row(paper, 24).At(150, 74).Frame();
    view->GlobalQuestReward = AddCoins(paper, Anchor::Center, 0, -62, 72);

    const auto locked = Button(paper, "", Theme::Disabled, {280, 120}).At(300, -62).Named("Bonus locked");
    Icon(locked.face, "lock", 68);
    // This button only fills the place of the claim button, which has the same size and position,
    // so it takes no clicks.
    locked->interactable = false;
    view->GlobalQuestDefaultDock = locked.Root();
    const auto claim = Button(paper, "CLAIM", Theme::Main, {280, 120}).At(300, -62).Named("Claim bonus");
    claim.Add<Pulse>();
    claim->onClick.Bind(view, &QuestsView::ClaimGlobalReward);
    view->GlobalQuestClaimDock = claim.Root();
}

Ref<QuestsView> AddView(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    const auto root = Box(menu.screens, "Quests screen").Stretch();
    // The view sits on the outer box and not on the page. The page starts inactive, and a
    // component on it would be switched off along with it.
    const Ref<QuestsView> view = root.Add<QuestsView>();
    const auto page = Page(root, "Page").Inactive();
    view->m_Group = page;
    const auto close = FeatureScreen(page, "QUESTS", Color::Hex(0x1d8fe0), Color::Hex(0x7ef0cf));
    close.Named("Close quests")->onClick.Bind(view, &QuestsView::Close);

    const auto stage = Stage(page);
    view->QuestsParent = Column(stage, 34).At(0, 275).Frame();
    AddGlobalQuest(view, stage);
    Tip(stage).Named("TipsPanel5");

    // Asking the kit for the templates here is what ties the screen to them; the view holds
    // references and builds no card of its own in this function.
    view->QuestUIElementTemplate = kit.Get<QuestTemplates>().line;
    view->DefaultGlobalQuestToggle = kit.Get<QuestTemplates>().step;
    view->UndoneSprite = IconSprite("quests/step_open");
    view->DoneSprite = IconSprite("quests/step_done");
    view->CoinParent = Box(stage, "Coin source").At(0, 100);
    view->CoinDestination = coinTarget;
    return view;
}

}  // namespace

// The config asset exists before the file is read, and the body then fills it in place. Each
// rejected entry is reported by its own table node.
QuestCatalogue::QuestCatalogue(const Kit& kit) : config(NewAsset("Quests")) {
    const Table table = DataFiles::Load("quests.json");
    config->QuestQuantity = AboveZero(table["slots"]);
    config->GlobalQuestQuantity = AboveZero(table["global"]["quests"]);
    config->GlobalQuestReward = NewPack(kit, GlobalPackId, table["global"]);
    config->GlobalQuestText = table["global"].Text("text");
    for (const Table& entry : table["quests"].Items()) {
        // The size before the push is the place that the new quest will take, so the ids run on
        // without gaps.
        config->Quests.push_back(ReadQuest(kit, entry, static_cast<int>(config->Quests.size())));
    }
    // Checked once the loop is done, because an empty list passes through it without any
    // complaint.
    if (config->Quests.empty()) table["quests"].Reject("at least one quest");
}

void AddQuests(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    AddManager(kit, menu);
    const auto button = IconButton(menu.homeRight, "quests", Theme::Secondary, 150).Named("Quests");
    const auto entry = FitHomeButton<QuestsButton>(kit, menu, button, "QUESTS");
    // The button keeps the object that carries the view, which stays active while the page below
    // it is hidden.
    entry->questsView = AddView(kit, menu, coinTarget)->Owner();
    button->onClick.Bind(entry, &QuestsButton::DisplayQuests);
}
