#pragma once

#include "framework/Vocabulary.h"
#include "meta/RewardModules/RVModule.h"

namespace MorvekPackages::Tech::ChestRoom {

class BestRewardArea;
class Chest;
class ChestArea;
class KeyArea;

/// Nine chests and three keys; a video buys three more. No prize comes twice in a visit, and leaving starts the next
/// level.
///
/// A tap spends a key and draws the prize, the chest's clip asks for the cover, and the cover's clip has it paid.
class ChestRoom : public RVModule {
public:
    using UseKey = Event<Ref<Chest>>;
    using AskForReward = Event<>;
    using TriggerItemAnimator = Event<>;

    /// Of its object, by which the wrapper finds it.
    static constexpr const char* Name = "ChestRoom";
    /// The hub's state once every chest is open.
    static constexpr const char* ContinueState = "ButtonContinue";

    static inline UseKey OnUseKey;
    static inline AskForReward OnAskForReward;
    static inline TriggerItemAnimator OnTriggerItemAnimator;

    int keysNumber = 3;
    int chestsNumber = 9;
    Ref<ChestArea> chestArea;
    Ref<KeyArea> keyArea;
    Ref<BestRewardArea> bestRewardArea;
    Ref<Object> tips;  ///< its first child is its text
    Ref<QvGameEvent> onClickedNextLevelButton;

    std::string_view FullName() const override { return "MorvekPackages.Tech.ChestRoom.ChestRoom"; }
    void OnShow() override;
    void OnHide() override;
    void Play() override;
    void Complete() override;

    void UseAKey(Ref<Chest> chest);
    void UseItemAnimator();
    void RewardCollected();
    void HideTips();

private:
    void OnRVCompleted() override;
    void StopListening();
    bool IsTooSoonForBestPrize() const;

    Ref<Chest> actualChest;
    bool canUse = false;
};

/// A sample of how the room is opened.
class Demo_ChestRoomButton : public Component {
public:
    void ShowChestRoom();
};

}  // namespace MorvekPackages::Tech::ChestRoom
