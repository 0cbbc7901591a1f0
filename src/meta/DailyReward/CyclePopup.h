#pragma once

#include "economy/particles/ItemParticlesAnimator.h"
#include "meta/DailyReward/CycleData.h"
#include "services/analytics/MetaScopeView.h"
#include "services/publisher/Buttons.h"

namespace Ui {
class Text;
}
namespace MorvekPackages::Tech::Items {
class ItemClaimer;
}

namespace MorvekPackages::Tool::DailyReward {

class CycleController;

/// The left of a row, which names the day. Any of its parts may be absent.
class DayVisual : public Component {
public:
    Ref<Ui::Text> text, number;
    Ref<Ui::Image> background;
    Color activatedColor = Color::White;

    void UpdateVisual(int day, bool isCurrentDay) { UpdateVisual("Day", day, isCurrentDay); }
    void UpdateVisual(const std::string& day, bool isCurrentDay) { UpdateVisual("Day", day, isCurrentDay); }
    void UpdateVisual(const std::string& word, int day, bool isCurrentDay);
    void UpdateVisual(const std::string& word, const std::string& day, bool isCurrentDay);
};

/// The right of a row, which shows what the day pays.
class RewardContentVisual : public Component {
public:
    Ref<Object> background, backgroundCollect;
    Ref<Object> currencyContainer, skinContainer;
    Ref<Ui::Text> currencyAmount;
    Ref<Ui::Image> currencyImage, skinImage, tickImage;
    float alphaOpacityCollectedImage = 0;

    void UpdateContent(const DailyReward* entry);
    void UpdateCollectState(bool collectible, bool collected);
    void UpdateVisual(bool collectible, bool collected, const DailyReward* entry);
};

/// One row of the popup.
class DailyItem : public Ui::Widget {
public:
    Ref<DayVisual> dayVisual;
    Ref<RewardContentVisual> rewardContentVisual;

    void UpdateValues(int day, const DailyReward* entry, int activeDays);
    void SetAsCollected();
};

/// Lists the days of this cycle, and pays a claim in slices as its particles land. What they haven't paid when the
/// popup hides or the game closes is paid then, and so is a reward that was never claimed when the game closes.
class CyclePopup : public MetaScopeView<CyclePopup> {
public:
    static constexpr const char* Module = "DailyReward";
    static constexpr int MostParticles = 40;

    Ref<CycleController> cycleController;
    Ref<Object> content;
    Ref<DailyItem> dailyItemTemplate;
    Ref<Tech::Buttons::ButtonStandard> buttonClaim;
    Ref<Tech::Buttons::ButtonRV> buttonRV;
    Ref<Tech::Items::ItemClaimer> itemClaimer;  ///< may be absent
    Ref<Tech::Items::ItemAnimationData> itemAnimationScriptable;
    /// Without both, a claim pays at once.
    Ref<Object> collectAnimationOrigin, collectAnimationDestination;
    float collectAnimationCoefficient = 0.3f;  ///< particles for each coin
    float onHideDelay = 0.5f;
    Event<> OnCollectCompleted;

    std::string ModuleName() const override { return Module; }

    void Initialize();
    /// Today's reward is open only in the session that counted the day.
    void EnableDailyRewardCollect(DailyReward* entry, int day) const;
    void LaunchCollectAnimation(Ref<Item> item, int amount);
    void ShowItemClaimer(Ref<Item> item);

private:
    using Particle = Ref<Tech::Items::ItemParticlesAnimation>;

    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroySpecific() override { Pay(remainingAmountToCollect); }

    CycleData& Data() const;
    void Showed() { EventSubscription(); }
    void Hidden();
    void TransitionFinished();
    void EventSubscription();
    void EventUnSubscription();
    void OnItemClaimed();
    void ItemParticlesAnimatorItemGrouped(Particle particle);
    void ItemParticlesAnimatorOnGroupedCompleted(Particle particle);
    void Pay(int amount);
    Routine HideWithDelay(float seconds);

    std::vector<Ref<DailyItem>> dailyItems;
    Ref<Tech::Items::ItemParticlesAnimator> itemParticlesAnimator;
    Guid burst;
    Ref<Item> itemToCollect;
    int remainingAmountToCollect = 0;
    int oneTimeCollectedAmount = 0;
};

}  // namespace MorvekPackages::Tool::DailyReward
