#pragma once

#include "economy/items/Item.h"
#include "economy/particles/ItemAnimationData.h"
#include "engine/core/Random.h"
#include "engine/storage/Guid.h"
#include "framework/components/SingletonMB.h"

namespace Ui {
class Frame;
class Image;
}  // namespace Ui

namespace MorvekPackages::Tech::Items {

class ItemParticlesAnimator;

/// One burst, shared by its particles.
struct ItemAnimation {
    Guid guid;
    int itemId = 0;
    Ref<Sprite> sprite;
    Color color = Color::White;
    Ref<ItemAnimationData> animationData;
    int quantity = 0;
    Vec3 destination{0};
    // The particles that have yet to finish each phase.
    int comptAppearing = 0, comptGrouping = 0;
};

/// One pooled icon of a burst.
class ItemParticlesAnimation : public Component {
public:
    bool isUsed = false;
    std::shared_ptr<ItemAnimation> itemAnimationData;  ///< stays until the particle is used again
    Ref<Ui::Image> image;
    Ref<Ui::Frame> rectTransform;
    Vec3 fromPosition{0}, toPosition{0};

    void SetUp();
    void StartAppearing();
    void StartGrouping(Vec3 to);
    void SetAppearingToPosition(Vec3 to) { toPosition = to; }
    Vec3 GetToPosition() const { return toPosition; }

    /// `easing` is a `Curve::Type`.
    static Vec3 CalculateVectorInterpolation(int easing, bool reversed, Vec3 start, Vec3 end, float t);
    static Vec3 CalculateVectorInterpolationCustom(const AnimationCurve& curve, bool reversed, Vec3 start, Vec3 end,
                                                   float t);

private:
    Routine Appear();
    Routine Group();
    Routine Travel(float seconds, Curve speed, Curve scale, Vec3 endScale);
    void Arrive(const Curve& speed, const Curve& scale, Vec3 endScale);
    void FinishAppearing();

    RoutineHandle appearing;
};

/// Bursts a reward into icons that fly to its counter. Whoever pays does so in slices, as they land.
class ItemParticlesAnimator : public SingletonMB<ItemParticlesAnimator> {
public:
    using ItemAnimationCallback = Event<Ref<ItemParticlesAnimation>>;

    Ref<Object> itemToAnimateTemplate;
    Ref<Object> particleParent;
    /// For each particle, and then once for its burst. All bursts share them: tell yours by its `guid`.
    ItemAnimationCallback ItemAppearing, OnAppearingCompleted, ItemGrouped, OnGroupedCompleted;

    /// Positions are in the world of the particles' canvas. No quantity starts nothing, and gives the all-zero id.
    Guid NewGenericRewardAnimation(Ref<Item> item, Ref<ItemAnimationData> itemAnimationScriptable, int quantity,
                                   Vec3 origin, Vec3 destination, float delay = 0);
    /// From where `origin` is seen, on whichever canvas.
    Guid NewGenericRewardAnimation(Ref<Item> item, Ref<ItemAnimationData> itemAnimationScriptable, int quantity,
                                   Ref<Object> origin, Vec3 destination, float delay = 0);

    Vec3 GetAnimationSourceUIPosition(Ref<Object> source) const;
    static Ref<Object> FindRootCanvasTransform(Ref<Object> t);

    /// Drops every particle, in flight or not, with no event.
    void Clear();
    static void SetUnused(Ref<ItemParticlesAnimation> particle);
    Ref<ItemParticlesAnimation> GetUnusedOrCreate();
    Vec3 DispersionAroundCircle(Vec3 point, int count, const ItemAnimationData& data);

    void OneItemAppearingCompleted(Ref<ItemParticlesAnimation> particle);
    void OneItemGroupingCompleted(Ref<ItemParticlesAnimation> particle);

private:
    using Particles = std::vector<Ref<ItemParticlesAnimation>>;

    void OnDisable() override { Clear(); }
    Routine Scatter(std::shared_ptr<ItemAnimation> run, Particles burst, float delay);
    Routine Gather(std::shared_ptr<ItemAnimation> run, Particles burst);
    float ScatterRadius(const Disc& disc);

    Particles particles;
    RandomSource random;
};

/// A sample of how bursts are started and listened to.
class ButtonFeatures : public Component {
public:
    Ref<Object> origin, destination;
    Ref<ItemAnimationData> animation;
    Ref<Item> coin, gem;
    int coinQuantity = 0, gemQuantity = 0;
    bool showEventsCallback = true;

    void AddCoins() { Burst(coin, coinQuantity); }
    void AddGems() { Burst(gem, gemQuantity); }
    void Clear() { ItemParticlesAnimator::Instance()->Clear(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Burst(Ref<Item> item, int quantity);
};

}  // namespace MorvekPackages::Tech::Items
