/*
 * Runs a bar that fills with Add1Fever(), pauses, drains, and on filling up starts a fever at once
 * or offers a button for it. OnUpdate() gives each frame to the handler of the current state, from
 * INCREMENT through PAUSE and DECREMENT to IDLE, and a new addition leads back to INCREMENT. In a
 * fever both updates and additions are ignored until OnFeverDone() has emptied the bar. The
 * settings' currentValue is what the bar shows, and currentAmount is what the run-up aims for.
 */
#include "interface/hud/Fever.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"
#include "interface/widgets/EndlessTurn.h"

namespace {

constexpr float Full = 0.99f;
constexpr float NearlyEmpty = 0.03f;
/// The run-up slows as it nears its aim, so it aims this far past the amount.
constexpr float Overshoot = 0.1f;

}  // namespace

void ButtonFever::OnStart() { SUtil::DisableCG(feverButtonCanvasGroup); }

void ButtonFever::OnDisable() { Tween::Kill(rayonFadeBack); }

void ButtonFever::Setup(const UIPanelFever::FeverSettings& feverSettings) {
    if (!feverSettings.triggerFeverWithButton) return;
    imageBorder->color = feverSettings.feverButtonBorderColor;
    imageBack->color = feverSettings.feverButtonBackColor;
    imageRayon->color = feverSettings.feverButtonRayonColor;
    iconFever->sprite = feverSettings.feverIcon;
    iconFever->color = feverSettings.feverButtonIconColor;
}

void ButtonFever::Activate(const std::function<void()>& OnClickedTriggerButton) {
    // Drops earlier subscriptions first, so that activating twice doesn't make one press count
    // twice.
    Desactivate();
    SUtil::EnableCG(feverButtonCanvasGroup, 0);
    Ui::Fade(feverButtonCanvasGroup, 1, 1);
    for (const Ref<Ui::Button>& button : triggerButtons) button->onClick.Subscribe(this, OnClickedTriggerButton);

    TurnEndlessly(rayonFadeBack, Math::Forward, 5);
    // The image starts one unit up, and the tween brings it to local height 0.
    imageParent->SetPosition(imageParent->Position() + Math::Up);
    Tween::LocalMove(imageParent, Axis::Y, 0, 1);
}

void ButtonFever::Desactivate() {
    for (const Ref<Ui::Button>& button : triggerButtons) button->onClick.UnsubscribeAll(this);
    // Pressed while it is still fading in, it must not come back.
    Tween::Kill(feverButtonCanvasGroup);
    SUtil::DisableCG(feverButtonCanvasGroup);
}

void UIPanelFever::OnWake() {
    if (!useFever->value) return Destroy(Owner());
    container->Hide();
    // The button goes when the settings don't use it, which is why later code tests buttonFever
    // first.
    if (!feverSettings().triggerFeverWithButton) Destroy(buttonFever->Owner());
    defaultScale = container->Owner().LocalScale();
}

void UIPanelFever::Init() {
    // A tween left from the last round would go on changing the bar after the reset.
    Tween::Kill(imageFill);
    Tween::Kill(container->canvasGroup);
    Empty();
    container->Hide();
    if (buttonFever) buttonFever->Desactivate();
    Setup();
}

void UIPanelFever::Empty() {
    SetValue(0);
    currentAmount = currentAlpha = 0;
    isEnabled = isInFever = false;
}

void UIPanelFever::Setup() {
    const FeverSettings& settings = feverSettings();
    imageBack->color = settings.feverBarBack;
    imageFill->sprite = settings.gradientFever;
    imageBorder->color = settings.feverBarBorder;
    text->color = settings.feverBarTextColor;
    if (buttonFever) buttonFever->Setup(settings);
    _STATE = FEVER_STATE::IDLE;
}

void UIPanelFever::OnGameStarted(bool isStarted) {
    if (!isStarted) Init();
}

void UIPanelFever::Add1Fever() {
    if (isInFever) return;
    const FeverSettings& settings = feverSettings();
    currentAmount += settings.incrementalValue;
    currentTimeStamp = settings.timeStamp;
    // Beyond the threshold the aim becomes 1, so that the run-up can pass Full. With a threshold
    // of 0.8, an amount of 0.9 turns into 1.
    if (currentAmount > settings.acceptableValueToTriggerFever) currentAmount = 1;
    // During a run-up only the aim moves. From any other state the drain speed returns to its
    // base, and the amount is raised to at least the configured minimum.
    if (_STATE == FEVER_STATE::INCREMENT) return;

    Enter(FEVER_STATE::INCREMENT);
    currentAmount = std::max(currentAmount, settings.giveALittleBitFeverAt0);
    currentDecrementSpeed = settings.decrementalSpeed;
    isEnabled = true;
    container->Show(currentAlpha, false, false);
}

