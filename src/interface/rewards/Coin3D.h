#pragma once

#include <functional>

#include "framework/Vocabulary.h"
#include "framework/pools/PooledPrefabMonobehavior.h"

/// A pooled thing that is picked up by touching it.
class Pickable : public PooledPrefabMonobehavior {
public:
    virtual void OnPicked() {}

protected:
    void OnTriggerEnter(Collider&) override { OnPicked(); }
    void OnCollisionEnter(const Collision&) override { OnPicked(); }
};

/// One that is worth something.
class RewardPrefab : public Pickable {
public:
    virtual void OnCollect(int /*index*/, const std::function<void()>& /*callback*/) {}
};

/// A spinning coin on the course. It counts once each time it leaves its pool.
class Coin3D : public RewardPrefab {
public:
    bool isCollected = false;
    Ref<Object> particlesGO;  ///< may be absent
    Ref<QvGameEvent_OnCollectCoin> onCollectCoinEvent;

    void OnSpawned() override;
    void OnPicked() override { OnCollect(0, nullptr); }
    void OnCollect(int index, const std::function<void()>& callback) override;
    /// Counts it with no text and no vibration.
    void DestroyCoin();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    /// Body and arms can touch it in one step, and the second contact arrives when it is back in its pool.
    bool IsCollectable() const { return !isCollected && Owner().IsActive(); }
};
