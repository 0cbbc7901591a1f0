/*
 * Runs bursts of item icons that scatter from an origin and then fly to a destination.
 * NewGenericRewardAnimation makes one ItemAnimation that the whole burst shares and takes the
 * particles from a pool; Scatter then sends them out and Gather sends them on. The particles move
 * by their own routines and report to the animator, which counts down in the shared run and raises
 * the events for one item and for the last. A particle goes back to the pool after its flight,
 * once the listeners have been told. ButtonFeatures starts a burst and can log the events.
 */
#include "economy/particles/ItemParticlesAnimator.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MorvekPackages::Tech::Items {
namespace {

/// Swings about its end, ever faster and ever less.
float Spring(float t) {
    // The swing fades to nothing at both ends, so 0 gives 0 and 1 gives exactly 1. In between the
    // result may pass 1: at 0.5 it is already about 1.05.
    const float swing = std::sin(t * Math::Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

float Progress(int easing, float t) {
    using enum Ease;
    // In the order of `Curve::Type`, from `QuadIn`. The spring's place is held by a second `Linear`.
    // clang-format off
    constexpr std::array Eases{
        InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc, Linear, Linear, InBounce, OutBounce, InOutBounce,
        InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
    };
    // clang-format on
    static_assert(Eases.size() == Curve::ElasticInOut);

    // Clamped because above 1 the spring would raise a negative number to a fractional power,
    // which is not a number.
    if (easing == Curve::Spring) return Spring(Math::Clamp01(t));
    // QuadIn is 1 and becomes index 0; ElasticInOut is 32 and becomes 31, the last. Custom is 0
    // and wraps round to a huge index, so it falls back to linear, as do negative numbers and
    // those above 32.
    const auto index = static_cast<std::size_t>(easing) - Curve::QuadIn;
    return index < Eases.size() ? Evaluate(Eases[index], t) : t;
}

Vec3 Between(Vec3 start, Vec3 end, bool reversed, float share) {
    return reversed ? Math::Lerp(end, start, share) : Math::Lerp(start, end, share);
}

Vec3 Shaped(const Curve& shape, Vec3 start, Vec3 end, float t) {
    if (shape.curveTypeIndex == Curve::Custom) {
        return ItemParticlesAnimation::CalculateVectorInterpolationCustom(shape.curve, shape.reversed, start, end, t);
    }
    return ItemParticlesAnimation::CalculateVectorInterpolation(shape.curveTypeIndex, shape.reversed, start, end, t);
}

}  // namespace

// Reads the shared run, so itemAnimationData has to be assigned before the call.
void ItemParticlesAnimation::SetUp() {
    rectTransform = Owner().Get<Ui::Frame>();
    image->sprite = itemAnimationData->sprite;
    image->color = itemAnimationData->color;
    Owner().name = std::to_string(itemAnimationData->itemId);
    // Keeps the pool from handing this particle out again when the burst's loop asks for its next
    // one.
    isUsed = true;
}

// Expects toPosition to have been chosen already, as Scatter does just before.
void ItemParticlesAnimation::StartAppearing() {
    fromPosition = Owner().Position();
    Owner().SetLocalScale(itemAnimationData->animationData->startScaleAppearing);
    appearing = StartRoutine(Appear());
}

void ItemParticlesAnimation::StartGrouping(Vec3 to) {
    // A scatter that is a frame late would otherwise end by snapping to the destination.
    if (appearing.IsRunning()) {
        appearing.Stop();
        // Does what the stopped routine had left to do, so the particle is still counted and
        // reported as scattered. It needs the old toPosition, so it has to come before the new one
        // is set.
        FinishAppearing();
    }

    fromPosition = Owner().Position();
    toPosition = to;
    // Set even if the scatter left the scale alone, because Travel takes its starting scale from
    // here.
    Owner().SetLocalScale(itemAnimationData->animationData->endScaleAppearing);
    StartRoutine(Group());
}

Vec3 ItemParticlesAnimation::CalculateVectorInterpolation(int easing, bool reversed, Vec3 start, Vec3 end, float t) {
    return Between(start, end, reversed, Progress(easing, t));
}

Vec3 ItemParticlesAnimation::CalculateVectorInterpolationCustom(const AnimationCurve& curve, bool reversed, Vec3 start,
                                                                Vec3 end, float t) {
    return Between(start, end, reversed, curve.Evaluate(t));
}

Routine ItemParticlesAnimation::Appear() {
    const Ref<ItemAnimationData> data = itemAnimationData->animationData;
    co_await Travel(data->delayAppearing, data->speedAppearing, data->scaleAppearing, data->endScaleAppearing);
    FinishAppearing();
}

void ItemParticlesAnimation::FinishAppearing() {
    const ItemAnimationData& data = *itemAnimationData->animationData;
    Arrive(data.speedAppearing, data.scaleAppearing, data.endScaleAppearing);
    ItemParticlesAnimator::Instance()->OneItemAppearingCompleted(this);
}

Routine ItemParticlesAnimation::Group() {
    const Ref<ItemAnimationData> data = itemAnimationData->animationData;
    co_await Travel(data->delayGrouping, data->speedGrouping, data->scaleGrouping, data->endScaleGrouping);
    Arrive(data->speedGrouping, data->scaleGrouping, data->endScaleGrouping);
    ItemParticlesAnimator::Instance()->OneItemGroupingCompleted(this);
}

// The curves are passed by value because the routine outlives the statement that starts it, and a
// reference might not stay valid across its frames.
Routine ItemParticlesAnimation::Travel(float seconds, Curve speed, Curve scale, Vec3 endScale) {
    const Vec3 startScale = Owner().LocalScale();
    // Samples begin at 0 and stop short of 1: with 1 second and frames of 0.4 they are 0, 0.4 and
    // 0.8, and Arrive then sets the exact end. With 0 seconds the loop is skipped, so nothing is
    // divided by zero.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        if (speed.useCurve) Owner().SetPosition(Shaped(speed, fromPosition, toPosition, elapsed / seconds));
        if (scale.useCurve) Owner().SetLocalScale(Shaped(scale, startScale, endScale, elapsed / seconds));
        co_await NextFrame();
    }
}

// A property whose curve is off is left alone at the end just as it was on the way.
void ItemParticlesAnimation::Arrive(const Curve& speed, const Curve& scale, Vec3 endScale) {
    if (speed.useCurve) {
        Owner().SetPosition(toPosition);
        fromPosition = toPosition;
    }
    if (scale.useCurve) Owner().SetLocalScale(endScale);
}

Guid ItemParticlesAnimator::NewGenericRewardAnimation(Ref<Item> item, Ref<ItemAnimationData> itemAnimationScriptable,
                                                      int quantity, Vec3 origin, Vec3 destination, float delay) {
    // Nothing to show: the caller gets a default Guid, and no event will be raised.
    if (quantity <= 0) return {};

    // Shared by the particles and the routines, so that they count down the same two numbers, and
    // kept alive for as long as one of them holds it.
    const auto run = std::make_shared<ItemAnimation>(ItemAnimation{
        .guid = Guid::New(),
        .itemId = item->id,
        .sprite = item->icon,
        .color = item->color,
        .animationData = itemAnimationScriptable,
        .quantity = quantity,
        .destination = destination,
        .comptAppearing = quantity,
        .comptGrouping = quantity,
    });
    Particles burst;
    for (int i = 0; i < quantity; ++i) {
        const Ref<ItemParticlesAnimation> particle = burst.emplace_back(GetUnusedOrCreate());
        particle->Owner().SetPosition(origin);
        // Keeps the icon out of sight during the delay; StartAppearing gives it its first real
        // scale.
        particle->Owner().SetLocalScale(Vec3(0));
        particle->itemAnimationData = run;
        particle->SetUp();
        particle->Owner().SetActive(true);
    }
    StartRoutine(Scatter(run, std::move(burst), delay));
    return run->guid;
}

Guid ItemParticlesAnimator::NewGenericRewardAnimation(Ref<Item> item, Ref<ItemAnimationData> itemAnimationScriptable,
                                                      int quantity, Ref<Object> origin, Vec3 destination, float delay) {
    return NewGenericRewardAnimation(item, itemAnimationScriptable, quantity, GetAnimationSourceUIPosition(origin),
                                     destination, delay);
}

// The source and the particles may lie under different canvases, so the position goes from the
// source's canvas to the screen and from there into the particles' canvas. A source under no
// canvas keeps its own position, and without a canvas for the particles the screen position is
// used with a depth of 0.
Vec3 ItemParticlesAnimator::GetAnimationSourceUIPosition(Ref<Object> source) const {
    const Ref<Ui::Canvas> seenOn = source->GetInParent<Ui::Canvas>(Search::All);
    if (!seenOn) return source->Position();

    const Vec2 onScreen = seenOn->WorldToScreen(source->Position());
    const Ref<Ui::Canvas> layer = particleParent->GetInParent<Ui::Canvas>(Search::All);
    return layer ? layer->ScreenToWorld(onScreen) : Vec3(onScreen, 0);
}

Ref<Object> ItemParticlesAnimator::FindRootCanvasTransform(Ref<Object> t) {
    const Ref<Ui::Canvas> canvas = t->GetInParent<Ui::Canvas>(Search::All);
    return canvas ? Ref<Object>(canvas->Root()->Owner()) : t;
}

void ItemParticlesAnimator::Clear() {
    // Stops the bursts that are waiting or sending, while the loop below stops the particles in
    // motion. A burst cut short this way does not raise its completion events.
    StopAllRoutines();
    for (const Ref<ItemParticlesAnimation>& particle : std::exchange(particles, {})) {
        if (particle) particle->StopAllRoutines();
    }
    for (const Ref<Object>& child : Owner().Children()) Destroy(child);
}

void ItemParticlesAnimator::SetUnused(Ref<ItemParticlesAnimation> particle) {
    particle->Owner().SetLocalScale(Vec3(1));
    particle->Owner().SetActive(false);
    particle->isUsed = false;
}

Ref<ItemParticlesAnimation> ItemParticlesAnimator::GetUnusedOrCreate() {
    // Searches from the end, so the free particle that was created last is taken first.
    const auto unused = std::find_if(particles.rbegin(), particles.rend(),
                                     [](Ref<ItemParticlesAnimation> particle) { return !particle->isUsed; });
    if (unused != particles.rend()) return *unused;
    return particles.emplace_back(Instantiate(itemToAnimateTemplate, particleParent)->Get<ItemParticlesAnimation>());
}

Vec3 ItemParticlesAnimator::DispersionAroundCircle(Vec3 point, int count, const ItemAnimationData& data) {
    const float sectorStart = 360.f / static_cast<float>(count);  // taken as radians: it only has to vary
    // The start is the same for the whole burst, and the random part spreads the particles from
    // there. With 4 particles it is 90 radians, or about 117 degrees past full turns, so a
    // dispersion of 0.5 covers about 117 to 297 degrees.
    const float angle = sectorStart + random.Range(0.f, 360 * data.dispersion) * Math::DegToRad;
    return point + Vec3(std::cos(angle), std::sin(angle), 0) * ScatterRadius(data.disc);
}

float ItemParticlesAnimator::ScatterRadius(const Disc& disc) {
    const float canvasUnit = particleParent->WorldScale().x;
    // The parent's scale turns canvas units into world units: radii of 1 to 1.2 with a factor of
    // 100 and a scale of 0.01 give 1 to 1.2 world units.
    return random.Range(disc.radiusMin, disc.radiusMax) * disc.radiusFactor * canvasUnit;
}

Routine ItemParticlesAnimator::Scatter(std::shared_ptr<ItemAnimation> run, Particles burst, float delay) {
    co_await WaitSeconds(delay);

    const Ref<ItemAnimationData> data = run->animationData;
    for (const Ref<ItemParticlesAnimation>& particle : burst) {
        const Vec3 origin = particle->Owner().Position();
        // The first particle lands anywhere inside the ring, which fills the middle; the others
        // land on the ring itself.
        if (particle == burst.front()) {
            const Vec3 withinRing(random.InsideUnitCircle(), 0);
            particle->toPosition = origin + withinRing * ScatterRadius(data->disc);
        } else {
            particle->toPosition = DispersionAroundCircle(origin, run->quantity, *data);
        }
        particle->StartAppearing();
    }

    // As long as the particles' own trip, but timed apart from it, so one of them may still be
    // moving when Gather reaches it; StartGrouping settles that.
    co_await WaitSeconds(data->delayAppearing);
    StartRoutine(Gather(run, burst));
}

Routine ItemParticlesAnimator::Gather(std::shared_ptr<ItemAnimation> run, Particles burst) {
    const Ref<ItemAnimationData> data = run->animationData;
    co_await WaitSeconds(data->delayAfterAppear);

    for (const Ref<ItemParticlesAnimation>& particle : burst) {
        // The pause comes before the first flight too: with 0.5 after the scatter and 0.1 between,
        // three particles leave at about 0.6, 0.7 and 0.8 seconds. It does not wait for the one
        // before to arrive.
        if (!data->allTogether) co_await WaitSeconds(data->delayBetweenRewards);
        particle->StartGrouping(run->destination);
    }
}

void ItemParticlesAnimator::OneItemAppearingCompleted(Ref<ItemParticlesAnimation> particle) {
    // Counted before the events are raised, so a listener can't alter which particle is the last.
    // In a burst of 3 the count goes 2, 1, 0, and the third raises both events, its own first.
    const bool isLast = --particle->itemAnimationData->comptAppearing == 0;
    ItemAppearing.Raise(particle);
    if (isLast) OnAppearingCompleted.Raise(particle);
}

void ItemParticlesAnimator::OneItemGroupingCompleted(Ref<ItemParticlesAnimation> particle) {
    const bool isLast = --particle->itemAnimationData->comptGrouping == 0;
    // Listeners therefore get a particle that is already hidden and back at scale 1, but still has
    // its run and its name.
    SetUnused(particle);

    // A listener may start another burst, which must not take this particle while others have yet to read it.
    particle->isUsed = true;
    ItemGrouped.Raise(particle);
    if (isLast) OnGroupedCompleted.Raise(particle);
    particle->isUsed = false;
}

void ButtonFeatures::OnEnable() {
    const auto report = [this](ItemParticlesAnimator::ItemAnimationCallback& event, const char* what) {
        // The inner lambda copies what it needs, because it is called long after this method has
        // returned. The flag is read at each event, so switching it takes effect at once.
        event.Subscribe(this, [this, what](Ref<ItemParticlesAnimation> particle) {
            if (showEventsCallback) Log::Info("{} {}", what, particle->Owner().name);
        });
    };
    ItemParticlesAnimator& animator = *ItemParticlesAnimator::Instance();
    report(animator.ItemAppearing, "Appear");
    report(animator.OnAppearingCompleted, "Completed");
    report(animator.ItemGrouped, "Group");
    report(animator.OnGroupedCompleted, "TotalCompleted");
}

void ButtonFeatures::OnDisable() {
    const Ref<ItemParticlesAnimator> animator = ItemParticlesAnimator::Instance();
    // The animator may be gone before this component is disabled, and then there is nothing to
    // unsubscribe from.
    if (!animator) return;
    for (auto* event : {&animator->ItemAppearing, &animator->OnAppearingCompleted, &animator->ItemGrouped,
                        &animator->OnGroupedCompleted}) {
        // Without this, enabling the component again would log each event twice.
        event->UnsubscribeAll(this);
    }
}

void ButtonFeatures::Burst(Ref<Item> item, int quantity) {
    ItemParticlesAnimator::Instance()->NewGenericRewardAnimation(item, animation, quantity, origin,
                                                                 destination->Position());
}

}  // namespace MorvekPackages::Tech::Items
