/*
 * Shows a random face from the list that fits the event, turned to match the camera. Rank changes,
 * the start and the finish lead to ShowOneOf, which picks a sprite and hands it to
 * ChangeSpriteAndAnimated for the pop-up.
 */
#include "race/extras/SmileyManager.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "services/abtest/ABTestHandler.h"

namespace Quorvane::Tarnhollow {

void SmileyManager::OnWake() {
    AnimatedTr->SetLocalScale(Vec3(0));
    _mainCamera = Camera::Main();
    if (!ABTestHandler::instance->SmileyOpponent()) Owner().SetActive(false);
}

void SmileyManager::OnFrame() {
    if (_mainCamera) AnimatedTr->SetRotation(_mainCamera->Owner().Rotation());
}

void SmileyManager::OnRankChanged(int rank) {
    if (rank == 1) OnPlayerGetFirst();
    if (rank == 2) OnOpponentGetFirst();
}

void SmileyManager::OnFinished(bool isPlayer) {
    _playerReachedLine |= isPlayer;
    // Once the player has crossed, the opponent's finish brings up no face.
    if (!_playerReachedLine) OnOpponentGetFirst();
}

void SmileyManager::ShowOneOf(const SmileyConfig::Sprites& sprites) {
    // An empty list would make `at` throw.
    ChangeSpriteAndAnimated(sprites.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size())))));
}

void SmileyManager::ChangeSpriteAndAnimated(Ref<Sprite> sprite) {
    // The running sequence is ended first, or two would drive the same scale.
    _anim.Complete();
    SpriteRenderer->sprite = sprite;
    AnimatedTr->SetLocalScale(Vec3(0));
    // Grows past full size, settles, holds for two seconds and shrinks: 2.5 seconds in all.
    _anim = Tween::Sequence(this)
                .Append(Tween::Scale(AnimatedTr, Vec3(1.1f), 0.2f).Ease(Ease::InBack))
                .Append(Tween::Scale(AnimatedTr, Vec3(1), 0.1f).Ease(Ease::OutBack))
                .AppendInterval(2)
                .Append(Tween::Scale(AnimatedTr, Vec3(0), 0.2f));
}

}  // namespace Quorvane::Tarnhollow
