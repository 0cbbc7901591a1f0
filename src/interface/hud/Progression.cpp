/*
 * Shows how far the player has come, as a rank meter and as icons sliding along a line. A tween
 * counts between two saved totals and feeds each value to ShowDistance, which splits it into a
 * rank and a remainder. The icons take their place from a shared progression value, and
 * RaceIconsApart then adjusts the drawing order and height of the two pictures.
 */
#include "interface/hud/Progression.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/SUtil.h"

bool Progression::IsEnabled() const { return canvasGroupParent->Owner().IsActive(); }

void Progression::SetIsEnabled(bool on) {
    // A fade begun by OnClickedStart would otherwise go on lowering the alpha and switch the meter
    // off at its end.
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
    // The floor of 1 keeps the loop below taking something off at each turn, even if the targets
    // give a length of zero or less.
    const auto lengthOf = [this](int r) { return static_cast<float>(std::max(GetRealTargetForRanking(r), 1)); };
    rest = distance;
    // With the default targets, 2500 loses 1000 and 1200 and leaves 300 of the 1400 in rank 3.
    // Exactly 1000 is already rank 2, with nothing in it.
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

void RaceIconsApart::OnLate() {
    // Eased, so that two racers who swap the lead at every step don't make their icons flicker.
    constexpr float EasePerSecond = 12;
    if (!playerSlider || !opponentSlider) return;
    const float ahead = opponentSlider->LocalPosition().x - playerSlider->LocalPosition().x;
    const bool opponentLeads = ahead > 0;
    const Ref<Object> leader = opponentLeads ? opponentSlider : playerSlider;
    const Ref<Object> behind = opponentLeads ? playerSlider : opponentSlider;
    if (leader->SiblingIndex() < behind->SiblingIndex()) leader->SetSiblingIndex(behind->SiblingIndex());

    // With a reach of 92 and icons 46 apart, the overlap is 0.5, so the one behind aims 30 below
    // the line.
    const float overlap = hasOpponent->value ? std::max(0.f, 1 - std::abs(ahead) / reach) : 0;
    // Capped at 1 so that a long frame lands on the goal instead of overshooting it.
    const float step = std::min(1.f, EasePerSecond * Time::UnscaledDelta());
    for (const auto& [mark, sunk] : {std::pair{playerMark, !opponentLeads ? 0 : overlap * sink},
                                     std::pair{opponentMark, opponentLeads ? 0 : overlap * sink}}) {
        const float y = mark->LocalPosition().y;
        mark->SetLocalPosition({0, y + (-sunk - y) * step, 0});
    }
}
