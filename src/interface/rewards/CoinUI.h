#pragma once

#include "interface/rewards/Coin3D.h"

namespace Ui {
class Frame;
}

/// One sprite of a coin flight: it pops up tumbling, and then flies to its target.
class CoinUI : public RewardPrefab {
public:
    Ref<Ui::Frame> rect;
    Ref<Object> coinRenderer;
    Ref<Object> particle;      ///< may be absent
    bool isCompleted = false;  ///< its present phase is over
    bool IsMoving = false;
    float delay = 0;

    /// Around `startT` when it is forced, or else around the middle of the screen.
    void DOScale(Ref<Ui::Frame> startT, std::function<void()> callback, bool forceStartPos);
    /// The sprites of a flight leave in the order of `i`. It goes back to its pool after the callback.
    void DOMove(Ref<Ui::Frame> targetT, int i, std::function<void()> callback);

private:
    void OnDisable() override;
    void Place(Vec3 around);
};