void UIPanelFever::OnUpdate() {
    if (!isEnabled || isInFever) return;
    switch (_STATE) {
        case FEVER_STATE::INCREMENT: return RunUp();
        case FEVER_STATE::PAUSE: return Hold();
        case FEVER_STATE::DECREMENT: return Drain();
        case FEVER_STATE::IN_FEVER:
        case FEVER_STATE::IDLE: return;
    }
}

void UIPanelFever::RunUp() {
    const float shown = feverSettings().currentValue;
    if (shown > Full) {
        FeverTriggeredLogic();
    } else if (shown < currentAmount) {
        const float share = feverSettings().incrementalSmoothSpeed * Time::Delta();
        // With 0.5 shown, an aim of 0.7 and a share of 0.1, the step is a tenth of the way to 0.8
        // and shows 0.53. Without the overshoot the bar would creep towards 0.7 and might not get
        // there.
        SetValue(Math::LerpUnclamped(shown, currentAmount + Overshoot, share));
    } else if (HasLingered()) {
        Enter(FEVER_STATE::PAUSE);
    }
    if (currentAlpha < 1) FadeBy(1);
}

void UIPanelFever::Hold() {
    // The run-up may end before its fade-in does.
    currentAlpha = 1;
    currentTimeStamp -= Time::Delta() / feverSettings().timeStamp;
    if (currentTimeStamp <= 0 && HasLingered()) Enter(FEVER_STATE::DECREMENT);
}

void UIPanelFever::Drain() {
    const FeverSettings& settings = feverSettings();
    if (settings.currentValue < 0) return SetValue(currentAmount = 0);

    SetValue(currentAmount = settings.currentValue - currentDecrementSpeed * Time::Delta());
    // The drain gets faster the longer it lasts, until an addition resets the speed.
    currentDecrementSpeed += settings.decrementalSpeedAcceleration * Time::Delta();
    // The panel fades over the last 0.03 of the bar, and IDLE has to wait until it is invisible.
    if (currentAmount <= NearlyEmpty) FadeBy(-1);
    if (currentAlpha > 0 || !HasLingered()) return;

    Enter(FEVER_STATE::IDLE);
    Empty();
    container->Hide();
}

void UIPanelFever::Enter(FEVER_STATE state) {
    _STATE = state;
    ResetFrameStamp();
}

// Each call uses up a frame: from 2 the answers are no, no, yes. Callers test it last in a
// condition, so that frames count only once the rest holds.
bool UIPanelFever::HasLingered() { return frameStamp-- < 1; }

void UIPanelFever::SetValue(float value) {
    feverSettings().currentValue = value;
    // Only the picture is clamped. The stored value may pass 1 in the run-up or fall below 0 in
    // the drain.
    imageFill->fillAmount = Math::Clamp01(value);
}

void UIPanelFever::FadeBy(float direction) {
    // The setting acts as a duration: at 0.5 a full fade takes half a second.
    currentAlpha = Math::Clamp01(currentAlpha + direction * Time::Delta() / feverSettings().fadeSpeed);
    container->canvasGroup->alpha = currentAlpha;
}

void UIPanelFever::FeverTriggeredLogic() {
    // Set on the picture alone, as the stored value is zeroed below. Updates have stopped, so the
    // bar stays full until OnFeverDone() runs it down.
    imageFill->fillAmount = 1;
    isInFever = true;
    _STATE = FEVER_STATE::IN_FEVER;
    feverSettings().currentValue = currentAmount = 0;

    if (feverSettings().triggerFeverWithButton && buttonFever) {
        // With a button, the event waits for the press and only the bar fades now.
        buttonFever->Activate([this] { OnClickedTriggerButton(); });
        Ui::Fade(container->canvasGroup, 0, feverSettings().fadeSpeed);
        return;
    }
    Tween::Scale(container->Owner(), Vec3(1.2f), 0.15f).Relative().Loops(2, Loop::Yoyo).OnComplete([this] {
        // Restores the scale noted in OnWake(), so that repeated bounces can't add up to a drift.
        container->Owner().SetLocalScale(defaultScale);
    });
    onFeverTriggered->Raise();
}

void UIPanelFever::OnClickedTriggerButton() {
    onFeverTriggered->Raise();
    isInFever = true;
    if (buttonFever) buttonFever->Desactivate();
}

void UIPanelFever::OnFeverDone() {
    feverSettings().currentValue = currentAmount = 0;
    Ui::Fade(container->canvasGroup, 0, 0.3f);
    // isInFever holds until the bar has run down, so additions in these 0.3 seconds are still
    // ignored.
    Ui::FillTo(imageFill, 0, 0.3f).OnComplete([this] { Empty(); });
}
