#pragma once

#include "framework/flow/IGameManager.h"

namespace Quorvane::Tarnhollow {

class Opponent;
class Player;

/// Runs one race.
// TODO: everything but its two racers.
class GameManager : public IGameManager {
public:
    static inline Ref<GameManager> instance;

    Ref<Player> player;
    Ref<Opponent> opponent;
};

}  // namespace Quorvane::Tarnhollow
