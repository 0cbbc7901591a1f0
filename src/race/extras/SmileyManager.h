#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"

class Camera;
class Sprite;
class SpriteRenderer;

namespace Quorvane::Tarnhollow {

/// The faces that the opponent can pull. No list may be empty.
class SmileyConfig : public Asset {
public:
    using Sprites = std::vector<Ref<Sprite>>;
    Sprites OpponentGetFirstSmileys, PlayerGetFirstSmileys, GameStartedSmileys;
};

/// Pops an emoji up over the opponent at the start, and whenever the lead changes.
class SmileyManager : public Component {
public:
    Ref<SmileyConfig> Config;
    Ref<::SpriteRenderer> SpriteRenderer;
    Ref<Object> AnimatedTr;

    /// `rank` is the player's.
    void OnRankChanged(int rank);
    void OnPlayerGetFirst() { ShowOneOf(Config->PlayerGetFirstSmileys); }
    void OnOpponentGetFirst() { ShowOneOf(Config->OpponentGetFirstSmileys); }
    void OnGameStarted() { ShowOneOf(Config->GameStartedSmileys); }
    void OnFinished(bool isPlayer);
    void ChangeSpriteAndAnimated(Ref<Sprite> sprite);

private:
    void OnWake() override;
    void OnFrame() override;
    void ShowOneOf(const SmileyConfig::Sprites& sprites);

    Tween _anim;
    bool _playerReachedLine = false;
    Ref<Camera> _mainCamera;
};

}  // namespace Quorvane::Tarnhollow
