/*
 * Shows the stored best score between races and folds it away while one is run. OnWake hides it,
 * OnGameManagerStarted fills it in, and the level and game events then update or squeeze it.
 */
#include "interface/results/ScoreTexts.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"

void UITextBestScore::OnWake() {
    if (!displayTextScore->value) {
        Destroy(Owner());
        return;
    }
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    SetShown(false);
}

void UITextBestScore::SetShown(bool shown) {
    canvasGroup->alpha = shown ? 1 : 0;
    textBestScore->Owner().SetActive(shown);
    imageCrown->Owner().SetActive(shown);
}

void UITextBestScore::OnGameManagerStarted() {
    // A best score of 0 shows neither crown nor number.
    SetShown(bestScore->value > 0);
    textBestScore->text = std::to_string(bestScore->value);
}

void UITextBestScore::OnLevelCompleted(int, bool isSuccess, int score) {
    if (isSuccess) canvasGroup->alpha = 0;
    // Right whether or not the stored best is updated yet: 120 stored and 150 scored gives 150.
    textBestScore->text = std::to_string(std::max(bestScore->value, score));
}

void UITextBestScore::OnGameStarted(bool isStarted) {
    Log::Info("best score on game started");
    if (isStarted) {
        SUtil::SetAndDoScaleX(Owner(), 1, 0, 0.3f);
    } else {
        SUtil::SetAndDoScaleX(Owner(), 0, 1, 0.5f).Delay(1.2f);
    }
}
