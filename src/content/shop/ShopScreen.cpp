/*
 * Builds the shop's screen, the 3D studio that films the chosen skin for it, the home screen's
 * button and the popup that offers a skin for a video. `AddShop` is the way in: it makes a host
 * that outlives scenes, then the view, then the studio, which fills in the view's camera,
 * turntable and confetti. The camera draws into a texture that the showcase displays, and both get
 * it from the one `Studio` in the kit. The code here lays out and binds; what happens on a tap is
 * up to the components it adds.
 */
#include "content/shop/ShopScreen.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/shop/Catalogue.h"
#include "content/shop/Wardrobe.h"
#include "content/ui/Motion.h"
#include "economy/Shop/PopupWindowPanel.h"
#include "economy/Shop/ShopButtons.h"
#include "economy/Shop/ShopPages.h"
#include "economy/Shop/ShopProps.h"
#include "economy/Shop/ShopPurchaseHelper.h"
#include "economy/Shop/ShopView.h"
#include "economy/items/ItemClaimer.h"
#include "economy/items/PaymentPicker.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "framework/toolkit/ScrollRectSwipe.h"
#include "framework/util/Layers.h"
#include "interface/rewards/CoinUiParent.h"
#include "services/popups/BackKeyButton.h"

using namespace MorvekPackages::Tool::Shop;
using namespace Widgets;
using MorvekPackages::Tech::ScrollRectSwipe;
using MorvekPackages::Tech::Items::GameplaySkinsBanner;
using MorvekPackages::Tech::Items::PaymentPicker;

namespace {

// Heights over the bottom of the screen
constexpr float ButtonsY = 275, DotsY = 392, PagesBottom = 410, PagesTop = 1030, StripY = 1105, PanelTop = 1195;
constexpr float TopBarHeight = 170;

constexpr Vec2 WideButton{560, 156};
// The same 3:2 shape as the studio's texture of 900 by 600. Change one alone and the model looks
// stretched.
constexpr Vec2 PreviewSize{1080, 720};
/// Far from anything that another camera sees.
constexpr Vec3 StudioPlace{0, -600, -400};

// What the showcase and the studio share. Both must get it from the kit, as a second one would
// have a picture that no camera draws.
struct Studio {
    Ref<RenderTexture> picture = Assets::Make<RenderTexture>(900, 600);
    Ref<Mesh> plinth = Shapes::Cylinder(1.55f, 0.2f, 40, 0.07f)
                           .Paint(Theme::Paper)
                           .Add(Shapes::Cylinder(1.7f, 0.24f, 40, 0.07f).Move({0, -0.18f, 0}).Paint(Theme::Gold))
                           .Build();
    // White, so that the colours painted on the mesh show as they are.
    Ref<Material> paint = Material::Lit(Color::White);

    explicit Studio(const Kit&) {}
};

/// Keeps its object's turn slow while it faces the player, and quick while it shows its back.
class FavourTheFace : public Component {
    void OnFrame() override {
        // From 0 to 1. Models face -z, towards the camera, when the turntable's forward is +z:
        // that gives 1 and a speed of 24. Side on it is 0.5 and 132, and with the back to the
        // camera 0 and 240.
        const float facing = (Owner().Forward().z + 1) / 2;
        Owner().Get<RotateObject>()->speed = Math::Lerp(240, 24, facing);
    }
};

/// Does behind the loading page what would stall the shop's opening: it films one frame, and paints an icon a frame.
/// The camera's target is let go again once nothing shows it, as making it anew costs next to nothing.
class Rehearsal : public Component {
public:
    Ref<Camera> camera;
    std::vector<Ref<Skin>> skins;

private:
    void OnStart() override {
        // With no graphics there is nothing to film or paint.
        if (Graphics::Current()) StartRoutine(Rehearse());
    }

