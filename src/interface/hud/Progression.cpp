#include "interface/hud/Progression.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"

bool Progression::IsEnabled() const { return canvasGroupParent->Owner().IsActive(); }

void Progression::SetIsEnabled(bool on) {
    Tween::Kill(canvasGroupParent);
    canvasGroupParent->alpha = 1;
    canvasGroupParent->Owner().SetActive(on);
}

void Progression::DOFill(const std::function<void()>& callback) {
    const auto from = static_cast<float>(SUtil::cumulatedScore_previous());
    const auto to = static_cast<float>(SUtil::cumulatedScore());
    Tween::Float(this, from, to, 2, [this](float distance) { ShowDistance(distance); })
        .Ease(Ease::InQuad)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void Progression::ShowDistance(float distance) {
    const auto lengthOf = [this](int r) { return static_cast<float>(std::max(GetRealTargetForRanking(r), 1)); };
    rest = distance;
    for (rank = 1; rest >= lengthOf(rank); ++rank) rest -= lengthOf(rank);
    nextRank = lengthOf(rank);

    textRanking->text = fmt::format("Rank {}", rank);
    if (std::exchange(currentRanking, rank) != rank) {
        SUtil::SetAndDoScale(textRanking->Owner(), 1, 1.2f, 0.1f).Loops(2, Loop::Yoyo);
    }
    fillImage->fillAmount = Math::Clamp01(rest / nextRank);
    textRankingProgression->text = fmt::format("{} / {}", Math::SaturateToInt(rest), nextRank);
}

void Progression::OnClickedStart() {
    Ui::Fade(canvasGroupParent, 0, 1).OnComplete([meter = canvasGroupParent] { meter->Owner().SetActive(false); });
}

void UIRaceProgression::OnWake() {
    if (!useThisIcon->value) Destroy(Owner());
}

void UIRaceProgression::OnEnable() {
    if (std::exchange(isFirstEnabled, false)) Init();
}

void UIRaceProgression::Init() {
    pos0 = refPos0->LocalPosition();
    distance = Math::Right * (refPos1->LocalPosition().x - pos0.x);
}

void UIRaceProgression::OnGameManagerStarted() {
    Owner().SetLocalPosition(refPos0->LocalPosition());
    progression->value = 0;
}
