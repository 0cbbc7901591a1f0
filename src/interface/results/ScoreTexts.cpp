#include "interface/results/ScoreTexts.h"

#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/QvRandom.h"

// TODO: the other texts.

Ref<ITextScoreInGame> ITextScoreInGame::INIT(const std::string& s, Vec3 position) {
    const float sideways = static_cast<float>(QvRandom::GetRandom100("TextScoreInGameUI") - 50) * 0.003f;
    text->text = s;
    text->color.a = 1;  // its last use faded it out
    text->Owner().SetPosition(position + Vec3(sideways, -1.2f, 0));
    text->Owner().SetLocalScale(Vec3(1));
    DOEnable();
    return this;
}

void ITextScoreInGame::DOEnable() {
    if (isUI) {
        Tween::Move(text->Owner(), Axis::Y, 1, 0.4f).Relative();
    } else {
        Owner().SetLocalScale(Vec3(0));
        Tween::Scale(Owner(), Vec3(0.5f), 0.15f);
        Tween::Move(Owner(), Axis::Y, 1.1f, 0.3f).Relative();
    }
    Ui::Fade(text, 0, 0.15f).Delay(isUI ? 0.25f : 1.35f).Owner(this).OnComplete([this] { ReturnToPool(); });
}

void ITextScoreInGame::OnDisable() {
    Tween::Kill(Owner());
    if (!text) return;
    Tween::Kill(text->Owner());
    Tween::Kill(text);
}
