/*
 * Builds what the player sees on getting something: the burst of icons that flies to a counter,
 * the claim popup and the coin counter's hop. The look of the burst comes from `economy.json`,
 * while the popup's timings are set here as curves over a share of each animation's length. The
 * functions build and wire the objects; the components they add do the playing.
 */
#include "content/shop/ItemScreens.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/NewAsset.h"
#include "content/screens/MenuCanvas.h"
#include "content/screens/MenuParts.h"
#include "content/ui/Motion.h"
#include "economy/items/CurrencyCounter.h"
#include "economy/items/ItemClaimer.h"
#include "economy/particles/ItemParticlesAnimator.h"
#include "engine/scene/Animator.h"
#include "engine/storage/Table.h"
#include "framework/toolkit/EasedAnimation.h"
#include "services/publisher/Buttons.h"

using namespace MorvekPackages::Tech;
using namespace MorvekPackages::Tech::Items;
using namespace Widgets;

namespace {

// Just behind the counters, so that the coins stay in sight over the popup, while the particles
// below go in front of both.
constexpr int ClaimOrder = MenuOrder::Counters - 10;
constexpr int ParticlesOrder = MenuOrder::Counters + 50;
constexpr float PrizeSize = 520;

/// Scales its picture, whatever size that is given, to fill a square.
class FitInSquare : public Ui::Widget {
public:
    float side = 100;

private:
    void OnLate() override {
        const Vec2 size = Frame().Size();
        // The longer side decides: a picture of 260 by 130 in a square of 520 is scaled by 2. The
        // floor of 1 avoids a division by zero while the frame has no size.
        Owner().SetLocalScale(Vec3(side / std::max({size.x, size.y, 1.f})));
    }
};

Ref<AnimationData> NewEntrance(float seconds) {
    const Ref<AnimationData> data = Assets::Make<AnimationData>();
    data->duration = seconds;
    return data;
}

/// Stays unseen for a share of its time, then grows past its size and settles.
Ref<AnimationData> SpringIn(float seconds, float wait) {
    const Ref<AnimationData> data = NewEntrance(seconds);
    data->scale.toggle = data->scale.xyzData.toggle = true;
    // Keys are shares of the whole time, and `wait` must stay under 0.9 to keep them in order.
    // With 0.7 seconds and a wait of 0.3, the part shows from 0.21 s, peaks at 0.66 of the time,
    // about 0.46 s, and rests from 0.63 s.
    data->scale.xyzData.curve = AnimationCurve::Smooth({{wait, 0}, {Math::Lerp(wait, 0.9f, 0.6f), 1.15f}, {0.9f, 1}});
    return data;
}

Ref<AnimationData> FadeIn(float seconds) {
    const Ref<AnimationData> data = NewEntrance(seconds);
    data->alpha.toggle = true;
    // Fully opaque at 0.7 of the time, so a fade of 0.3 seconds is done after 0.21.
    data->alpha.curve = AnimationCurve::Linear({{0, 0}, {0.7f, 1}});
    return data;
}

Ref<EasedAnimation> Enter(Parent part, Ref<AnimationData> data) {
    const Ref<EasedAnimation> animation = part.object->Add<EasedAnimation>();
    // Doesn't start by itself: the claimer gets the list of entrances to launch.
    animation->launchAtStart = false;
    animation->animationData = data;
    animation->canvasGroup = part.object->Get<Ui::Group>();
    return animation;
}

}  // namespace

