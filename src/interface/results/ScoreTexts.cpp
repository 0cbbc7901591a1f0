#include "interface/results/ScoreTexts.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/QvRandom.h"
#include "framework/util/SUtil.h"

Ref<ITextScoreInGame> ITextScoreInGame::INIT(const std::string& s, Vec3 position) {
    const float scatter = static_cast<float>(QvRandom::GetRandom100("TextScoreInGameUI") - 50) * 0.003f;
    text->text = s;
    text->color.a = 1;
    text->Owner().SetPosition(position - Math::Up * 1.2f + Math::Right * scatter);
    text->Owner().SetLocalScale(Vec3(1));
    DOEnable();
    return this;
}

void ITextScoreInGame::DOEnable() {
    if (isUI) {
        Tween::Move(text->Owner(), Axis::Y, 1, 0.4f).Relative();
    } else {
        SUtil::SetAndDoScale(Owner(), 0, 0.5f, 0.15f);
        Tween::Move(Owner(), Axis::Y, 1.1f, 0.3f).Relative();
    }
    Ui::Fade(text, 0, 0.15f).Delay(isUI ? 0.25f : 1.35f).Owner(this).OnComplete([this] { ReturnToPool(); });
}

void ITextScoreInGame::SetColorScore() { text->color = colorScore; }

void ITextScoreInGame::SetColorPerfectText() { text->color = colorPerfectText; }

void ITextScoreInGame::OnDisable() {
    Tween::Kill(Owner());
    if (!text) return;
    Tween::Kill(text->Owner());
    Tween::Kill(text);
}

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
    SetShown(bestScore->value > 0);
    textBestScore->text = std::to_string(bestScore->value);
}

void UITextBestScore::OnLevelCompleted(int, bool isSuccess, int score) {
    if (isSuccess) canvasGroup->alpha = 0;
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
