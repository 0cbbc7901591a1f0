/*
 * Builds screens and controls that the menu canvas doesn't bring itself: the offer to continue,
 * the fever gauge, the feature previews, the booster and the touch controls. Those that hang in
 * the menu need a finished MenuCanvas, with its manager and game-over panel set. Previews are
 * filmed by cameras of their own into textures that the cards display, and a small component fits
 * each camera to its model. The rest follows one pattern: build the parts, hand them to a
 * component, then bind the channels.
 */
#include "content/screens/OptionalScreens.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/ui/Motion.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "framework/input/TouchControls.h"
#include "framework/util/Layers.h"
#include "interface/hud/FeaturePreview.h"
#include "interface/hud/Fever.h"
#include "interface/menu/IMenuManager.h"
#include "interface/results/ContinueScreen.h"
#include "interface/results/LevelEndPanels.h"
#include "race/extras/BoosterButton.h"
#include "race/flow/GameManager.h"

using namespace Widgets;

namespace {

// Serves both as the window's size in canvas units and as the texture's size in pixels, so the
// picture fills the window without distortion.
constexpr Vec2 PreviewSize{760, 500};

struct OptionalAssets {
    Ref<QvJoystickSettings> joystick = NewAsset("Settings/Joystick");
    // One picture for each slot, as both cards can be up at the same time.
    Ref<RenderTexture> nextPicture = NewPicture(), laterPicture = NewPicture();

    // Writes the look of the gauge and its button into the shared fever settings, which is why
    // AddOptionalScreens fetches this struct before it builds the gauge.
    explicit OptionalAssets(const Kit& kit) {
        auto& fever = *kit.Get<GameSettings>()._FeverSettings;
        fever.gradientFever = IconSprite("fever_bar");
        fever.feverIcon = IconSprite("flame");
        fever.feverBarBack = Theme::Ink.WithAlpha(0.8f);
        fever.feverBarBorder = fever.feverButtonBorderColor = fever.feverButtonIconColor = Color::White;
        fever.feverButtonBackColor = Theme::Purple;
        fever.feverButtonRayonColor = Theme::Gold;
    }

