#pragma once

#include <functional>

#include "framework/pools/PooledPrefabMonobehavior.h"

/// A coin on the course.
// TODO: the coin.
class Coin3D : public PooledPrefabMonobehavior {
public:
    void OnCollect(int /*index*/, std::function<void()> /*callback*/) {}
};
