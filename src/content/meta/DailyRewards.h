#pragma once

#include "engine/core/Ref.h"

class Kit;
struct MenuCanvas;
namespace Ui {
class Frame;
}
namespace MorvekPackages::Tool::DailyReward {
class CycleData;
class DailyItem;
}  // namespace MorvekPackages::Tool::DailyReward

/// The week of rewards, from assets/data/daily_reward.json, and the row that shows one of its days.
struct DailyRewards {
    Ref<MorvekPackages::Tool::DailyReward::CycleData> cycle;
    Ref<MorvekPackages::Tool::DailyReward::DailyItem> row;

    explicit DailyRewards(const Kit& kit);
};

/// The controller and its popup. They come after the item managers and the shop.
void AddDailyReward(const Kit& kit, const MenuCanvas& menu, Ref<Ui::Frame> coinTarget);