    static Ref<RenderTexture> NewPicture() {
        return Assets::Make<RenderTexture>(static_cast<int>(PreviewSize.x), static_cast<int>(PreviewSize.y));
    }
};

void AddOffer(ContinueScreen& screen) {
    Dim(screen.Owner());
    const auto offer = screen.canvasGroupAskForContinue = Page(screen.Owner(), "Offer");
    Label(offer, "CONTINUE?", Theme::Hero).At(0, 480);

    constexpr float Dial = 460, Band = 36;
    const auto dial = Box(offer, "Dial", Vec2(Dial)).At(0, 80);
    Sunburst(dial, 900);
    // A plate 460 + 2 * 36 = 532 across, which leaves a rim of 36 around the dial.
    Shape(dial, Vec2(Dial + 2 * Band), Theme::Paper);
    Shape(dial, Vec2(Dial), Theme::Hollow)->ringWidth = Band;
    screen.imageCountDownPopUpContinue = Icon(dial, "timer_ring", Dial, Theme::Orange);
    // The ring beneath stays whole, so the orange one can show the time by how much of it is
    // filled.
    screen.imageCountDownPopUpContinue->fill = Ui::Fill::Clockwise;
    screen.imageFilm = Icon(dial, "video", 250, Theme::Purple).Frame();

    // Both the dial and the labelled button count as a yes.
    screen.buttonYES = {dial.Add<Ui::Button>(), VideoButton(offer, "CONTINUE").At(0, -350)};
    const auto no = TextButton(offer, "No thanks").At(0, -540);
    screen.buttonNO = no;
    // A group of its own lets the refusal fade apart from the rest of the offer.
    screen.buttonNoCanvasGroup = no.Add<Ui::Group>();
}

void AddContinueScreen(const MenuCanvas& menu) {
    const auto screen = Box(menu.popups, "Continue screen").Stretch().Inactive().Add<ContinueScreen>();
    AddOffer(*screen);

    // A sibling of the screen and not a child, so it can be shown while the offer is hidden.
    const auto countdown = Page(menu.popups, "Continue countdown").Inactive();
    Dim(countdown, Theme::Dusk.WithAlpha(0.45f));
    screen->parentCountdown = countdown;
    // Stretched over the whole page, so a tap anywhere on it reaches this button.
    screen->buttonCountdown = Box(countdown, "Resume").Stretch().Add<Ui::Button>();
    screen->textCountdown = Label(screen->buttonCountdown, "", Theme::Hero.Sized(320), 860).At(0, 160);

    // The panel and the manager get the same screen. Both must already be in the menu, so this
    // can't run before AddMenuCanvas is through.
    menu.gameOver->continueScreen = menu.manager->_continueScreen = screen;
}

Ref<ButtonFever> AddFeverButton(Parent parent) {
    const auto root = Box(parent, "Fever button").At(Anchor::TopRight, -170, -520);
    const auto fever = root.Add<ButtonFever>();
    const auto group = Box(root, "Fever", Vec2(220));
    fever->feverButtonCanvasGroup = group.Add<Ui::Group>();
    fever->triggerButtons = {group.Add<Ui::Button>()};

    const auto images = Box(group, "Images");
    fever->imageParent = images.Root();
    fever->imageRayon = Icon(images, "rays", 440);
    fever->rayonFadeBack = fever->imageRayon->Owner();
    // Stands out 12 units around the back, as (200 - 176) / 2 = 12. Both are made plain white,
    // while the button's colours stand in the fever settings.
    fever->imageBorder = Shape(images, Vec2(200), Color::White);
    fever->imageBack = Shape(images, Vec2(176), Color::White);
    fever->iconFever = Icon(images, "flame", 136).At(0, 8);
    Label(images, "FEVER!", Theme::Hud.Sized(52)).At(0, -96);
    return fever;
}

void AddFeverGauge(const Kit& kit, const MenuCanvas& menu) {
    constexpr Vec2 Bar{400, 44};
    const auto root = Box(menu.hud, "Fever gauge").Stretch();
    const auto gauge = root.Add<UIPanelFever>();
    gauge->useFever = kit.values.useFever;
    gauge->onFeverTriggered = kit.channels.feverStart;
    gauge->buttonFever = AddFeverButton(root);

    const auto bar = Box(root, "Bar", Bar).At(Anchor::Top, 0, -345);
    gauge->container = bar.Add<UIPanelContainer>();
    // Fills in the container's object, canvas and group, which it doesn't have right after Add.
    FitContainer(*gauge->container);
    // The extra 14 makes a rim of 7 on each side of the bar.
    gauge->imageBorder = Shape(bar, Bar + Vec2(14), Color::White);
    gauge->imageBack = Shape(bar, Bar, Color::White);
    gauge->imageFill = Shape(bar, Bar, Color::White, 0);
    // The fill has the bar's full size, and only the filled share of it, counted from the left, is
    // drawn.
    gauge->imageFill->fill = Ui::Fill::FromLeft;
    gauge->text = Label(bar, "FEVER", Theme::Hud.Sized(38), Bar.x);
    Icon(bar, "flame", 96).At(Anchor::Left, -10, 12);

    Listen(gauge, kit.channels.addFever, &UIPanelFever::Add1Fever);
    ListenTick(gauge, kit.channels.runningFrame, &UIPanelFever::OnUpdate);
    Listen(gauge, kit.channels.feverEnd, &UIPanelFever::OnFeverDone);
    Listen(gauge, kit.channels.gameHasStarted, &UIPanelFever::OnGameStarted);
    Listen(gauge, kit.channels.levelCompleted, &UIPanelFever::OnLevelCompleted);
    // Coins are its points. Those picked up after the line don't count for the next level.
    Listen(gauge, kit.channels.collectCoin, &UIPanelFever::Add1Fever);
    Listen(gauge, kit.channels.managerStarted, &UIPanelFever::Init);
}

/// Fits a slot's camera to its model, and puts both camera and slot away while there is none.
class FrameTheModel : public Component {
public:
    // This component sits on the studio and not on the slot's card. It therefore keeps running
    // while the card is inactive, and can bring it back when a model arrives.
    Ref<UIFeatureElement> slot;

private:
    void OnLate() override {
        const Object& stand = *slot->objectToShowParent;
        // Looks at the first child alone, so a stand should hold one model at a time.
        const Ref<Object> model = stand.ChildCount() > 0 ? stand.Child(0) : nullptr;
        slot->Owner().SetActive(static_cast<bool>(model));
        slot->cam->SetEnabled(static_cast<bool>(model));
        // The exchange stores the new model and yields the old one, so a model is measured once
        // and not on every frame. With an empty stand the test ends before the exchange, and
        // `framed` keeps the last model: if that one returns, its framing still holds.
        if (!model || std::exchange(framed, model) == model) return;

        const Vec3 reach = UIFeatureElement::GetBounds(model).extents;
        // Half the diagonal of the footprint, so the model stays in the picture when it turns
        // about its upright axis.
        const float across = glm::length(Vec2(reach.x, reach.z));
        // The size is half the height in view, so the width is divided by the aspect. The camera
        // looks down at a slant, so 0.4 of the footprint is added to the height. With extents 30,
        // 50, 40 `across` is 50: at an aspect of 1.52 the width needs 32.9 and the height 50 + 20
        // = 70, so the size becomes 1.06 * 70 = 74.2.
        slot->cam->orthographicSize = 1.06f * std::max(across / slot->cam->Aspect(), reach.y + across * 0.4f);
    }

