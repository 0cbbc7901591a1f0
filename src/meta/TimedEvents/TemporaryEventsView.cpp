/*
 * Turns a refresh of the timed event into what the home screen shows. The handlers keep an end
 * date, rewrite their countdown from it in each frame, and hide their dock when the time is up.
 * TemporaryEventsView instead plays the announcement: it dresses the banner and the flying picture
 * for the event's type, then moves the picture to the play or shop button and raises
 * OnAnimationDone on landing. Skin pictures depend on the shop, which may not have picked a skin
 * yet, so the selector asks again until it has one.
 */
#include "meta/TimedEvents/TemporaryEventsView.h"

#include "economy/Shop/Shop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

using MorvekPackages::Tool::Shop::Shop;
using enum TemporaryEventType;

namespace {

/// False while the shop lends none.
bool ShowLentSkin(Ui::Image& image) {
    const Ref<Shop> shop = Shop::Instance();
    if (!shop || !shop->FreeSkin()) return false;
    image.sprite = shop->FreeSkin()->icon;
    return true;
}

}  // namespace

void TemporaryEventHandler::OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow) {
    const bool concerned = std::ranges::count(TriggeredEvents, type) > 0;
    TimerDock->SetActive(concerned);
    if (!concerned) return OnEventNotTriggered();

    const TemporaryEventsManager& manager = *TemporaryEventsManager::Instance();
    // The end is fixed here once and compared with local time in RefreshTimer, so the countdown
    // needs no state of its own and can't drift with the frame rate.
    _endDate = manager.LastEvent().Date.AddSeconds(manager.DurationInSeconds);
    // Called at once, so that the dock doesn't show an old text until the next frame, and so that
    // an event already over hides it again.
    RefreshTimer();
    OnEventTriggered(type, firstShow);
}

void TemporaryEventHandler::RefreshTimer() {
    if (!TimerDock->IsActiveSelf()) return;
    const double left = _endDate.SecondsSince(Calendar::LocalNow());
    if (left <= 0) return TimerDock->SetActive(false);

    const auto seconds = static_cast<std::int64_t>(left);
    // The fraction of a second is cut off: 125.8 seconds left give 125, shown as "2:05". The last
    // second therefore reads "0:00" before the dock goes.
    Timer->text = fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

void PlayButtonTemporaryEventsHandler::OnEventTriggered(TemporaryEventType type, bool) {
    GoldIcon->SetActive(type == GOLD_BONUS);
    SpeedIcon->SetActive(type == SPEED_BONUS);
}

void ShopTemporaryEventsHandler::OnEventTriggered(TemporaryEventType, bool) { ShowLentSkin(*SkinIcon); }

void TemporaryEventItemSelector::Setup(TemporaryEventType type) {
    GoldDock->SetActive(type == GOLD_BONUS);
    SpeedDock->SetActive(type == SPEED_BONUS);
    SkinDock->SetActive(type == FREE_SKIN);
    // Hidden until OnFrame has a sprite for it. Its inactive state is also what tells OnFrame that
    // there is still work to do.
    if (SkinIcon) SkinIcon->Owner().SetActive(false);
}

void TemporaryEventItemSelector::OnFrame() {
    // Once the icon is active this returns early, so the shop is asked in each frame only while
    // the skin is awaited.
    if (!SkinIcon || !SkinDock->IsActiveSelf() || SkinIcon->Owner().IsActiveSelf()) return;
    SkinIcon->Owner().SetActive(ShowLentSkin(*SkinIcon));
}

void TemporaryEventsView::OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow) {
    // With no event, or one that was announced before, there is no banner to play, and the refresh
    // is passed on after a short wait.
    if (type == NONE || !firstShow) {
        Tween::After(this, 0.1f, [this, type, firstShow] { OnAnimationDone->Raise(type, firstShow); }).Unscaled();
        return;
    }

    // A sequence still running would otherwise hide the new banner when it came to its own last
    // step.
    _anim.Kill();
    BannerItemSelector->Setup(type);
    FXItemSelector->Setup(type);
    VisualParentDock->SetActive(false);
    // The previous flight left the picture inactive and at its target, so both are reset before it
    // can fly again.
    FXItemSelector->Owner().SetActive(true);
    FXItemSelector->Owner().Get<Ui::Frame>()->SetAnchoredPosition(Vec2(0));
    FXCanvas->alpha = 0;

    if (type == GOLD_BONUS) Dress("GOLD X2!", GoldBannerColor, GoldBannerMaskColor);
    if (type == SPEED_BONUS) Dress("SPEED X2!", SpeedBannerColor, SpeedBannerMaskColor);
    if (type == FREE_SKIN) Dress("TRY NEW SKIN!", SkinBannerColor, SkinBannerMaskColor);
    if (type == FREE_SKIN && !Shop::Instance()->HasSkinToUnlock()) return;
    Play(type, (type == FREE_SKIN ? ShopButtonReference : PlayButtonReference)->Owner().Position());
}

void TemporaryEventsView::Dress(std::string text, Color banner, Color mask) {
    EventText->text = std::move(text);
    Banner->color = banner;
    BannerMask->color = mask;
}

void TemporaryEventsView::Play(TemporaryEventType type, Vec3 target) {
    VisualParentDock->SetActive(true);
    const Ref<Object> picture = FXItemSelector->Owner();
    const auto onLanded = [this, type, picture] {
        OnAnimationDone->Raise(type, true);
        picture->SetActive(false);
    };
    // Times are in seconds from the start. The picture fades in from 0.5 to 0.8, leaves at 0.9,
    // reaches its height at 1.5 and its side position at 1.65, and fades out from 1.8 to 2. Only
    // then is the landing reported, while the banner stays until 4.5. The different durations and
    // eases of the two axes bend the path.
    _anim = Tween::Sequence(this)
                .Insert(0.5f, Ui::Fade(FXCanvas, 1, 0.3f))
                .Insert(0.9f, Tween::Move(picture, Axis::Y, target.y, 0.6f).Ease(Ease::Linear))
                .Insert(0.9f, Tween::Move(picture, Axis::X, target.x, 0.75f).Ease(Ease::InBack))
                .Insert(1.8f, Ui::Fade(FXCanvas, 0, 0.2f))
                .InsertCallback(2, onLanded)
                .InsertCallback(4.5f, [this] { VisualParentDock->SetActive(false); });
}

void TemporaryEventsView::CancelAnimation() {
    if (!_anim.IsAlive()) return;
    _anim.Kill();
    // The killed sequence no longer reaches the step that hides the banner, so it is done here.
    VisualParentDock->SetActive(false);
}
