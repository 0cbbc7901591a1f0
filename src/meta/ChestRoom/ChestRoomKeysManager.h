#pragma once

#include "framework/components/SingletonMB.h"

/// Counts the keys that open the chest room.
// TODO: the whole manager. Until it exists no key is ever due.
class ChestRoomKeysManager : public MorvekPackages::Tech::SingletonMB<ChestRoomKeysManager> {
public:
    bool ShouldSpawnKey(int /*level*/) const { return false; }
    bool TryOpenChestRoom() { return false; }
};
