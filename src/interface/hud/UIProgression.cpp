/*
 * Shows a level's progress as a bar, with the level and score labels around it. The base holds
 * what the displays share: labels, score pop and the folding of the bar. The plain bar adds up a
 * fraction and lets the fill run after it, while the icon bar counts whole steps and sets the fill
 * at once. Init has to come before the first step, since it sets the step count and clears
 * `completed`. A full bar raises `progressionCompletedEvent`, and a won level can also fill the
 * bar from outside through OnLevelCompleted.
 */
#include "interface/hud/UIProgression.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/QvRandom.h"
#include "framework/util/SUtil.h"
#include "interface/hud/StarsPanel.h"
#include "interface/widgets/EndlessTurn.h"

using namespace Quorvane::Internal::Settings::UI;
using Quorvane::Internal::UI::ProgressBarIconSettings;

namespace {

constexpr float FoldSeconds = 0.5f, FoldDelay = 0.15f;
/// Steps such as a tenth don't add up to exactly 1.
constexpr float Full = 1 - 1e-5f;

bool HasNoBar() { return UIProgression::settings().PROGRESSION_BAR_TYPE == PROGRESSION_BAR_TYPE::NOTHING; }

void FadeScore(Ref<Ui::Text> text, float alpha) {
    if (!text) return;
    text->Owner().SetActive(true);
    Tween::Kill(text);
    Tween::Kill(text->Owner());
    text->Owner().SetLocalScale(Vec3(1));
    Ui::Fade(text, alpha, 0.3f).Unscaled();
}

const ProgressBarIconSettings& IconSettings() { return *UIProgression::settings().progressBarIconSettings; }

std::array<float, 3> StarThresholds() {
    return {IconSettings().stars1Value, IconSettings().stars2Value, IconSettings().stars3Value};
}

}  // namespace

// What all displays share

void UIProgression::OnWake() {
    if (!textScore1) return;
    textScore1->text = std::to_string(score->value);
    textScore1->Owner().SetActive(displayTextScore->value);
    textScoreAnchoredPosition->value = Vec3(textScore1->Frame().AnchoredPosition(), 0);
    textScorePosition->value = textScore1->Owner().Position();
}

// Setup is virtual, so a derived display's version runs from here, after the step count is set and
// before the derived Init goes on.
void UIProgression::Init(int currentLevel, int stepCount) {
    completed = false;
    currentStep = 0;
    steps = stepCount;
    for (const Ref<Ui::Text>& label : {textLevel, textLevel1}) {
        if (!label) continue;
        label->text = "LEVEL " + std::to_string(currentLevel);
        // FoldAway shrinks the race label to nothing, so its scale has to be restored for the next
        // level.
        Tween::Kill(label->Owner());
        label->Owner().SetLocalScale(Vec3(1));
    }
    Setup();
}

void UIProgression::Setup() {
    for (const Ref<Ui::Text>& label : {textLevel, textLevel1}) {
        if (label) label->color = settings().textLevelColor;
    }
    if (textScore) textScore->color = settings().textScoreColor;
}

// Runs on enabling too. A bar that is to unfold at the race start waits at width 0; otherwise it
// stands at full width from the beginning.
void UIProgression::OnGameManagerStarted() {
    Tween::Kill(containerBar->Owner());
    containerBar->Owner().SetLocalScale({settings().showProgressionWhenGameHasStarted ? 0 : 1, 1, 1});
}

void UIProgression::OnGameHasStarted(bool isStarted) {
    if (!settings().showProgressionWhenGameHasStarted) return;
    Tween::Kill(containerBar->Owner());
    isStarted ? Unfold() : FoldAway();
}

void UIProgression::Unfold() {
    barTweenScaleInStart->Raise();
    Object& bar = containerBar->Owner();
    // FoldAway shrinks all three axes but the tween below grows only x, so y and z are put back
    // here.
    bar.SetLocalScale({bar.LocalScale().x, 1, 1});
    Tween::Scale(bar, Axis::X, 1, FoldSeconds)
        .Ease(Ease::OutBounce)
        .Delay(FoldDelay)
        .OnComplete([end = barTweenScaleInEnd] { end->Raise(); });
}

void UIProgression::FoldAway() {
    const auto shrink = [](Object& part) {
        return Tween::Scale(part, Vec3(0), FoldSeconds).Ease(Ease::InBack).Delay(FoldDelay);
    };
    if (textLevel) shrink(textLevel->Owner());
    barTweenScaleOutStart->Raise();
    shrink(containerBar->Owner()).OnComplete([end = barTweenScaleOutEnd] { end->Raise(); });
}

void UIProgression::DOOnStart() {
    if (HasNoBar() || !textScore1) return;
    tweenScaleTextScoreIsTweening = false;
    Tween::Kill(textScore1->Owner());
    textScore1->Owner().SetLocalScale(Vec3(1));
    Ui::Fade(textScore1, 1, 0.3f).Unscaled();
}

