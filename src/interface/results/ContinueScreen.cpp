/*
 * Runs the offer to continue after a loss, from its appearance to a single yes or no for the
 * caller. ShowPopupContinue stores the caller's callback and fades the offer in; from there a tap
 * on yes leads through the rewarded video, while a tap on no or a full timer declines. Each path
 * ends in Finish, which raises the answer, drops the callback and puts the screen away. A paid
 * video may first wait for a tap and a countdown.
 */
#include "interface/results/ContinueScreen.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"
#include "services/publisher/MorvekDremble.h"
#include "services/studio/QvDremble.h"

namespace Quorvane::Internal {
namespace {

constexpr float AppearSeconds = 0.6f;
constexpr float SecondsBeforeNo = 1.5f;
constexpr float OfferSeconds = 3;
constexpr float FilmTilt = 10;

void SetTouchable(Ui::Group& group, bool on) { group.interactable = group.blocksRaycasts = on; }

}  // namespace

void ContinueScreen::OnDestroy() {
    // A screen destroyed in mid-offer drops its callback without answering.
    onContinueScreenSuccess.Clear();
    Tween::KillAll();
}

void ContinueScreen::HidePanels() {
    SUtil::EnableCG(canvasGroupAskForContinue, 0, false, false);
    SUtil::DisableCG(parentCountdown);
    textCountdown->text.clear();
}

void ContinueScreen::RemoveHandlers() {
    // The list holds the countdown button too, so any call made after RewardedVideoCallback has
    // subscribed it also takes away the tap that resumes play.
    std::vector buttons = buttonYES;
    buttons.insert(buttons.end(), {buttonNO, buttonCountdown});
    for (const Ref<Ui::Button>& button : buttons) {
        if (button) button->onClick.UnsubscribeAll(this);
    }
}

void ContinueScreen::WithdrawOffer() {
    RemoveHandlers();
    // These tweens can still act later: the reveal would bring up the no button, and the filling
    // image would decline an offer that has already been taken.
    revealNo.Kill();
    Tween::Kill(imageFilm->Owner());
    Tween::Kill(imageCountDownPopUpContinue);
    Tween::Kill(canvasGroupAskForContinue);
    Tween::Kill(canvasGroupAskForContinue->Owner());
    canvasGroupAskForContinue->alpha = 0;
    SetTouchable(*canvasGroupAskForContinue, false);
}

void ContinueScreen::ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
    Owner().SetActive(true);
    // A callback left from an earlier offer is dropped, not answered.
    onContinueScreenSuccess.Clear();
    if (onRewardedVideoSuccess) onContinueScreenSuccess.Subscribe(onRewardedVideoSuccess);
    // With no video ready the caller hears false before this method returns, and nothing is shown.
    if (!MorvekDremble::IsRewardedVideoAvailable()) return Finish(false);

    // Clears handlers and tweens of an earlier showing first, so that each button is subscribed
    // once below.
    WithdrawOffer();
    HidePanels();
    for (const Ref<Ui::Button>& yes : buttonYES) yes->onClick.Subscribe(this, &ContinueScreen::OnContinue);
    buttonNO->onClick.Subscribe(this, &ContinueScreen::OnNo);
    SUtil::DisableCG(buttonNoCanvasGroup);
    imageCountDownPopUpContinue->fillAmount = 0;

    imageFilm->Owner().SetLocalEuler({0, 0, -FilmTilt});
    Tween::LocalRotate(imageFilm->Owner(), Vec3(0, 0, FilmTilt), 0.4f)
        .Ease(Ease::InOutQuad)
        .Loops(Tween::Forever, Loop::Yoyo)
        .Unscaled();

    SUtil::SetAndDoScale(canvasGroupAskForContinue->Owner(), 0, 1, AppearSeconds);
    Ui::Fade(canvasGroupAskForContinue, 1, AppearSeconds).Ease(Ease::InOutBack).Unscaled().OnComplete([this] {
        OnOfferShown();
    });
}

void ContinueScreen::OnOfferShown() {
    // Touch is accepted only after the 0.6 s appearance. The no button then starts to show at 1.5
    // s, halfway through the 3 s that the timer takes to fill.
    SetTouchable(*canvasGroupAskForContinue, true);
    revealNo = Tween::After(this, SecondsBeforeNo, [this] {
                   SUtil::EnableCG(buttonNoCanvasGroup, 0);
                   Ui::Fade(buttonNoCanvasGroup, 1, 0.3f);
               }).Unscaled();
    Ui::FillTo(imageCountDownPopUpContinue, 1, OfferSeconds).Ease(Ease::Linear).Unscaled().OnComplete([this] {
        OnNo();
    });
}

void ContinueScreen::OnContinue() {
    // Hidden first: the result may come at once, and hiding would then take the countdown's handler away.
    Owner().SetActive(false);
    canvasGroupAskForContinue->Owner().SetActive(false);
    // The video can outlast the screen, so the callback holds a reference and checks it before
    // use.
    const auto onResult = [self = Ref(this)](bool success) {
        if (self) self->RewardedVideoCallback(success);
    };
    QvDremble::ShowRewardedVideo(onResult, "");
}

void ContinueScreen::RewardedVideoCallback(bool success) {
    Log::Info("######## ContinueScreen - RewardedVideoCallback --> success : {}", DebugUtils::ToString(success));
    // A failed video skips the countdown and answers no at once.
    if (!success || !showCountDown) return Finish(success);

    canvasGroupAskForContinue->alpha = 1;
    Tween::Kill(parentCountdown);
    SUtil::EnableCG(parentCountdown);
    textCountdown->text = textStartCountdown;
    buttonCountdown->onClick.Subscribe(this, &ContinueScreen::OnClickedButtonCountDown);
}

void ContinueScreen::OnClickedButtonCountDown() {
    // Removed first, so that a second tap cannot start a second countdown beside this one.
    RemoveHandlers();
    CountDown(3);
}

void ContinueScreen::CountDown(int number) {
    if (number == 0) {
        Ui::Fade(parentCountdown, 0, 0.3f).Ease(Ease::InOutBack).Unscaled();
        return Finish(true);
    }
    // Each number is one swell and return of the button, and its completion calls the next: 3, 2,
    // 1, then 0, which fades the countdown and answers yes.
    Tween::Scale(buttonCountdown->Owner(), {1.2f, 1.2f, 0}, 0.3f)
        .Loops(2, Loop::Yoyo)
        .Unscaled()
        .Owner(this)
        .OnLoopComplete([this, number] { textCountdown->text = std::to_string(number); })
        .OnComplete([this, number] { CountDown(number - 1); });
}

void ContinueScreen::OnNo() {
    RemoveHandlers();
    Log::Info("######## ContinueScreen - ON CLICKED NO");
    Finish(false);
}

void ContinueScreen::Finish(bool success) {
    DOCallBackRewardedVideo(success);
    Desactivate();
}

void ContinueScreen::DOCallBackRewardedVideo(bool sucess) {
    Log::Info("DOCallBackRewardedVideo success = {}", DebugUtils::ToString(sucess));
    onContinueScreenSuccess.Raise(sucess);
    onContinueScreenSuccess.Clear();
}

void ContinueScreen::Desactivate() {
    // Called here as well as from OnDisable, because after a video the object is already inactive
    // and deactivating it again does not disable it a second time.
    WithdrawOffer();
    textCountdown->text.clear();
    SetTouchable(*parentCountdown, false);
    Owner().SetActive(false);
}

}  // namespace Quorvane::Internal
