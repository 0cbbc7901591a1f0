/*
 * Puts timed events into the menu: a manager that outlives scene loads, a banner over the home
 * page, and a timer tag on the start button and on the shop button. They are joined by channels
 * from the kit. The manager holds the refresh channel, the banner listens to it, and the channel
 * for the end of the banner's animation is what refreshes the tags. The two buttons and the unlock
 * panel are looked up in the menu, so they must exist before AddTimedEvents runs.
 */
#include "content/meta/TimedEvents.h"

#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/ui/Motion.h"
#include "economy/Shop/ShopButtons.h"
#include "interface/menu/UIButtonStart.h"
#include "interface/rewards/PanelNewItemUnlockedControllerSO.h"
#include "meta/TimedEvents/TemporaryEventsView.h"

using namespace Widgets;
using enum TemporaryEventType;

namespace {

void AddManager(const Kit& kit, const MenuCanvas& menu) {
    const Ref<Object> root = Object::Create("TemporaryEventsManager");
    root->KeepAcrossScenes();
    const auto manager = root->Add<TemporaryEventsManager>();
    manager->CurrentLevel = kit.Get<GameSettings>()._CurrentLevel;
    manager->OnTemporaryEventRefresh = kit.channels.temporaryEventRefresh;

    const auto newItem = menu.popups->GetInChildren<PanelNewItemUnlocked>(Search::All);
    // A start of the game manager and the closing of the unlock panel lead to the same refresh,
    // while a scene reload has a handler of its own.
    Listen(manager, kit.channels.managerStarted, &TemporaryEventsManager::DoRefreshEvents);
    Listen(manager, newItem->OnCloseUnlockPopup, &TemporaryEventsManager::DoRefreshEvents);
    Listen(manager, kit.channels.sceneWillReload, &TemporaryEventsManager::OnSceneReloaded);
}

/// A red tag with the time on it, and room for a picture over its left end. Returns that room.
Ref<Ui::Frame> AddTimer(const Kit& kit, const MenuCanvas& menu, Ref<TemporaryEventHandler> handler, Vec2 anchor,
                        Vec2 place) {
    const auto tag = Shape(handler, {210, 70}, Theme::Red).At(anchor, place.x, place.y).Named("Event timer");
    const auto rim = tag.Add<Ui::Outline>();
    rim->color = Color::White;
    rim->distance = Vec2(6);
    tag.Add<PopIn>();
    handler->TimerDock = tag.Root();
    // The text is 130 wide and 28 right of centre, so it spans -37 to 93 on a tag that reaches
    // from -105 to 105. The 68 left over are for the picture.
    handler->Timer = Label(tag, "", Theme::Hud.Sized(46).Edged(Theme::Danger.edge), 130).At(28, 0);
    // The tag waits for the end of the banner's animation, not for the refresh that started it.
    ListenOn(menu.root, handler, kit.channels.temporaryEventAnimationDone,
             &TemporaryEventHandler::OnTemporaryEventRefreshed);
    return Box(tag, "Picture").At(Anchor::Left, 18, 2);
}

// Returns the frame of the button, not that of the tag, because the banner keeps it as its
// reference to the button.
Ref<Ui::Frame> AddStartTimer(const Kit& kit, const MenuCanvas& menu) {
    const auto handler =
        menu.home->GetInChildren<UIButtonStart>(Search::All)->Owner().Add<PlayButtonTemporaryEventsHandler>();
    handler->TriggeredEvents = {GOLD_BONUS, SPEED_BONUS};
    const Ref<Ui::Frame> picture = AddTimer(kit, menu, handler, Anchor::Center, {160, 88});
    // The coin and the bolt lie on the same spot, one for each event in the list above.
    handler->GoldIcon = Icon(picture, "coin", 96).Root();
    handler->SpeedIcon = Icon(picture, "bolt", 104).Root();
    return handler->Owner().Get<Ui::Frame>();
}

Ref<Ui::Frame> AddShopTimer(const Kit& kit, const MenuCanvas& menu) {
    Object& button = menu.home->GetInChildren<MorvekPackages::Tool::Shop::ShopButton>(Search::All)->Owner();
    const auto handler = button.Add<ShopTemporaryEventsHandler>();
    handler->TriggeredEvents = {FREE_SKIN};
    handler->SkinIcon = Icon(AddTimer(kit, menu, handler, Anchor::Right, {150, 0}), "gift", 116);
    return button.Get<Ui::Frame>();
}

Ref<TemporaryEventItemSelector> AddPictures(Parent parent, float size) {
    const auto root = Box(parent, "Pictures", Vec2(size));
    const auto pictures = root.Add<TemporaryEventItemSelector>();
    pictures->GoldDock = Icon(root, "coin_heap", size).Root();
    pictures->SpeedDock = Icon(root, "bolt", size).Root();
    pictures->SkinDock = Box(root, "Skin").Root();
    pictures->SkinIcon = Icon(pictures->SkinDock, "gift", size * 1.05f);
    return pictures;
}

Ref<TemporaryEventsView> AddBanner(const Kit& kit, const MenuCanvas& menu) {
    constexpr Vec2 Size{980, 310};
    // One step below the results, so that they cover the banner.
    const auto layer = SortedLayer(menu.home, "Timed event", MenuOrder::Results - 1);
    const auto view = layer.Add<TemporaryEventsView>();
    const auto dock = Box(layer, "Banner", Size).At(Anchor::Top, 0, -490);
    dock.Add<PopIn>();
    view->VisualParentDock = dock.Root();

    // From back to front: a soft shadow, a white plate and the face. The plate is 24 larger, which
    // leaves a rim of 12 on each side, and its corners follow: 64 + 12 = 76.
    Shape(dock, Size + Vec2(30), Theme::Ink.WithAlpha(0.35f), 76).At(0, -20)->softness = 30;
    Shape(dock, Size + Vec2(24), Color::White, 76);
    const auto face = Shape(dock, Size, Color::White, 64);
    face.Add<Ui::GradientEffect>()->bottom = Color::White.Shaded(0.85f);
    // The rays are 1100 across on a banner of 980 by 310, so they are cut off at the face's
    // rounded edge.
    face.Add<Ui::Mask>()->cornerRadius = 64;
    view->Banner = face;
    const auto rays = Icon(face, "rays", 1100).At(-320, 0);
    rays.Add<Spin>();
    view->BannerMask = rays;

    view->TitleText = Label(dock, "5 MINUTES ONLY", Theme::Hud.Sized(52), 580).At(150, 76);
    view->EventText = Label(dock, "", Theme::Hero.Sized(116), 600).At(150, -34);
    const auto spot = Box(dock, "Spot").At(-320, 0);
    Icon(spot, "glow", 330);
    view->BannerItemSelector = AddPictures(spot, 230);
    // A second, smaller set on the same spot. It has its own group, so it can fade without the
    // first.
    view->FXItemSelector = AddPictures(spot, 170);
    view->FXCanvas = view->FXItemSelector->Owner().Add<Ui::Group>();

    view->GoldBannerColor = Theme::Orange;
    view->SpeedBannerColor = Theme::Blue;
    view->SkinBannerColor = Theme::Purple;
    view->GoldBannerMaskColor = Color::Hex(0xffe680, 0.8f);
    view->SpeedBannerMaskColor = Color::Hex(0xc8f4ff, 0.7f);
    view->SkinBannerMaskColor = Color::Hex(0xffc8f4, 0.7f);

    view->OnAnimationDone = kit.channels.temporaryEventAnimationDone;
    Listen(view, kit.channels.temporaryEventRefresh, &TemporaryEventsView::OnTemporaryEventRefreshed);
    Listen(view, kit.channels.clickedStartButton, &TemporaryEventsView::CancelAnimation);
    return view;
}

}  // namespace

// The banner comes before the timers because it stores the button frames that they return.
void AddTimedEvents(const Kit& kit, const MenuCanvas& menu) {
    AddManager(kit, menu);
    const Ref<TemporaryEventsView> banner = AddBanner(kit, menu);
    banner->PlayButtonReference = AddStartTimer(kit, menu);
    banner->ShopButtonReference = AddShopTimer(kit, menu);
}
