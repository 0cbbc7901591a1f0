/*
 * Draws progress as rows of cells: the steps of a level between two round ends, and the levels
 * leading to a bonus level. In the first, changes of step go through SetStep, which compares each
 * cell's state with the step and touches only those that differ, then completes the row when the
 * last cell is reached. Init has to run first, as it picks the cells in use. The second row keeps
 * no progress of its own and is worked out afresh from the current level at each Setup.
 */
#include "interface/hud/StepGrids.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/util/SUtil.h"

using namespace Quorvane::Internal::Settings::UI;
using Quorvane::Internal::Settings::CurrentLevel;
using Quorvane::Internal::UI::GridBonusSettings;

namespace {

/// The place of the bonus level itself in its row.
constexpr int BonusStep = 5;

const ProgressBarGridSettings& Colors() { return *UIProgression::settings().progressBarGridSettings; }

/// A part's beat in a wave that runs along the row.
void Pulse(Object& part, int place) {
    // The part swells to 1.25 times its size and back. Each place waits 0.06 seconds more than the
    // one before, so place 3 starts after 0.18.
    SUtil::SetAndDoScale(part, 1, 1 + UIGridManager::tweenScale, UIGridManager::tweenDuration)
        .Loops(2, Loop::Yoyo)
        .Delay(static_cast<float>(place) * UIGridManager::tweenDelay);
}

void ShowIf(Ref<Component> part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}

}  // namespace

// A cell

void GridProgressionElement::Setup() {
    imageBorderUNLOCKED->color = Colors().colorCircleOutlineStart;
    imageFillUNLOCKED->color = Colors().colorCircleUnlockedBack;
    imageFillLOCKED->color = Colors().colorLineBackground;
    reflectGO->SetActive(lockedGO->IsActiveSelf());
    // The cell needs an order of its own, because Light puts neighbours behind one another while
    // they pop.
    myCanvas->overrideSorting = true;
    SetSortingOrder(1);
}

void GridProgressionElement::SetSortingOrder(int order) { myCanvas->sortingOrder = baseOrder + order; }

void GridProgressionElement::SetDefault() {
    ActivateStar(false);
    SetState(STATE::DEFAULT);
}

void GridProgressionElement::SetState(STATE next) {
    state = next;
    unlockedGO->SetActive(state == STATE::ACTIVATED);
    lockedGO->SetActive(state == STATE::DEFAULT);
    reflectGO->SetActive(state == STATE::DEFAULT);
}

void GridProgressionElement::ActivateStar(bool activate) {
    const Ref<Object> star = imageStar->Owner();
    // SetDefault comes through here too, and a pop still waiting out its delay could otherwise
    // switch the star on in a cell that was just reset.
    Tween::Kill(star);
    if (!activate) {
        star->SetActive(false);
        return;
    }
    // The star dips by 0.2 and returns, then is set to 1.2 at the end, whatever scale it began
    // from.
    Tween::Scale(star, Vec3(-0.2f), 0.3f)
        .Relative()
        .Loops(2, Loop::Yoyo)
        .Delay(0.3f)
        .OnStart([star] { star->SetActive(true); })
        .OnComplete([star] { star->SetLocalScale(Vec3(1.2f)); });
}

// The progress grid

void UIGridManager::Setup() {
    UIProgression::Setup();
    imageLineBackground->color = Colors().colorLineBackground;
    for (const auto& cell : gridProgressionElements) cell->imageLineBackground->color = Colors().colorLineBackground;
    SetColorRoundLeft(Colors().colorCircleStart);
    imageRoundLeftBorder->color = Colors().colorCircleOutlineStart;
    SetColorRoundRight(Colors().colorCircle);
    imageRoundRightBorder->color = Colors().colorCircleOutline;
}

void UIGridManager::SetColorRoundLeft(Color c) { imageRoundLeft->color = c; }

void UIGridManager::SetColorRoundRight(Color c) { imageRoundRight->color = c; }

void UIGridManager::Init(int currentLevel, int stepCount) {
    UIProgression::Init(currentLevel, stepCount);
    textCurrentLevel->text = std::to_string(currentLevel);
    // Added as a long long, so that the highest int doesn't overflow.
    textNextLevel->text = std::to_string(currentLevel + 1LL);
    list.clear();
    for (const Ref<GridProgressionElement>& cell : gridProgressionElements) {
        // The list grows as cells are taken, so the first ones up to the step count are used and
        // the rest hidden. With more steps than cells, the list simply holds them all, and its
        // size decides when the row is complete.
        const bool used = std::ssize(list) < steps;
        cell->SetDefault();
        cell->SetActive(used);
        if (used) list.push_back(cell);
    }
}

void UIGridManager::Increment(bool isPerfect) {
    if (completed) return;
    // Raised before the step moves, so currentStep still holds the old value at this point.
    OnGridProgressionStepCompleted->Raise(isPerfect);
    SetStep(currentStep + 1, isPerfect);
}

void UIGridManager::ForceProgression(int currentProgressionInt) {
    if (!completed) SetStep(currentProgressionInt, false);
}