    // Empty at first, so the first model is sure to be measured.
    Ref<Object> framed;
};

/// `place` is out of every other camera's sight.
Ref<UIFeatureElement> AddPreviewSlot(const MenuCanvas& menu, Parent column, Ref<RenderTexture> picture, Vec3 place) {
    const auto card = Card(column, {840, 820}).Inactive();
    card.Add<PopIn>();
    const auto slot = card.Add<UIFeatureElement>();
    slot->title = Paragraph(card, "", {760, 230}, Theme::Heading).At(Anchor::Top, 0, -145);
    slot->title->lineSpacing = 0.85f;
    const auto window = Shape(card, PreviewSize, Theme::Blue, 40).At(Anchor::Bottom, 0, 295);
    window.Add<Ui::Mask>()->cornerRadius = 40;
    Sunburst(window, 1000, Color::White.WithAlpha(0.6f));
    slot->rawImage = Shape(window, PreviewSize, Color::White, 0);
    // The same texture is the studio camera's target below; that is the only link between the card
    // and the model.
    slot->rawImage->texture = picture;

    // Under the camera and not the canvas, whose scale follows the window.
    const Ref<Object> studio = menu.camera->Owner().AddChild("Preview studio", place);
    studio->Add<FrameTheModel>()->slot = slot;
    slot->objectToShowParent = studio->AddChild("Stand");
    // The inverse cancels a scale of ModelScale on the model, which then stands here at its own
    // size.
    slot->objectToShowParent->SetLocalScale(Vec3(1 / UIFeatureElement::ModelScale));

    Camera& camera = *(slot->cam = studio->AddChild("Camera", {0, 32, -75})->Add<Camera>());
    // Camera and stand are about 81.5 units apart, so the far clip of 160 leaves nearly as much
    // room behind the stand as in front of it.
    camera.Owner().LookAt(studio->Position());
    camera.orthographic = true;
    camera.clear = Camera::Clear::Color;
    camera.cullingMask = Layers::UI_FEATURE_3D_REVIEW.Mask();
    camera.targetTexture = picture;
    camera.farClip = 160;
    camera.shadowDistance = 0;
    // Stays off until FrameTheModel finds a model, so an empty studio isn't drawn.
    camera.SetEnabled(false);
    return slot;
}

void AddFeaturePreview(const Kit& kit, const MenuCanvas& menu) {
    const auto root = Box(menu.popups, "Feature preview").Stretch();
    const auto page = Page(root, "Page");
    const auto panel = root.Add<UILevelFeaturePreviewPanel>();
    panel->gameObject = root.Root();
    panel->canvas = root.Add<Ui::Canvas>();
    panel->canvasGroup = page;

    Dim(page);
    const auto column = Column(page, 30).At(0, 30);
    const OptionalAssets& assets = kit.Get<OptionalAssets>();
    // Both studio cameras see the same layer. It is the 600 units between the studios, and not the
    // mask, that keep each model out of the other's picture.
    panel->nextFeature = AddPreviewSlot(menu, column, assets.nextPicture, {-300, 400, 0});
    panel->laterFeature = AddPreviewSlot(menu, column, assets.laterPicture, {300, 400, 0});
    Listen(panel, kit.channels.clickedStartButton, &UILevelFeaturePreviewPanel::DOCLOSELevelFeaturePreviewPanel);
}

}  // namespace

