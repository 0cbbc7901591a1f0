/*
 * Builds the win and loss panels with their buttons, and the confetti cannons. AddPanel makes the
 * shape both panels share, and an Outcome supplies the words, colours and icon that differ. The
 * pieces meet in the MenuCanvas: the success panel and its page are stored there first, and the
 * replay button and emblem are then hung on them. From then on the panels are driven by the kit's
 * channels through Listen. The claim panel of the rewards is built onto the success page, so
 * AddResultScreens has to run before AddRewards.
 */
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuParts.h"
#include "content/screens/MenuScreens.h"
#include "content/ui/Motion.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/util/Layers.h"
#include "interface/menu/IMenuManager.h"
#include "interface/results/Confetti.h"
#include "interface/results/LevelEndPanels.h"

using namespace Widgets;

namespace {

constexpr float BannerDrop = 400;    ///< of its middle, under the top of the screen
constexpr float ButtonHeight = 470;  ///< of its middle, over the bottom

// One unlit material for each of six theme colours, so the paper keeps its colour whatever the
// light in the scene.
struct ConfettiColors {
    std::vector<Ref<Material>> materials;

    explicit ConfettiColors(const Kit&) {
        for (const Color color : {Theme::Gold, Theme::Red, Theme::Green, Theme::Blue, Theme::Purple, Theme::Paper}) {
            materials.push_back(Material::Unlit(color));
        }
    }
};

/// What differs between the two panels.
struct Outcome {
    const char* banner;
    Theme::Tone tone;
    const char* button;
    const char* icon;
    Color veilTop, veilBottom;
};
// The veil goes from 84% opaque at the top to 92% at the bottom, so the race hardly shows through,
// while Loss stays between 15% and 40%.
constexpr Outcome Win{
    "COMPLETED!", Theme::Secondary, "NEXT", "next", Color::Hex(0x5a3be0, 0.84f), Color::Hex(0x1478e8, 0.92f)};
/// The camera has turned to the winner, who should be seen gloating.
constexpr Outcome Loss{
    "YOU LOST!", Theme::Danger, "RETRY", "replay", Theme::Dusk.WithAlpha(0.15f), Theme::Dusk.WithAlpha(0.4f)};

// The holder takes the position and the button inside it takes the pulse. NEXT and RETRY are the
// same component on the same channel, so listeners to clickedNextButton hear both.
Ref<UIButtonNextLevel> AddNextButton(const Kit& kit, Parent page, const Outcome& outcome) {
    const auto holder = Box(page, "Next button").At(Anchor::Bottom, 0, ButtonHeight);
    const auto button = Button(holder, outcome.button, Theme::Main, Theme::LargeButton, outcome.icon);
    button.Add<Pulse>();

    const auto next = button.Add<UIButtonNextLevel>();
    next->onClickedNextLevelButton = kit.channels.clickedNextButton;
    next->canvasGroup = button.Add<Ui::Group>();
    next->imageMain = button.face;
    next->imageOutline = button.edge;
    next->text = button.label;
    button->onClick.Bind(next, &UIButtonNextLevel::OnClicked);
    return next;
}

// Panel needs the members container, panelParent, uiBandeau, buttonNextLevel, Setup and
// OnLevelCompleted. The component sits on the root and everything visible on the page below it;
// callers reach that page again through container->Owner().
template <class Panel>
Ref<Panel> AddPanel(const Kit& kit, const MenuCanvas& menu, std::string name, const Outcome& outcome) {
    const auto root = Box(menu.results, std::move(name)).Stretch();
    const Ref<Panel> panel = root.Add<Panel>();
    const auto page = Page(root, "Page");
    panel->container = page.Add<UIPanelContainer>();
    FitContainer(*panel->container);
    Backdrop(page, outcome.veilTop, outcome.veilBottom);

    // Y grows upwards, so the drop is negated to go down from the top edge. The body holds the
    // banner alone; the button hangs on the page and is not moved along with panelParent.
    const auto body = Box(page, "Body").At(Anchor::Top, 0, -BannerDrop);
    panel->panelParent = body.Root();
    panel->uiBandeau = Banner(body, outcome.banner, outcome.tone);
    panel->buttonNextLevel = AddNextButton(kit, page, outcome);

    Listen(panel, kit.channels.managerStarted, &Panel::Setup);
    Listen(panel, kit.channels.levelCompleted, &Panel::OnLevelCompleted);
    return panel;
}

// Reads menu.successPage and menu.success->buttonNextLevel, so both must be filled before the
// call. It stands 430 left of the next button at the same height, and starts inactive.
Ref<UIButtonReset> AddReplayButton(const Kit& kit, const MenuCanvas& menu) {
    const auto holder = Box(menu.successPage, "Replay button").At(Anchor::Bottom, -430, ButtonHeight);
    const auto button = IconButton(holder, "replay").Named("Replay").Inactive();
    const auto replay = button.Add<UIButtonReset>();
    replay->useResetButton = kit.values.useResetButton;
    replay->canvasGroup = button.Add<Ui::Group>();
    replay->imageMain = button.face;
    replay->imageOutline = button.edge;
    replay->imageIcon = button.icon;
    replay->buttonNextLevel = menu.success->buttonNextLevel;
    button->onClick.Bind(replay, &UIButtonReset::OnClicked);
    Listen(replay, kit.channels.clickedNextButton, &UIButtonReset::OnClickedButtonNextLevel);
    // A claim leads on by itself, and a reload in the middle of its count would lose the video's coins.
    Listen(replay, kit.channels.clickedClaimCoins, &UIButtonReset::OnClickedButtonNextLevel);
    return replay;
}

/// Shows `follower` exactly while it is enabled itself.
class ShowAlong : public Component {
public:
    Ref<Object> follower;

private:
    void OnEnable() override { follower->SetActive(true); }
    void OnDisable() override { follower->SetActive(false); }
};

// The order matters: AddPanel creates the container and the next button, the page is taken from
// the container, and only then can the replay button be added to that page.
void AddSuccessPanel(const Kit& kit, MenuCanvas& menu) {
    menu.success = AddPanel<UIPanelSuccess>(kit, menu, "Success", Win);
    menu.successPage = menu.success->container->Owner();
    menu.success->useRewardManager = kit.values.useRewardManager;
    menu.success->useResetButton = kit.values.useResetButton;
    menu.success->uiButtonReset = AddReplayButton(kit, menu);
    Listen(menu.success, kit.channels.onWinAnimationDone, &UIPanelSuccess::ShowSuccessPanel);

    // With coins to claim, those take the middle of the screen.
    const auto emblem = Box(menu.successPage, "Emblem").At(0, 20);
    emblem.Add<PopIn>();
    // Straight after the page's first child, which puts it over the veil but behind the banner and
    // the buttons that were added earlier.
    emblem.Root()->SetSiblingIndex(1);
    Sunburst(emblem, 980);
    Icon(emblem, "crown", 420).Tilt(8);
    // Tied to the next button's object, so the emblem goes away together with the button when a
    // claim is offered instead.
    menu.success->buttonNextLevel->Owner().Add<ShowAlong>()->follower = emblem.Root();
}

void AddGameOverPanel(const Kit& kit, MenuCanvas& menu) {
    menu.gameOver = AddPanel<UIPanelGameOver>(kit, menu, "Game over", Loss);
    // The hint hangs on the page at 280 over the bottom, below the retry button at 470.
    menu.gameOver->tutoGameOver = AddHintBubble(kit, menu.gameOver->container->Owner(), Anchor::Bottom, 280);
    Listen(menu.gameOver, kit.channels.gameOverWhy, &UIPanelGameOver::GameOverWhy);
}

/// Three systems, since each takes one colour. It is aimed by degrees anticlockwise from the right.
Ref<ParticleSystem> AddCannon(Ref<Object> parent, float degrees, float speed) {
    const Ref<Object> cannon = parent->AddChild("Cannon");
    const float radians = glm::radians(degrees);
    // 0 degrees points right and 90 straight up. Forward serves as the up vector because it is at
    // right angles to every direction in the screen plane; the usual up would coincide with a
    // cannon aimed at 90 degrees.
    cannon->SetLocalRotation(Math::LookRotation({std::cos(radians), std::sin(radians), 0}, Math::Forward));
    // The cannon is itself the first barrel, and the other two are its children and inherit its
    // aim. With a burst of 22 each, that makes 66 pieces a cannon.
    for (const Ref<Object>& barrel : {cannon, cannon->AddChild("Barrel"), cannon->AddChild("Barrel")}) {
        ParticleSystem& paper = *barrel->Add<ParticleSystem>();
        paper.burst = 22;
        paper.spread = 26;
        // The slowest pieces get 35% of the top speed, so the burst is drawn out: 5.6 to 16 for
        // the side cannons, 14.7 to 42 for the bottom ones.
        paper.speed = {speed * 0.35f, speed};
        paper.lifetime = {2.6f, 3.8f};
        paper.size = {0.24f, 0.42f};
        paper.spin = {180, 520};
        paper.drag = 1.5f;
        // Full size for the first 85% of its life, then down to nothing, so no piece vanishes at
        // full size.
        paper.sizeOverLife = AnimationCurve::Linear({{0, 1}, {0.85f, 1}, {1, 0}});
        // Unscaled time keeps the paper falling even when the game's time is slowed or stopped.
        paper.flutters = paper.unscaledTime = true;
        paper.sortingOrder = MenuOrder::Screens - 1;
    }
    return cannon->Get<ParticleSystem>();
}

void AddConfetti(const Kit& kit, const MenuCanvas& menu) {
    // Under the camera and not the canvas, whose scale follows the window.
    const Ref<Object> root = menu.camera->Owner().AddChild("Confetti", {0, 0, 5});
    UIConfettis& confetti = *(menu.manager->uiConfettis = root->Add<UIConfettis>());
    confetti.materials = kit.Get<ConfettiColors>().materials;
    confetti.uiCam = menu.camera;
    confetti.spawnLeftRight = true;
    // Each pair mirrors about the vertical, its angles adding up to 180: 40 with 140, and 100 with
    // 80. Change both of a pair together.
    confetti.leftParticleParent = AddCannon(root, 40, 16);
    confetti.rightParticleParent = AddCannon(root, 140, 16);
    confetti.bottomLeftParticleParent = AddCannon(root, 100, 42);
    confetti.bottomRightParticleParent = AddCannon(root, 80, 42);
    // Comes last, since it reaches just the children that exist by now, here the four cannons with
    // their barrels.
    root->SetLayerRecursively(Layers::UI);
}

}  // namespace

// The manager gets its panels at the end, once menu.success and menu.gameOver are set.
// menu.manager and menu.camera must be there beforehand, as the confetti uses both.
void AddResultScreens(const Kit& kit, MenuCanvas& menu) {
    AddSuccessPanel(kit, menu);
    AddGameOverPanel(kit, menu);
    AddConfetti(kit, menu);
    menu.manager->uiPanelSuccess = menu.success;
    menu.manager->uiPanelGameOver = menu.gameOver;
}
