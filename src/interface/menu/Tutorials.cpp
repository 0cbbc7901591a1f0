/*
 * Shows a hint bubble that a touch can dismiss, and a hand that blinks between two pictures. Each
 * time the bubble is enabled it takes the next hint; Show then starts a pulse and a waiting time,
 * during which Hide refuses to act.
 */
#include "interface/menu/Tutorials.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

namespace {

constexpr float ReadingSeconds = 2;

}  // namespace

void UITutoContainer::OnWake() {
    if (!showTuto->value) Destroy(Owner());
}

void UITutoContainer::OnEnable() {
    SetText();
    touchEnabled = true;
}

// The index moves on with each call and is not wrapped here.
std::string UITutoContainer::GetTutoText() { return SUtil::Get(tutoTexts->value, tutoIndex++); }

void UITutoContainer::SetText(const std::string& s) { text->text = s; }

void UITutoContainer::OnFrame() {
    // Polled, since a `Gestures` in the scene would feed the drawing a second time.
    if (touchEnabled && (Input::PointerHeld() || Input::PointerWentUp())) On_TouchDown();
}

void UITutoContainer::KillTweens() {
    Tween::Kill(canvasGroup);
    Tween::Kill(imageBack->Owner());
}

void UITutoContainer::Show() {
    touchEnabled = true;
    Owner().SetActive(true);
    canBeDisabled = false;
    // A wait left from an earlier Show would otherwise end this one too soon.
    StopAllRoutines();
    StartRoutine(StayAwhile());

    KillTweens();
    canvasGroup->alpha = 1;
    SUtil::SetAndDoScale(imageBack->Owner(), 1, 0.985f, 0.5f).Ease(Ease::InBack).Loops(Tween::Forever, Loop::Yoyo);
}

Routine UITutoContainer::StayAwhile() {
    co_await WaitRealSeconds(ReadingSeconds);
    canvasGroup->alpha = 1;
    touchEnabled = true;
    canBeDisabled = true;
}

void UITutoContainer::Hide() {
    if (!canBeDisabled) return;
    touchEnabled = false;
    Tween::Kill(canvasGroup);
    Ui::Fade(canvasGroup, 0, 1).Owner(this).OnComplete([this] {
        // The pulse loops forever, so it has to be killed explicitly.
        Tween::Kill(imageBack->Owner());
        Owner().SetActive(false);
    });
}

void UITutoContainer::ForceHideTuto() {
    // Hide returns early unless this is set.
    canBeDisabled = true;
    KillTweens();
    // Otherwise StayAwhile could wake during the fade, restore the alpha and accept touches again.
    StopAllRoutines();
    Hide();
}

void UITutoContainer::OnClickedStart() {
    if (useButtonToStart->value) Show();
}

void UITutoContainer::GameHasStarted(bool) {
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 1;
}

void UITutoContainer::OnLevelCompleted(int, bool, int) {
    KillTweens();
    Owner().SetActive(false);
}

void TutoContainer::ShowTuto() {
    StopAllRoutines();
    StartRoutine(Blink());
}

Routine TutoContainer::Blink() {
    for (bool tapping = false;; tapping = !tapping) {
        images.at(0)->Owner().SetActive(!tapping);
        images.at(1)->Owner().SetActive(tapping);
        // Growing and shrinking take 0.075 seconds each, exactly the 0.15 seconds the second
        // picture stays.
        if (tapping) SUtil::SetAndDoScale(Owner(), 1, 1.5f, 0.075f).Loops(2, Loop::Yoyo);
        co_await WaitRealSeconds(0.15f);
    }
}