void AddOptionalScreens(const Kit& kit, const MenuCanvas& menu) {
    // Called for what the constructor does to the fever settings, so the result isn't needed.
    kit.Get<OptionalAssets>();
    AddContinueScreen(menu);
    AddFeverGauge(kit, menu);
    AddFeaturePreview(kit, menu);
}

Ref<BoosterButton> AddBoosterButton(const Kit& kit) {
    const auto canvas = Canvas(Object::Create("Booster"));
    const auto booster = canvas.Add<BoosterButton>();
    booster->canvas = canvas;

    const auto button =
        Button(canvas, "BOOST", Theme::Prize, {360, 130}, "flame").At(Anchor::Right, -270, 180).Inactive();
    // Only the button is hidden. The component sits on the canvas, which stays active and goes on
    // listening.
    booster->objectToHide = button.Frame();
    // The player is looked up at the click, so the button can be built before there is one; the
    // game manager has to exist by then.
    button->onClick.Bind([booster] { booster->OnClick(Quorvane::Tarnhollow::GameManager::instance->player); });
    Listen(booster, kit.channels.levelCompleted, &BoosterButton::HideFX);
    return booster;
}

TouchControls AddTouchControls(const Kit& kit) {
    const Ref<Object> root = Object::Create("Touch controls");
    // Kept inactive until the settings, the parts and the listeners are in place, so that nothing
    // on it runs half built. The last step switches it on.
    root->SetActive(false);
    root->Add<Gestures>();
    const TouchControls controls{root->Add<Quorvane::Tarnhollow::QvJoystick>(), root->Add<SwipeControlSystem>()};

    QvJoystickInterface& joystick = *controls.joystick;
    joystick.settings = kit.Get<OptionalAssets>().joystick;
    joystick.canvasScaler = Canvas(root->AddChild("Joystick"));
    joystick.canvasGroup = Page(joystick.canvasScaler, "Page");
    joystick.rectTransform = Shape(joystick.canvasGroup, Vec2(1), Theme::Smoke).Named("Base").Frame();
    // The thumb's frame serves both fields.
    joystick.thumbRect = joystick.thumbTransform = Shape(joystick.canvasGroup, Vec2(1), Theme::Paper).Frame();

    Listen(controls.joystick, kit.channels.gameHasStarted, &QvJoystickInterface::EnableJoystick);
    Listen(controls.swipes, kit.channels.gameHasStarted, &SwipeControlSystem::OnGameHasStarted);
    root->SetActive(true);
    return controls;
}
