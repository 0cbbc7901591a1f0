#pragma once

#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

class Level;

namespace Quorvane::Tarnhollow {
class PlayerBase;
}

/// Reports, once, that the racer of its level has passed it.
class FinishingLine : public QvMonoBehaviour, public TickedByChannel {
public:
    Ref<QvGameEventBool> enteringFinishLine;  ///< true for the player, false for the opponent

    void DoUpdate();

private:
    void OnWake() override;
    bool HasRivalFinished() const;

    Ref<Quorvane::Tarnhollow::PlayerBase> player;
    Ref<Level> level;
    bool checkPlayer = false;
};