void UIProgression::OnScoreUpdated() {
    if (HasNoBar() || !textScore1) return;
    textScore1->text = std::to_string(score->value);
    // The number is updated on each call, but a new pop is skipped while one is running. Going
    // from 1 to 1.2 and back takes 0.2 seconds. The flag is cleared on kill, so a pop that is cut
    // short doesn't block later ones.
    if (std::exchange(tweenScaleTextScoreIsTweening, true)) return;
    SUtil::SetAndDoScale(textScore1->Owner(), 1, 1.2f, 0.1f).Loops(2, Loop::Yoyo).Unscaled().Owner(this).OnKill([this] {
        tweenScaleTextScoreIsTweening = false;
    });
}

void UIProgression::On_TouchStart() {
    if (!textScore1) return;
    if (displayTextScore->value) {
        Ui::Fade(textScore1, 1, 1);
    } else {
        textScore1->Owner().SetActive(false);
    }
}

void UIProgression::HideTextScore() { FadeScore(textScore1, 0); }

void UIProgression::ShowTextScore() { FadeScore(textScore, 1); }

// The plain bar

void FillImage::OnWake() {
    UIProgression::OnWake();
    // Kept because SetColorSuccess paints over it; Init puts it back for the next level.
    unreachedColor = imageRoundRight->color;
}

void FillImage::OnStart() {
    uiProgressionBarRoundLeftGO->value = imageRoundLeft->Owner().Parent();
    uiProgressionBarRoundRightGO->value = imageRoundRight->Owner().Parent();
}

void FillImage::Init(int currentLevel, int stepCount) {
    UIProgression::Init(currentLevel, stepCount);
    Tween::Kill(fillImage);
    fillImage->fillAmount = _currentProgression = 0;
    if (unreachedColor != Color::Clear) imageRoundRight->color = unreachedColor;
    textCurrentLevel->text = std::to_string(currentLevel);
    // The sum is made in long long, so the largest int doesn't overflow.
    textNextLevel->text = std::to_string(currentLevel + 1LL);
}

void FillImage::Increment(float pourcentToAdd) { ForceProgression(std::max(_currentProgression + pourcentToAdd, 0.f)); }

void FillImage::ForceProgression(float currentProgression) {
    if (completed) return;
    _currentProgression = currentProgression;
    AnimFillImage();
}

void FillImage::AnimFillImage() {
    Tween::Kill(fillImage);
    const float target = Math::Clamp01(_currentProgression);
    // The distance is also the duration, so the bar moves at one full length per second: 0.25 to
    // 0.5 takes 0.25 seconds. A step back gives a negative value and is applied at once.
    const float seconds = target - fillImage->fillAmount;
    if (settings().progressBarSettings->useTweenToAnimProgressionBar && seconds > 0) {
        Ui::FillTo(fillImage, target, seconds).Ease(Ease::Linear).Owner(this).OnComplete([this] { ApplyTarget(); });
    } else {
        ApplyTarget();
    }
}

void FillImage::ApplyTarget() {
    fillImage->fillAmount = Math::Clamp01(_currentProgression);
    // The flag is set before the event goes out, so the plain bar raises it once per Init, even if
    // a listener comes back here.
    if (_currentProgression < Full || std::exchange(completed, true)) return;
    progressionCompletedEvent->Raise();
    SetColorSuccess();
}

void FillImage::SetColorSuccess() { imageRoundRight->color = settings().progressBarSettings->colorCircle; }

void FillImage::OnLevelCompleted(int, bool success, int) {
    if (!success) return;
    // Set without raising the event. A fill still running may land later, but ApplyTarget then
    // finds the flag set.
    completed = true;
    if (!forceFillImageProgressionToOneWhenSuccess->value) return;
    Tween::Kill(fillImage);
    fillImage->fillAmount = 1;
    SetColorSuccess();
}

// The bar with an icon

void FillImageWithIcon::OnWake() {
    UIProgression::OnWake();
    scaleIcon = icon->Owner().LocalScale();
}

void FillImageWithIcon::Setup() {
    UIProgression::Setup();
    const ProgressBarIconSettings& look = IconSettings();
    textProgression->Owner().SetActive(look.showTextProgression);
    for (const Ref<Object>& part : iconToShowOrNot) part->SetActive(look.showIcon);
    SetupStars();

    for (const Ref<Ui::Image>& outline : imagesOutline) outline->color = look.colorBarIconOutline;
    PaintBack(look.colorBarIconBack);
    textProgression->color = look.colorBarIconOutline;
    fillImage->color = look.colorBarIconMain;
    icon->sprite = look.spriteBarIcon;
    icon->color = look.colorBarIconSpriteColor;
    // These lines undo DOSetupForBonusLevel: the normal icon returns and the turn of the bonus
    // icon ends.
    icon->Owner().SetActive(true);
    iconBonus->Owner().SetActive(false);
    Tween::Kill(iconBonus->Owner());
}

