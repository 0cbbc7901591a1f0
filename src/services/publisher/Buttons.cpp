/*
 * Turns pointer input on a button into events, and drives its look, its rewarded videos and its
 * analytics from them. A handler raises events only while its button is interactable; the
 * animation listens to press and release, and passes them on to the highlight. A video button adds
 * a request to the click, and its result returns through a callback that raises further events.
 * The visual part answers those by asking again whether a video is available, which locks or
 * unlocks the button and sets its icon. Subscriptions are made when components start or are
 * enabled, so the references must be set by then.
 */
#include "services/publisher/Buttons.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/toolkit/EasedAnimation.h"
#include "framework/toolkit/ExtensionMethodsList.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publisher/MorvekDremble.h"

namespace MorvekPackages::Tech::Buttons {

namespace {

bool HasVideo() { return MorvekDremble::IsRewardedVideoAvailable(ButtonRV::Placement); }

void SetActive(const std::vector<Ref<ButtonHandler>>& handlers, bool active) {
    for (const Ref<ButtonHandler>& handler : handlers) {
        if (handler) handler->Owner().SetActive(active);
    }
}

}  // namespace

// A handler without a button counts as locked, so it raises nothing.
bool ButtonHandler::IsInteractable() const { return button && button->interactable; }

void ButtonHandler::OnPointerClick(const Ui::PointerEvent&) {
    if (IsInteractable()) OnClicked.Raise();
}

void ButtonHandler::OnPointerDown(const Ui::PointerEvent&) {
    if (!IsInteractable()) return;
    OnDown.Raise();
    HapticHelper::MediumImpact();
}

void ButtonHandler::OnPointerUp(const Ui::PointerEvent&) {
    if (IsInteractable()) OnUp.Raise();
}

void ButtonRV::OnStart() {
    AnalyticsFacade::AttachObservable(this);
    // OnDestroy does not end this subscription, so the callback tests its reference before each
    // use.
    MorvekDremble::SubscribeOnRewardedVideoLoaded([self = Ref(this)](bool loaded) {
        if (self) self->OnRewardedVideoLoadComplete(loaded);
    });
}

void ButtonRV::OnEnable() {
    if (!HasVideo()) Owner().SetActive(false);
}

void ButtonRV::OnDisable() {
    // Reports a spell on screen in which no video was requested and none is available at its end.
    // The count must be read before it is reset.
    if (playedAdCount <= 0 && !HasVideo()) AnalyticsManager::Instance()->TrackEvent("no_rv");
    playedAdCount = 0;
}

void ButtonRV::OnDestroy() { AnalyticsFacade::DettachObservable(this); }

void ButtonRV::OnPointerClick(const Ui::PointerEvent& event) {
    if (!IsInteractable()) return;
    // Listeners of OnClicked run before the video is requested.
    ButtonHandler::OnPointerClick(event);
    const auto onComplete = [self = Ref(this)](bool completed) {
        if (self) self->OnRewardedVideoCompleted(completed);
    };
    MorvekDremble::ShowRewardedVideo(onComplete, Placement);
    ++playedAdCount;
}

void ButtonRV::OnRewardedVideoLoadComplete(bool loaded) { OnRVLoaded.Raise(*this, loaded); }

void ButtonRV::OnRewardedVideoCompleted(bool completed) {
    onRVCompleted.Raise(*this, completed);
    OnRVEnded.Raise(completed);
}

void Shine::OnStart() {
    // Half of both widths: a highlight 50 wide on a button 200 wide gets 125, so with centred
    // frames it starts and ends just outside the edges.
    const float reach = (Owner().Get<Ui::Frame>()->Size().x + mainRectTransform->Size().x) / 2;
    const Vec3 middle = mainRectTransform->Owner().LocalPosition();
    startPosition = middle - Math::Right * reach;
    endPosition = middle + Math::Right * reach;
    Owner().SetLocalPosition(startPosition);
}

void Shine::Animated(bool on) {
    animated = on;
    currentTime = 0;
    Owner().SetLocalPosition(startPosition);
}

void Shine::OnFrame() {
    if (!animated) return;
    // The sweep restarts on the frame after the time has passed the limit: with a limit of 1 and
    // frames of 0.25, it reaches 1.25 and then returns to 0.
    currentTime = currentTime > timeOfTravel ? 0 : currentTime + Time::Delta();
    Owner().SetLocalPosition(Math::Lerp(startPosition, endPosition, Math::InverseLerp(0, timeOfTravel, currentTime)));
}

void ButtonAnimation::OnStart() {
    if (buttonHandler) {
        buttonHandler->OnDown.Subscribe(this, &ButtonAnimation::Pressed);
        buttonHandler->OnUp.Subscribe(this, &ButtonAnimation::Released);
    }
    animator->SetBool("Loop", loop);
}

void ButtonAnimation::Pressed() {
    animator->SetBool("Loop", false);
    animator->SetTrigger("Pressed");
    if (shine) shine->Animated(false);
}

void ButtonAnimation::Released() {
    animator->SetTrigger("Released");
    animator->SetBool("Loop", loop);
    if (shine) shine->Animated(true);
}

void State::Show() const { SetActive(buttonHandlers, true); }

void State::Hide() const { SetActive(buttonHandlers, false); }

void ButtonHub::Show(std::string_view stateName) {
    const auto found = std::ranges::find(states, stateName, &Buttons::State::name);
    if (found == states.end()) return;
    // The old set is hidden first, so that a button in both sets ends up visible.
    curState.Hide();
    curState = *found;
    curState.Show();
}

void ButtonHub::Hide() {
    // Leaves an empty set behind, so a second call hides nothing.
    if (!states.empty()) std::exchange(curState, {}).Hide();
}

void ButtonHub::ShowRandom() { Show(ExtensionMethodsList::GetRandomValue(states).name); }

void IconRV::UpdateDisplay(bool loaded) {
    image->sprite = loaded ? rvSprite : loadingSprite;
    image->color = loaded ? rvColor : loadingColor;
    if (genericAnimation) loaded ? genericAnimation->StopAnimation() : genericAnimation->StartAnimation();
    // The loaded icon stands upright, at whatever angle it was before.
    if (loaded) image->Owner().SetLocalEuler(Vec3(0));
}

void ButtonRVVisual::OnStart() {
    buttonRV->OnRVLoaded.Subscribe(this, &ButtonRVVisual::Refresh);
    buttonRV->onRVCompleted.Subscribe(this, &ButtonRVVisual::Refresh);
    // The events tell only of later changes, so the first state is read here.
    Refresh();
}

void ButtonRVVisual::Refresh() {
    buttonRV->button->interactable = HasVideo();
    iconRV->UpdateDisplay(HasVideo());
}

void ButtonStandardDemo::OnEnable() {
    // The subscription is tied to this object, which is how OnDisable finds it again.
    buttonStandard->OnClicked.Subscribe(this, [] { Log::Info("Button Standard has been pressed"); });
}

void ButtonStandardDemo::OnDisable() {
    if (buttonStandard) buttonStandard->OnClicked.UnsubscribeAll(this);
}

}  // namespace MorvekPackages::Tech::Buttons
