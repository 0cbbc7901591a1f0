#pragma once

#include "framework/Vocabulary.h"

class Coin3D;

/// Hands out coins, and counts those of the level.
// TODO: the whole manager. Until it exists there are no coins.
class RewardManager : public Component {
public:
    static inline Ref<RewardManager> instance;

    int coinsEarned() const { return 0; }
    void set_coinsEarned(int) {}
    static Ref<Coin3D> SpawnCoin(Vec3 /*pos*/, const Quat& /*rot*/, Ref<Object> /*container*/) { return nullptr; }
};