RewardParticles::RewardParticles(const Kit&)
    : burst(NewAsset("RewardBurst")), particle(Object::CreateTemplate("Particle")) {
    const Table look = DataFiles::Load("economy.json")["rewardBurst"];

    // Two phases follow: the icons first scatter over this disc, then, after a pause, gather at
    // their goal.
    burst->disc = {.radiusMin = look.Float("radiusMin"), .radiusMax = look.Float("radiusMax"), .radiusFactor = 1};
    burst->delayAppearing = look.Float("scatterSeconds");
    burst->speedAppearing.curveTypeIndex = Curve::CubicOut;
    burst->scaleAppearing.curveTypeIndex = Curve::QuartOut;
    burst->endScaleAppearing = Vec3(1);

    burst->delayAfterAppear = look.Float("hangSeconds");
    burst->delayBetweenRewards = look.Float("secondsBetweenFlights");
    burst->delayGrouping = look.Float("flightSeconds");
    burst->speedGrouping.curveTypeIndex = Curve::CubicIn;
    burst->scaleGrouping.curveTypeIndex = Curve::QuadIn;
    burst->endScaleGrouping = Vec3(look.Float("landingScale"));

    // The template is a plain square, and `preserveAspect` keeps icons of other shapes from being
    // stretched into it.
    particle->Add<Ui::Frame>()->SetSizeDelta(Vec2(look.Float("iconSize")));
    const Ref<Ui::Image> image = particle->Add<Ui::Image>();
    image->preserveAspect = true;
    particle->Add<ItemParticlesAnimation>()->image = image;
}

void AddRewardParticles(const Kit& kit, const MenuCanvas& menu) {
    const auto layer = SortedLayer(menu.counters, "ItemParticlesAnimator", ParticlesOrder);
    const Ref<ItemParticlesAnimator> animator = layer.Add<ItemParticlesAnimator>();
    animator->itemToAnimateTemplate = kit.Get<RewardParticles>().particle;
    // Particles are put under this layer, which is what sorts them in front of the counters.
    animator->particleParent = layer.Root();
}

Ref<ItemClaimer> AddItemClaimer(const MenuCanvas& menu) {
    const auto layer = SortedLayer(menu.popups, "ItemClaimer", ClaimOrder);
    // Just the visuals start hidden. The claimer sits on the layer above them, so it stays active
    // while there is nothing to claim.
    const auto visuals = Page(layer, "Visuals").Inactive();
    Backdrop(visuals, Color::Hex(0x6f3bcc), Color::Hex(0x1f2456));

    const auto prize = Box(visuals, "Prize").At(0, 90);
    Sunburst(prize, 1250);
    const auto picture = Shape(prize, Vec2(PrizeSize), Color::White, 0).Named("Item");
    picture.Add<FitInSquare>()->side = PrizeSize;

    const auto title = Label(visuals, "NEW ITEM!", Theme::Hero.Colored(Theme::Gold)).At(0, 620);
    // The box takes the entrance and the button inside takes the pulse, so the two don't both set
    // the scale of one object.
    const auto action = Box(visuals, "Action").At(0, -500);
    const auto claim = Button(action, "CLAIM").Named("Claim item");
    claim.Add<Pulse>();

    const Ref<ItemClaimer> claimer = layer.Add<ItemClaimer>();
    claimer->visuals = visuals.Root();
    claimer->image = picture;
    claimer->claimButton = claim.Add<Buttons::ButtonStandard>();
    claimer->claimButton->button = claim;
    // The waits stagger the parts: the prize grows at once, the title after 0.7 × 0.3 = 0.21
    // seconds, and the button after 0.95 × 0.5, about 0.48.
    claimer->animations = {Enter(visuals, FadeIn(0.3f)), Enter(prize, SpringIn(0.55f, 0)),
                           Enter(title, SpringIn(0.7f, 0.3f)), Enter(action, SpringIn(0.95f, 0.5f))};
    return claimer;
}

Ref<CurrencyCounter> Widgets::CountCoins(const CounterParts& counter) {
    const Ref<Animator> animator = counter->Owner().Add<Animator>();
    // Keeps the hop running while game time is slowed or stopped.
    animator->unscaledTime = true;
    animator->AddState("Rest");
    // The state bears the counter's own constant as its name, so the two can't drift apart. The
    // icon jumps to 1.1, swells to 1.3 and is back at its size after 0.22 seconds, which is where
    // `Rest` leaves it.
    animator->AddState(CurrencyCounter::AddedState)
        .UniformScale(counter.icon->Owner(), {{0, 1.1f}, {0.05f, 1.3f}, {0.22f, 1}});
    animator->AddTransition({.from = CurrencyCounter::AddedState, .to = "Rest"});

    const Ref<CurrencyCounter> coins = counter->Owner().Add<CurrencyCounter>();
    coins->icon = counter.icon;
    coins->amount = counter.label;
    coins->animation1 = animator;
    return coins;
}
