/*
 * Keeps the number of keys and the level of the last one in memory and in Preferences, loading
 * both on wake and saving them on change. A pickup enters through ComputeKeyCollected, and
 * TryOpenChestRoom turns a full set into the event that asks for the room.
 */
#include "race/keys/ChestRoomKeysManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/levels/CurrentLevel.h"
#include "services/abtest/ABTestHandler.h"

namespace MorvekPackages::Tech::ChestRoom {

void ChestRoomKeysManager::OnWake() {
    _lastCollectedKey = Preferences::GetInt(LAST_COLLECTED_KEY_LEVEL);
    _keysCount = Preferences::GetInt(TOTAL_COLLECTED_KEY);
}

int ChestRoomKeysManager::LevelsToWait() const {
    if (!ABTestHandler::instance->KEY_CHESTTOOM_FREQ()) return 2;
    const int level = currentLevel->currentLevel();
    // Level 4 waits 2 levels, level 5 waits 3, level 15 waits 4, and level 30 or above waits 5.
    return level < 5 ? 2 : level < 15 ? 3 : level < 30 ? 4 : 5;
}

void ChestRoomKeysManager::ComputeKeyCollected(int level) {
    _lastCollectedKey = level;
    Preferences::SetInt(LAST_COLLECTED_KEY_LEVEL, level);
    // Adding 1.0 makes the sum a double, so a count at the top of int saturates instead of
    // overflowing.
    SetKeysCount(Math::SaturateToInt(_keysCount + 1.0));
    OnKeyCollected.Raise();
}

bool ChestRoomKeysManager::TryOpenChestRoom() {
    if (!HasEnoughKey()) return false;
    SetKeysCount(0);
    if (OnChestRoomDue.IsEmpty())
        Log::Error("the keys were spent, but there is no reward wrapper to show the chest room");
    OnChestRoomDue.Raise("ChestRoomKeysManager");
    return true;
}

void ChestRoomKeysManager::SetKeysCount(int count) {
    _keysCount = count;
    Preferences::SetInt(TOTAL_COLLECTED_KEY, count);
}

}  // namespace MorvekPackages::Tech::ChestRoom