void FillImageWithIcon::SetupStars() {
    for (const Ref<StarFillIconParent>& marker : starParents) marker->Owner().SetActive(IconSettings().useStars);
    if (!IconSettings().useStars) return;
    StarPanelSettings::instance()->fullAtStart = false;
    const Ui::Frame& bar = fillImage->Frame();
    for (std::size_t i = 0; i < starParents.size(); ++i) {
        // Measured from the middle of the bar: at a width of 400, a threshold of 0.75 gives 100
        // and one of 0.25 gives -100.
        const float x = bar.Size().x * (StarThresholds()[i] - 0.5f);
        starParents[i]->Owner().Get<Ui::Frame>()->SetAnchoredPosition(bar.AnchoredPosition() + Vec2(x, 0));
    }
}

void FillImageWithIcon::PaintBack(Color color) {
    for (const Ref<Ui::Image>& back : imageBack) back->color = color;
}

void FillImageWithIcon::Init(int currentLevel, int stepCount) {
    UIProgression::Init(currentLevel, stepCount);
    fillImage->fillAmount = 0;
    UpdateText();
    if (!IconSettings().useStars) return;
    for (std::size_t i = 0; i < starParents.size(); ++i) {
        starParents[i]->Init(StarThresholds()[i], IconSettings().weLoseStars);
    }
    if (!starsPanel) return;
    starsPanel->Owner().SetActive(false);
    starsPanel->SetEnabled(false);
}

void FillImageWithIcon::UpdateText() {
    if (IconSettings().showTextProgression)
        textProgression->text = std::to_string(currentStep) + "/" + std::to_string(steps);
}

void FillImageWithIcon::Increment() {
    if (completed) return;
    DOScale(iconParent);
    if (IconSettings().scaleIcon) {
        Tween::Kill(icon->Owner());
        // Starts from the size stored on waking, not from the current one, so quick steps don't
        // make the icon grow further and further.
        icon->Owner().SetLocalScale(scaleIcon * QvRandom::RandomRange(1.2f, 1.5f));
        Tween::Scale(icon->Owner(), scaleIcon, 0.1f);
    }
    SetStep(std::min(steps, currentStep + 1));
}

void FillImageWithIcon::ForceProgression(int currentProgressionInt) {
    if (!completed) SetStep(currentProgressionInt);
}

void FillImageWithIcon::DecrementProgression(int amount) {
    // The subtraction is made in double and then saturated, so an extreme amount can't overflow
    // int. Step 2 less 5 gives -3, which becomes 0.
    SetStep(std::min(steps, std::max(0, Math::SaturateToInt(1.0 * currentStep - amount))));
}

void FillImageWithIcon::SetStep(int step) {
    currentStep = step;
    UpdateText();
    // Step 3 of 4 fills 0.75. With 0 steps, step 0 counts as full, so 0 is not divided by 0.
    if (currentStep == steps) {
        SetCompleted();
        progressionCompletedEvent->Raise();
    } else {
        fillImage->fillAmount = Math::Clamp01(static_cast<float>(currentStep) / static_cast<float>(steps));
    }
    // Has to come last, because the markers are checked against the fill set above.
    CheckStars();
}

void FillImageWithIcon::SetCompleted() {
    completed = true;
    fillImage->fillAmount = 1;
}

void FillImageWithIcon::DOScale(Ref<Object> t) {
    if (IconSettings().scaleIcon) SUtil::SetAndDoScale(t, 1, 1.03f, 0.1f).Loops(2, Loop::Yoyo);
}

void FillImageWithIcon::CheckStars() {
    if (!IconSettings().useStars) return;
    for (const Ref<StarFillIconParent>& marker : starParents) marker->Check(fillImage->fillAmount);
}

void FillImageWithIcon::OnLevelCompleted(int, bool success, int) {
    if (!success) return;
    if (forceFillImageProgressionToOneWhenSuccess->value) {
        fillImage->fillAmount = 1;
        PaintBack(fillImage->color);
    }
    if (!IconSettings().useStars || !starsPanel) return;
    Tween::Kill(starsPanel->Owner());
    Tween::After(this, 1, [this] { ShowKeptStars(); }).Unscaled();
}

void FillImageWithIcon::ShowKeptStars() {
    starsPanel->Owner().SetActive(true);
    starsPanel->Show();
    // Markers fall from the first, and the panel fills from the first.
    for (std::size_t i = 0; i < starParents.size(); ++i) {
        // The order is mirrored: if marker 0 has fallen and 1 and 2 remain, elements 1 and 0 are
        // filled.
        if (starParents[i]->IsEnabled()) starsPanel->starElements[starParents.size() - 1 - i]->ForceFullYellowValue(1);
    }
}

void FillImageWithIcon::DOSetupForBonusLevel() {
    PaintBack(settings().bonusLevelProgressionBackColor);
    fillImage->color = settings().bonusLevelProgressionFillColor;
    icon->Owner().SetActive(false);
    iconBonus->Owner().SetActive(true);
    TurnEndlessly(iconBonus->Owner(), -Math::Up, 3);
}
