/*
 * Builds the free chest page: a large animated chest, the winnings, a button to open it and a
 * video offer afterwards. The Animator given to the module runs four states, from the chest's fall
 * onto the stage to its shrinking away. Clips call an AnimationEventTrigger at set times, and its
 * events lead through ChestCallback back to the module's side.
 */
#include "content/Kit.h"
#include "content/meta/ModuleParts.h"
#include "content/ui/Motion.h"
#include "engine/scene/Animator.h"
#include "framework/feedback/SoundManager.h"
#include "meta/FreeChest/FreeChest.h"

using namespace MorvekPackages::Tech::FreeChest;
using namespace Widgets;

namespace {

constexpr float ChestY = -40, ActionY = -570;

// The trigger is what the clips call, and the callback is what the module holds. Both go on the
// object that carries the animator, and the trigger is returned for the clips to target.
Ref<AnimationEventTrigger> AddRelays(Object& host, FreeChest& module) {
    const Ref<ChestCallback> callback = module.animationCallback = host.Add<ChestCallback>();
    const Ref<AnimationEventTrigger> trigger = host.Add<AnimationEventTrigger>();
    trigger->animationCompleteEvent.Bind(callback, &ChestCallback::AnimationComplete);
    trigger->entryHapticEvent.Bind(callback, &ChestCallback::EntryHaptic);
    trigger->idleHapticEvent.Bind(callback, &ChestCallback::IdleHaptic);
    trigger->openHapticEvent.Bind(callback, &ChestCallback::OpenHaptic);
    return trigger;
}

void AddChest(Parent stage, FreeChest& module) {
    const auto chest = ChestPicture(Box(stage, "Chest").At(0, ChestY), "royal", 700);
    const Ref<Object> root = chest.Root();
    const Ref<AnimationEventTrigger> trigger = AddRelays(*root, module);
    Animator& animator = *(module.animator = root->Add<Animator>());

    // Falls from 500 above while growing, lands at 0.3 s with the haptic, is squashed at 0.38 s
    // and settles by 0.6 s. The squash scales the body because the root's scale is already keyed
    // by the growth.
    chest.Rest(animator.AddState("Entry"))
        .UniformScale(root, {{0, 0.3f}, {0.3f, 1}})
        .Position(root, {{0, {0, 500, 0}}, {0.3f, Vec3(0), Ease::InQuad}})
        .Scale(chest.body, {{0.3f, Vec3(1)}, {0.38f, {1.15f, 0.8f, 1}}, {0.6f, Vec3(1), Ease::OutBack}})
        .Call(0.3f, trigger, &AnimationEventTrigger::EntryHapticTriggered)
        .Lasting(1);
    chest.Shake(animator.AddState("Idle"))
        .Call(0.08f, trigger, &AnimationEventTrigger::IdleHapticTriggered)
        .Lasting(1.8f)
        .Loop();
    // Lid, haptic and sound share 0.45 s, so retime all three together.
    chest.Burst(animator.AddState("Open"), 0.45f)
        .Call(0.45f, trigger, &AnimationEventTrigger::OpenHapticTriggered)
        .Call(0.45f, [] { SoundManager::PlayFX("SOUND UPGRADE"); })
        .Call(0.9f, trigger, &AnimationEventTrigger::AnimationTriggered);
    animator.AddState("Leave").UniformScale(root, {{0.5f, 1}, {1.5f, 0, Ease::InBack}});

    // "Open" and "Leave" name no source state and wait for their triggers. "Entry" passes to the
    // looping "Idle" without one.
    animator.AddTransition({.to = "Open", .trigger = FreeChest::OpenTrigger});
    animator.AddTransition({.to = "Leave", .trigger = FreeChest::DeleteTrigger});
    animator.AddTransition({.from = "Entry", .to = "Idle"});
}

}  // namespace

Ref<RVModule> AddFreeChest(const ModuleSite& site) {
    const auto page = ModulePage(site, FreeChest::Name, Color::Hex(0x2fb4f5), Color::Hex(0x27318f));
    const auto module = page.Add<FreeChest>();
    FitModule(site, *module, site.kit.Get<Prizes>().freeChest);

    const auto stage = Stage(page);
    Sunburst(stage, 1500, Color::White.WithAlpha(0.22f)).At(0, ChestY);
    AddChest(stage, *module);
    Label(stage, "FREE CHEST", Theme::Hero.Sized(136)).At(0, 660);
    Winnings(stage, module).At(0, 450);

    // `:g` drops needless zeros: 4.0 reads "4 hours" and 2.5 reads "2.5 hours".
    const std::string hours = fmt::format("A new one every {:g} hours", site.kit.Get<Prizes>().freeChest.cooldownHours);
    ShowWhileIdle(Label(stage, hours, Theme::Hud.Sized(54)).At(0, 525), module);

    const auto open = Button(stage, "OPEN").At(0, ActionY).Named("Unlock the chest");
    open.Add<Pulse>();
    open->onClick.Bind(module, &FreeChest::Play);
    ShowWhileIdle(open, module);

    const std::string offer = fmt::format("GET x{}", module->rewardMultiplier);
    AddVideoOffer(stage, module, offer, ActionY)->onClick.Bind(module, &FreeChest::TurnDownRV);
    // The coin origin is shared by all the modules, so each state change moves it back here, at
    // -40 + 80 = 40.
    module->StateChanged.Bind(Box(stage, "Hoard").At(0, ChestY + 80).Add<CoinSource>(), &CoinSource::Use);
    return module;
}
