#pragma once

#include "economy/items/Pack.h"
#include "engine/core/Transient.h"
#include "meta/RewardModules/RewardPicker.h"
#include "services/analytics/MetaAnalytics.h"

namespace MorvekPackages::Tech {
namespace Buttons {
class ButtonHub;
}
namespace Items {
class ItemAnimationData;
class ItemClaimer;
class ItemManager;
class ItemParticlesAnimation;
}  // namespace Items
}  // namespace MorvekPackages::Tech

enum class RVModuleState { Idle, Playing, Complete, Hidden };

class IRVModule {
public:
    virtual ~IRVModule() = default;

    virtual ::RewardPicker& RewardPicker() = 0;
    virtual RVModuleState State() const = 0;
    virtual void Play() = 0;
};

/// A screen that gives one pack drawn at random, and has a video to offer. `RVWrapper` shows and hides it.
///
/// A prize is owed from the moment it is drawn, and is paid exactly once: when the show ends, or at once if the screen
/// or the game is closed before that.
class RVModule : public AnalyticsComponent, public IRVModule, public IMetaCollectorAnalytics, public IMetaRVAnalytics {
public:
    using Pack = MorvekPackages::Tech::Items::Pack;
    using PackContent = MorvekPackages::Tech::Items::PackContent;
    using RewardCollectedEvent = Event<>;
    using StateChangeEvent = Event<RVModuleState>;

    static constexpr const char* ShowCountKey = "ShowCount";
    static constexpr const char* PickCountKey = "PickCount";
    /// The hub's state that offers the video.
    static constexpr const char* VideoState = "ButtonRV";

    Ref<RewardPickerOverrides> overrides;  ///< may be none
    Ref<RewardPickerData> data;
    Ref<MorvekPackages::Tech::Items::ItemClaimer> itemClaimer;
    Ref<MorvekPackages::Tech::Items::ItemAnimationData> itemAnimation;
    Ref<MorvekPackages::Tech::Buttons::ButtonHub> buttonHub;
    float animationQuantityRatio = 1;  ///< particles to a coin
    Ref<Object> animationSource, animationDestination;
    int rewardMultiplier = 3;
    float onHideDelay = 0.3f;

    RewardCollectedEvent OnRewardCollected;
    StateChangeEvent StateChanged;

    ::RewardPicker& RewardPicker() override { return rewardPicker; }
    RVModuleState State() const override { return state; }
    RewardedVideoType RVType() const override { return rvType; }
    void SetRVType(RewardedVideoType type) override { rvType = type; }
    const std::vector<int>& PickedRewards() const { return rewardsId; }
    Ref<Object> AnimationSource() const { return animationSource; }
    Ref<Object> AnimationDestination() const { return animationDestination; }

    /// With its namespaces, parted by points. The saved counters go by it, so it can never change.
    virtual std::string_view FullName() const = 0;
    std::string ClassName() const;
    static int Hash(std::string_view text);

    virtual void OnShow();
    virtual void OnHide();
    /// Draws the prize, once for each showing.
    void Play() override;
    virtual void Complete() { SetState(RVModuleState::Complete); }
    virtual std::vector<int> Pick(int count, bool removePickedElement);
    /// Gives up a prize that can't be presented, and closes.
    void Abandon();

    /// For the end of the video button.
    void RVCompleted(bool completed);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { StateChanged.Clear(); }
    void OnQuit() override { PayPrizeAtOnce(); }

    virtual void OnRVCompleted() = 0;
    virtual void OnRVFailed() {}

    void SetState(RVModuleState next);
    void DrawPrize(bool removePickedElement);
    /// False when the drawn pack is missing, or holds nothing.
    bool DefineReward();
    /// A multiplier counts what was paid before: 1 and 2 both pay the pack, and 3 pays it twice over.
    /// False when there was nothing to pay, and so no `OnRewardCollected` will come.
    bool CollectReward(int multiplier);
    bool HoldsCurrency() const;
    void DisplayRVButton();
    Routine HideWithDelay(float seconds);

    Ref<MorvekPackages::Tech::Items::ItemManager> itemManager;
    ::RewardPicker rewardPicker;
    std::vector<int> rewardsId;
    Ref<Pack> pack;
    std::vector<PackContent> receivedContents;
    bool prizeIsDue = false;

private:
    using Particle = Ref<MorvekPackages::Tech::Items::ItemParticlesAnimation>;
    struct Grant;

    int hashCode() const { return Hash(FullName()); }
    std::string CounterKey(const char* suffix) const { return std::to_string(hashCode()) + suffix; }
    void CountOne(const char* suffix) const;
    void ApplyRemoteSettings();
    void UpdateOverrides(int& inclusion, std::vector<int>& exclusions) const;

    bool CollectPackContent(const PackContent& content, int packId);
    void PayPrizeAtOnce();
    void PayLater(const PackContent& content);
    void ListenToParticles(bool on);
    void OnSkinClaim();
    void OnItemGrouped(Particle particle);
    void OnGroupCompleted();

    RVModuleState state = RVModuleState::Idle;
    RewardedVideoType rvType = RewardedVideoType::Other;
    int animationCount = 0;
    Transient<std::vector<std::shared_ptr<Grant>>> grants;
};

/// A module that pays its prize, offers to multiply any coins with a video, and then closes by itself.
class MultiplierModule : public RVModule {
public:
    /// For the end of the show.
    void Complete() override;
    void RewardCollected();

protected:
    void OnRVCompleted() override;

private:
    void Collect(int multiplier);
};
