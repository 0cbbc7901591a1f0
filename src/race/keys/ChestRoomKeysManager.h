#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "framework/components/SingletonMB.h"

namespace Quorvane::Internal::Settings {
class CurrentLevel;
}

namespace MorvekPackages::Tech::ChestRoom {

/// Counts the keys that open the chest room, and says when the next is due. Its levels are those completed: the saved
/// number less one.
class ChestRoomKeysManager : public SingletonMB<ChestRoomKeysManager> {
public:
    static constexpr const char* LAST_COLLECTED_KEY_LEVEL = "Morvek_Last_Collected_Key_Level";
    static constexpr const char* TOTAL_COLLECTED_KEY = "Morvek_Total_Collected_Key";

    /// Raised with the caller's file when the spent keys open the room. The wrapper of the reward modules ranks above
    /// the race that counts the keys, so it is the one that listens and shows the room.
    static inline Event<std::string_view> OnChestRoomDue;

    Ref<Quorvane::Internal::Settings::CurrentLevel> currentLevel;
    int KeysNeededToOpen = 3;
    Event<> OnKeyCollected;

    int LevelsToWait() const;
    int CurrentKeys() const { return _keysCount; }
    bool HasEnoughKey() const { return _keysCount >= KeysNeededToOpen; }

    bool ShouldSpawnKey(int level) const { return level >= std::int64_t{_lastCollectedKey} + LevelsToWait(); }
    void ComputeKeyCollected(int level);
    /// Spends all the keys. On true, it is the room that asks for the next level when it closes; with no wrapper to
    /// show it, the keys are spent all the same and the error is logged.
    bool TryOpenChestRoom();

private:
    void OnWake() override;
    void SetKeysCount(int count);

    int _lastCollectedKey = 0;
    int _keysCount = 0;
};

}  // namespace MorvekPackages::Tech::ChestRoom
