/*
 * Shows a pooled text that rises, fades out and returns itself to the pool. `INIT` resets what the
 * last use changed and then starts the tweens.
 */
#include "race/effects/TextScoreInGame.h"

#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/util/QvRandom.h"
#include "framework/util/SUtil.h"

Ref<ITextScoreInGame> ITextScoreInGame::INIT(const std::string& s, Vec3 position) {
    // Spreads texts sideways so that they overlap less: a draw of 80 shifts one by 0.09 to the
    // right, 20 by as much to the left.
    const float scatter = static_cast<float>(QvRandom::GetRandom100("TextScoreInGameUI") - 50) * 0.003f;
    text->text = s;
    // The previous fade left the alpha at 0, so without this a reused text would be invisible.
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
    // The fade ends at 0.4 s on the canvas, together with the rise, but at 1.5 s in the world,
    // where the text lingers.
    Ui::Fade(text, 0, 0.15f).Delay(isUI ? 0.25f : 1.35f).Owner(this).OnComplete([this] { ReturnToPool(); });
}

void ITextScoreInGame::SetColorScore() { text->color = colorScore; }

void ITextScoreInGame::SetColorPerfectText() { text->color = colorPerfectText; }

void ITextScoreInGame::OnDisable() {
    // Tweens run on this object, the text's object and the text itself, so each is stopped.
    Tween::Kill(Owner());
    if (!text) return;
    Tween::Kill(text->Owner());
    Tween::Kill(text);
}