    Routine Rehearse() {
        // The camera draws just while its object is active, so one frame between the two calls is
        // one picture.
        camera->Owner().SetActive(true);
        co_await NextFrame();
        camera->Owner().SetActive(false);
        for (const Ref<Skin>& skin : skins) {
            // The result is dropped: asking for the region is what gets the icon painted. The wait
            // after it spreads the work, one skin a frame.
            if (skin->icon) skin->icon->Region();
            co_await NextFrame();
        }
    }
};

/// Puts a canvas that is made during play among the menus, so that it is sorted with them.
class JoinMenuCamera : public Component {
public:
    // A holder and not the camera itself, because the camera is known only during play, after the
    // template has been built.
    Ref<GlobalGameObject> uiCamera;

private:
    // Needs the canvas on the same object and a camera already in the holder by the time the copy
    // wakes.
    void OnWake() override {
        const Ref<Ui::Canvas> canvas = Owner().Get<Ui::Canvas>();
        canvas->mode = Ui::CanvasMode::Camera;
        canvas->worldCamera = uiCamera->value->Get<Camera>();
    }
};

Ref<ParticleSystem> AddConfetti(Ref<Object> studio) {
    const Ref<ParticleSystem> confetti = studio->AddChild("Confetti", {0, -0.2f, 0})->Add<ParticleSystem>();
    confetti->Owner().SetLocalEuler({-90, 0, 0});
    // Waits for the view to set it off, instead of bursting whenever the studio is switched on.
    confetti->playOnEnable = false;
    confetti->flutters = true;
    confetti->palette = {Theme::Gold, Theme::Red, Theme::Green, Theme::Purple, Color::White};
    confetti->burst = 160;
    confetti->spread = 85;
    confetti->speed = {8, 20};
    confetti->drag = 2.6f;
    confetti->gravityModifier = 0.14f;
    confetti->size = {0.18f, 0.3f};
    confetti->spin = {200, 600};
    confetti->lifetime = {1.1f, 1.7f};
    // Full size for the first 0.7 of a piece's life, then shrinking to nothing: one that lives 1.5
    // seconds starts to shrink at 1.05.
    confetti->sizeOverLife = AnimationCurve::Linear({{0.7f, 1}, {1, 0}});
    return confetti;
}

/// The turntable, and the camera that films it for the screen.
void AddStudio(const Kit& kit, Ref<Object> host, ShopView& view) {
    const Studio& props = kit.Get<Studio>();
    // Here the place is relative to the host, while `LookAt` below is given it as a point in the
    // world. The two agree because the host stays at the origin.
    const Ref<Object> studio = host->AddChild("Studio", StudioPlace);

    view.shopCamera = studio->AddChild("Shop camera", {0, 2.6f, -12})->Add<Camera>();
    Camera& camera = *view.shopCamera;
    camera.Owner().LookAt(StudioPlace + Vec3(0, 0.55f, 0));
    camera.fieldOfView = 28.5f;
    camera.clear = Camera::Clear::Color;
    // Sees just the review layer, so whatever is to appear on the turntable has to be in it.
    camera.cullingMask = Layers::UI_FEATURE_3D_REVIEW.Mask();
    camera.targetTexture = props.picture;
    // The camera stands about 12 units from the turntable, so 30 leaves ample room behind it.
    camera.farClip = 30;
    camera.shadowDistance = 15;
    // Off until the shop needs it, so that no frame is spent on a picture nobody sees.
    camera.Owner().SetActive(false);

    MeshRenderer::AddTo(studio->AddChild("Plinth", {0, -1.06f, 0}), props.plinth, props.paint)->castShadows = false;
    // Left empty here; the view has it as the parent for the model on show.
    view.previewPlaceholder3D = studio->AddChild("Turntable");
    // The rotator must share the object with `FavourTheFace`, which sets its speed each frame.
    // Unscaled, it goes on turning while the game is paused.
    view.previewPlaceholder3D->Add<RotateObjectUnscaled>()->rotateAxis = Math::Up;
    view.previewPlaceholder3D->Add<FavourTheFace>();
    view.confetti = AddConfetti(studio);
    // Comes after the children, as it reaches just those that exist by now. A model added later
    // needs the layer set on its own.
    studio->SetLayerRecursively(Layers::UI_FEATURE_3D_REVIEW);

    const Ref<Rehearsal> rehearsal = studio->Add<Rehearsal>();
    rehearsal->camera = view.shopCamera;
    rehearsal->skins = kit.Get<Wardrobe>().skins;
}

void AddShowcase(const Kit& kit, ShopView& view) {
    // Reaches 30 units up under the top bar and 10 down behind the panel, so no gap shows at
    // either edge.
    const auto showcase = Box(view.Owner(), "Showcase").Stretch({.top = TopBarHeight - 30, .bottom = PanelTop - 10});
    Sunburst(showcase, 1150, Color::White.WithAlpha(0.6f));
    Shape(showcase, PreviewSize, Color::White, 0).Named("Model")->texture = kit.Get<Studio>().picture;
    // Lies over the model's picture and starts hidden, as does the banner below.
    view.preview2D = Shape(showcase, Vec2(480), Color::White, 0).Named("Icon").Inactive();

    const auto banner = Shape(showcase, {700, 84}, Theme::Smoke).At(Anchor::Bottom, 0, 70).Named("Power").Inactive();
    view.gameplaySkinsBanner = banner.Add<GameplaySkinsBanner>();
    view.gameplaySkinsBanner->m_BannerText = Label(banner, "", {42, Color::White}, 640);
}

void AddTopBar(const Ref<ShopView>& view) {
    // Narrow enough to end well short of the coin counter, which takes the top right corner.
    view->header = Label(view, "", Theme::Title.Sized(76), 360).At(Anchor::Top, 0, -96).Named("Header").Root();
    const auto close = IconButton(view, "back", Theme::Light, 112).Dock(Anchor::TopLeft, Theme::Margin, -34);
    close.Named("Close shop")->onClick.Bind(view, &ShopView::Hide);
    // Lets the back key do what this button does.
    close.Add<BackKeyButton>();
}

// Lays out one label for each page, a marker behind the chosen one, and an arrow at each end. The
// labels must be in the order of the pages, since a tap passes on just the index, and there must
// be at least one, as the track is divided by their count.
void AddPageStrip(ShopView& view, const std::vector<std::string>& labels) {
    constexpr Vec2 Track{800, 88};
    // The track ends 400 from its middle and an arrow is 42 to each side, so at 462 there is a gap
    // of 20 between them.
    constexpr float ArrowSize = 84, ArrowX = 462;
    const auto track = Shape(view.Owner(), Track, Theme::Hollow).At(Anchor::Bottom, 0, StripY).Named("Page strip");
    const auto strip = track.Add<ShopCategoryScrolling>();
    strip->InactiveTextColor = Theme::SoftInk;

    const float width = Track.x / static_cast<float>(labels.size());
    // Made before the labels so that it is drawn behind them. With four pages a label is 200 wide,
    // and the marker, at 208, starts at x = -300, the middle of the first.
    const auto marker = Shape(track, {width + 8, Track.y}, Color::White).At((width - Track.x) / 2, 0);
    strip->CategorySelection = marker.Frame();
    view.categoryButtonImages = {marker};
    for (int index = 0; index < std::ssize(labels); ++index) {
        // The middle of the label's share of the track: with four pages, -300, -100, 100 and 300.
        const float x = (static_cast<float>(index) + 0.5f) * width - Track.x / 2;
        const auto label = TextButton(track, labels[index], Theme::Caption.Sized(33)).Size(width, Track.y).At(x, 0);
        label->onClick.Bind(strip, &ShopCategoryScrolling::OnCategoryClicked, index);
        // Positions and texts are parallel lists, so both must grow by one for each page.
        strip->CategoryPositions.push_back(label.Frame());
        strip->CategoryTexts.push_back(label.label);
    }

    strip->LeftButton = IconButton(track, "back", Theme::Secondary, ArrowSize).At(-ArrowX, 0).Named("Page left");
    strip->LeftButton->onClick.Bind(strip, &ShopCategoryScrolling::OnLeftArrowClicked);
    const auto right = IconButton(track, "back", Theme::Secondary, ArrowSize).At(ArrowX, 0).Named("Page right");
    // The same picture as the left arrow, mirrored. Just the icon is flipped, not the button.
    right.icon->Owner().SetLocalScale({-1, 1, 1});
    strip->RightButton = right;
    strip->RightButton->onClick.Bind(strip, &ShopCategoryScrolling::OnRightArrowClicked);
}

void AddPages(ShopView& view) {
    const auto pages = Box(view.Owner(), "Pages");
    // Anchored to both bottom corners, so the pages take the full width of any screen while their
    // height stays fixed.
    pages->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    pages->SetOffsets({0, PagesBottom}, {0, PagesTop});
    view.scrollRect = pages.Add<ScrollRectSwipe>();
    view.scrollRect->vertical = false;
    // Cuts off the neighbouring pages, which lie beside the current one in the scroller.
    pages.Add<Ui::Mask>();
    view.subCategoryDotZoneParent = Box(view.Owner(), "Dot zone").At(Anchor::Bottom, 0, DotsY).Root();
}

// The areas for the kinds of payment share this one spot and all start hidden, so the view should
// show no more than one at a time.
Ref<Object> AddArea(ShopView& view, std::string name) {
    return Box(view.Owner(), std::move(name)).At(Anchor::Bottom, 0, ButtonsY).Inactive().Root();
}

Ref<Object> AddMessageArea(ShopView& view, std::string name, std::string_view icon) {
    const Ref<Object> area = AddArea(view, std::move(name));
    const auto row = Row(Shape(area, {860, 140}, Theme::Hollow), 24);
    Icon(row, icon, 96);
    // The text starts empty. The view gets just the area, so it has to reach the label through it.
    Label(row, "", Theme::Heading.Sized(54), 660);
    return area;
}

void AddCoinArea(const Ref<ShopView>& view, Ref<Object> tip) {
    // The two buttons sit side by side: the price spans -470 to 90 and the video, 350 wide around
    // 295, spans 120 to 470.
    constexpr float PriceX = -190;
    view->paymentArea = AddArea(*view, "Payment area");

    // The picker renames its own object, so the button has another.
    const auto holder = Box(view->paymentArea, "Price").At(PriceX, 0);
    const auto buy = Button(holder, "", Theme::Main, WideButton, "coin").Named("Buy");
    const auto caption = Label(buy.label->Owner().Parent(), "UNLOCK", Theme::Hud.Sized(50).Edged(Theme::Main.edge));
    // Moved to the front of the row, so that it reads "UNLOCK" and then the price.
    caption.Root()->SetSiblingIndex(0);
    view->paymentPicker = holder.Add<PaymentPicker>();
    view->paymentPicker->buttonPicker = buy;
    view->paymentPicker->paymentValue = buy.label;
    view->paymentPicker->paymentIcon = buy.icon;
    view->paymentPicker->tips = tip;
    // The same place and size as the buy button, and made after it, so while active it lies on top
    // and takes the taps. Inactive, it lets them through.
    const auto cover = Box(view->paymentArea, "testButton", WideButton).At(PriceX, 0).Inactive();
    cover.Add<Ui::Button>()->onClick.Bind(view->paymentPicker, &PaymentPicker::OnClickButtonBZ);

    const auto bonus = VideoButton(view->paymentArea, "", {350, WideButton.y}).At(295, 0).Named("Coin video");
    bonus.label->fontSize = 60;
    Icon(bonus.label->Owner().Parent(), "coin", 62);
    view->rvButton = bonus.Add<RVButton>();
    view->rvButton->buttonPicker = bonus;
    // Starts empty, and is handed over so that the button can write the amount of coins there.
    view->rvButton->value = bonus.label;
    view->rvButton->rewardedVideoType = RewardedVideoType::GetReward;
    view->rvButton->tips = tip;
    bonus->onClick.Bind(view->rvButton, &RVButton::ShowRewardedVideo);
}

// One wide button in place of the coin area's two, for pages whose skins are paid for with a
// video. It shares the tip with that area.
void AddVideoArea(const Ref<ShopView>& view, Ref<Object> tip) {
    view->RVArea = AddArea(*view, "Video area");
    const auto unlock = VideoButton(view->RVArea, "UNLOCK ONE", {700, WideButton.y}).Named("Skin video");
    view->rvOnlyButton = unlock.Add<RVOnlyButton>();
    view->rvOnlyButton->buttonPicker = unlock;
    view->rvOnlyButton->tips = tip;
    unlock->onClick.Bind(view->rvOnlyButton, &RVOnlyButton::ShowRewardedVideo);
}

// Puts the page together from back to front: what is made later is drawn over what came before, so
// the panel must precede the pages and the strip that lie on it.
Ref<ShopView> AddView(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    const auto page = Page(SortedLayer(menu.screens, "Shop canvas", MenuOrder::Screens + 10), "ShopView");
    const Ref<ShopView> view = page.Add<ShopView>();
    view->m_Group = page;
    view->OnShopClosed = kit.channels.shopClosed;

    Backdrop(page, Color::Hex(0x7a6cf0), Color::Hex(0x7fe0ff));
    AddShowcase(kit, *view);
    AddTopBar(view);

    // The size of 0 is a stand-by, as the anchors and offsets that follow set the real one.
    const auto panel = Card(page, Vec2(0), Theme::Light, 72);
    panel->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    // Runs 120 below the screen's edge, which hides the lower corners, rounded by 72.
    panel->SetOffsets({0, -120}, {0, PanelTop});
    AddPages(*view);
    AddPageStrip(*view, kit.Get<Catalogue>().labels);

    // One tip serves both the coin and the video area, and lies above them at a height of 470.
    const Ref<Object> tip = Tip(page).At(Anchor::Bottom, 0, 470).Root();
    AddCoinArea(view, tip);
    AddVideoArea(view, tip);
    view->chestRoomArea = AddMessageArea(*view, "Chest room area", "key");
    view->comingSoonArea = AddMessageArea(*view, "Coming soon area", "clock");

    // At the same place as the coin video button, so that coins won there set out from it. It is
    // in the counters' layer, not the page's, to be drawn over the shop.
    view->CointParent = Box(menu.counters, "Shop coins").At(Anchor::Bottom, 295, ButtonsY);
    view->CoinDest = coinTarget;
    // Elsewhere, an empty purse stays out of sight.
    view->OnShow.Bind(menu.counters->GetInChildren<CoinUiParent>(Search::All), &CoinUiParent::ForceShow);
    return view;
}

// Makes the way into the shop from the home screen, with a badge that starts hidden and shows when
// `RefreshNotification` finds reason to.
Ref<ShopButton> AddHomeButton(const Kit& kit, const MenuCanvas& menu, Ref<Shop> shop) {
    const auto button = IconButton(menu.homeLeft, "shop", Theme::Prize, 150).Named("Shop");
    const Ref<ShopButton> entry = button.Add<ShopButton>();
    entry->currentLevel = kit.Get<GameSettings>()._CurrentLevel;
    entry->gameHasStarted = kit.values.gameHasStarted;
    entry->category = kit.Get<Catalogue>().skins;
    entry->text = Label(button, "", Theme::Hud.Sized(40), 190).At(Anchor::Bottom, 0, 8);
    entry->canvas = button.Add<Ui::Canvas>();
    entry->graphicRaycaster = button.Add<Ui::Raycaster>();
    entry->Notification = Badge(button).Inactive().Root();
    entry->Notification->Add<Pulse>()->growth = 0.15f;

    button->onClick.Bind(entry, &ShopButton::DisplayShop);
    // Refreshed both when the shop is ready and when the managers have started. Whichever comes
    // last, the badge is then worked out with both in place.
    shop->onInitializeSuccess.Bind(entry, &ShopButton::RefreshNotification);
    ListenOn(menu.root, entry, kit.channels.managerStarted, &ShopButton::RefreshNotification);
    return entry;
}

}  // namespace

