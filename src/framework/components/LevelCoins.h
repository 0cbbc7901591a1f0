#pragma once

#include "framework/components/QvMonoBehaviour.h"

/// The coins earned in a level as the race and the course see them: they rank below the reward manager, and only add
/// to the count or have a coin picked up at once. The manager that lives for the run is `current`.
class LevelCoins : public Quorvane::Internal::PrefabMonoBehavior {
public:
    static inline Ref<LevelCoins> current;

    /// 0 when the game has no coins.
    virtual int coinsEarned() const = 0;
    virtual void set_coinsEarned(int coins) = 0;

    /// A coin picked up where it stands, as if a racer had touched it. Nothing while there is no manager.
    static void CollectCoinAt(Vec3 position, Ref<Object> container) {
        if (current) current->_CollectCoinAt(position, container);
    }

protected:
    virtual void _CollectCoinAt(Vec3 position, Ref<Object> container) = 0;
};