void UIGridManager::DecrementProgression(int amount) {
    // Worked out in double and then clamped to int, as the difference of two ints may not fit. A
    // result below zero just leaves the whole row unlit.
    SetStep(Math::SaturateToInt(1.0 * currentStep - amount), false);
}

// Works in both directions and over several cells. In a row of five, going from 2 to 4 lights
// cells 2 and 3, and going back to 2 resets them. An empty list is complete at step 0.
void UIGridManager::SetStep(int step, bool withStar) {
    using STATE = GridProgressionElement::STATE;
    currentStep = step;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (i < currentStep && list[i]->state != STATE::ACTIVATED) Light(i, withStar);
        if (i >= currentStep && list[i]->state != STATE::DEFAULT) list[i]->SetDefault();
    }
    if (currentStep < std::ssize(list)) return;
    // Comes before the event, so that the row is already marked and lit when it is raised.
    SetCompleted();
    progressionCompletedEvent->Raise();
}

void UIGridManager::Light(int index, bool withStar) {
    list[index]->SetActivated();
    // The next cell goes behind, so that this one's pop covers it.
    const auto last = std::ssize(list) - 1;
    // The last cell keeps its order: in a row of five, lighting cell 2 lowers cell 3 but leaves
    // cell 4 alone.
    if (index + 1 < last) list[index + 1]->SetSortingOrder(0);
    if (index + 2 < last) list[index + 2]->SetSortingOrder(1);
    // On a jump over several cells, only the newest pops or gets a star; the others just light up.
    if (currentStep != index + 1) return;
    DOScale(list[index]->imageFillUNLOCKED->Owner());
    if (withStar) list[index]->ActivateStar(true);
}

void UIGridManager::DOScale(Ref<Object> t) {
    SUtil::SetAndDoScale(t, 0, tweenScale, tweenDuration, [t] { Tween::Scale(t, Vec3(1), tweenDuration); });
}

// Reached both from the last step and from a won level, so it lights the cells itself, even those
// whose steps were never taken. The progression event is raised only in SetStep.
void UIGridManager::SetCompleted() {
    completed = true;
    Pulse(imageRoundLeft->Owner(), 0);
    int place = 0;
    for (const Ref<GridProgressionElement>& cell : list) {
        cell->SetActivated();
        Pulse(cell->imageBorderUNLOCKED->Owner(), ++place);
    }
    // Shares the last cell's place, so both beat together; in a row of five that is 0.3 seconds
    // after the left end.
    Pulse(imageRoundRight->Owner(), place);
    SetColorRoundRight(Colors().colorCircleStart);
    imageRoundRightBorder->color = Colors().colorCircleOutlineStart;
}

void UIGridManager::OnLevelCompleted(int, bool success, int) {
    if (success) SetCompleted();
}

void UIGridManager::OnGameHasStarted(bool gameHasStarted) {
    UIProgression::OnGameHasStarted(gameHasStarted);
    if (!gameHasStarted) return;
    int place = 0;
    for (const Ref<GridProgressionElement>& cell : list) {
        cell->SetDefault();
        Pulse(cell->imageFillLOCKED->Owner(), ++place);
    }
}

// The way to the bonus level

void UiGridStepToBonus::OnWake() {
    if (GridBonusSettings::instance()->showGridBonus) {
        Setup();
    } else {
        Destroy(Owner());
    }
}

void UiGridStepToBonus::OnGameManagerStarted() {
    containerBar->SetActive(true);
    containerBar->SetLocalScale(Vec3(1));
    Setup();
}

void UiGridStepToBonus::OnGameHasStarted(bool gameHasStarted) {
    if (gameHasStarted) containerBar->SetActive(false);
}

void UiGridStepToBonus::Setup() {
    const int level = CurrentLevel::instance()->currentLevel();
    if (textCurrentLevel1) textCurrentLevel1->text = "Level " + std::to_string(level);
    // The total must not be 0, since it divides. With a total of 5, level 7 gives 2 and level 10
    // gives 0.
    currentStep->value = level % totalSteps->value;
    // The present level isn't done yet, hence the 1 taken off. Step 2 has one level behind it, and
    // a remainder of 0 stands for the fifth place, with four behind it.
    const int levelsDone = (currentStep->value == 0 ? BonusStep : currentStep->value) - 1;

    for (int num = 0; num < std::ssize(list); ++num) {
        UIGridStepToBonusElement& cell = *list[num];
        const bool isBonus = num == std::ssize(list) - 1, done = num < levelsDone;
        ShowIf(cell.iconCurrentPosition, false);
        ShowIf(cell.iconValidatedLevel, done);
        ShowIf(cell.imageIconBonus, isBonus);
        ShowIf(cell.textBonus, isBonus);
        // A bonus cell not yet done keeps the sprite it has.
        if (done || !isBonus) cell.inner->sprite = done ? InnerSprite_yellow : InnerSprite_gray;
        cell.Owner().SetLocalScale(Vec3(1));
    }
    // The line spans one pitch for each level done: four make 215, and on the first level of a row
    // its length is 0.
    ImageLineBackground->SetSize({static_cast<float>(levelsDone) * CellPitch, LineThickness});
}