// Returns the handler with just the shop's button filled in, so that the caller can go on with it.
// The kit's channels tell the shop of finished levels and event refreshes.
Ref<ButtonMetasVisibilityHandler> AddShop(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget) {
    const Ref<Object> host = Object::Create("Shop");
    // The studio hangs under this object too, so it also survives a change of scene.
    host->KeepAcrossScenes();
    const Ref<Shop> shop = host->Add<Shop>();
    shop->shopData = kit.Get<Catalogue>().shop;
    Listen(shop, kit.channels.levelCompleted, &Shop::OnLevelEnded);
    Listen(shop, kit.channels.temporaryEventRefresh, &Shop::OnTemporaryEventTriggered);

    // `AddView` has to run first, since the studio writes its camera, turntable and confetti into
    // the view.
    AddStudio(kit, host, *AddView(kit, menu, coinTarget));
    host->Add<ShopPurchaseHelper>();

    const auto buttons = host->Add<ButtonMetasVisibilityHandler>();
    buttons->shopButton = AddHomeButton(kit, menu, shop);
    return buttons;
}

// Builds a template, not a live popup: nothing shows until a copy is made. It is registered under
// the path that `PopupWindowPanel` itself names, and must stay there to be found.
SkinOffer::SkinOffer(const Kit& kit) {
    const Ref<Object> root = Object::CreateTemplate(PopupWindowPanel::TemplatePath);
    Assets::Register(PopupWindowPanel::TemplatePath, root);
    root->SetLayer(Layers::UI);
    // The canvas must be on the root before a copy wakes, as `JoinMenuCamera` looks for it there.
    Canvas(root, MenuOrder::Popups + 50);
    root->Add<JoinMenuCamera>()->uiCamera = kit.values.uiCamera;

    const Ref<PopupWindowPanel> offer = root->Add<PopupWindowPanel>();
    // Comes from the catalogue's video page, and is unset if no page there is paid for with a
    // video.
    offer->mRVSkinData = kit.Get<Catalogue>().videoPage;
    // Just the window is hidden. The root stays active, so its components run and can open the
    // window when there is a skin to offer.
    const auto popup = Popup(root, "FREE SKIN", {860, 1060}, Closable::Yes, Theme::Video).Inactive();
    offer->mWindow = popup.Root();
    offer->mCloseButton = popup.close->Owner();
    popup.close->onClick.Bind(offer, &PopupWindowPanel::OnClickCloseButton);

    Sunburst(popup.card, 740).At(0, 140);
    offer->mIcon = Shape(popup.card, Vec2(480), Color::White, 0).At(0, 140).Named("Skin");
    offer->mIcon->Owner().Add<Pulse>();
    offer->mPlayAdToggle = Checkbox(popup.card, "Watch a video for it", 590).At(Anchor::Bottom, 0, 330);
    offer->mPlayAdToggle->onValueChanged.Bind(offer, &PopupWindowPanel::OnClickToggle);
    offer->mAdButton = VideoButton(popup.card, "GET IT").At(Anchor::Bottom, 0, 160);
    offer->mAdButton->onClick.Bind(offer, &PopupWindowPanel::OnClickPlayAd);
    // Hangs on the popup and not on its card, and so is hidden and shown along with the window.
    offer->tips = Tip(popup).Root();
}
