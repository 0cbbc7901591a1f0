#pragma once

#include "content/ui/Widgets.h"
#include "engine/scene/Object.h"

class Kit;
struct MenuCanvas;
namespace MorvekPackages::Tech::Items {
class CurrencyCounter;
class ItemAnimationData;
class ItemClaimer;
}  // namespace MorvekPackages::Tech::Items

/// How rewards burst and fly to their counter.
struct RewardParticles {
    Ref<MorvekPackages::Tech::Items::ItemAnimationData> burst;
    Ref<Object> particle;

    explicit RewardParticles(const Kit& kit);
};

/// The one particle animator, in front of the counters.
void AddRewardParticles(const Kit& kit, const MenuCanvas& menu);

/// A hidden claim popup, in front of the other popups. Each feature that presents items has its own.
Ref<MorvekPackages::Tech::Items::ItemClaimer> AddItemClaimer(const MenuCanvas& menu);

namespace Widgets {

/// Makes a counter show the player's coins, and its icon hop when they grow.
Ref<MorvekPackages::Tech::Items::CurrencyCounter> CountCoins(const CounterParts& counter);

}  // namespace Widgets
