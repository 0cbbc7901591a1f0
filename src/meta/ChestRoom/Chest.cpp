/*
 * Carries out what the player sees of a chest being opened, and reports each stage through
 * ChestRoom's static events instead of calling the room. A tap raises OnUseKey with the chest, a
 * clip asks for the reward, and the cover's clip leads to OnTriggerItemAnimator. The room answers
 * by calling OpenChest and then ShowContent. ChestArea and KeyArea own the chests and keys that
 * they make, and tell the room whether any are left.
 */
#include "meta/ChestRoom/Chest.h"

#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/feedback/HapticHelper.h"
#include "meta/ChestRoom/ChestRoom.h"

namespace MorvekPackages::Tech::ChestRoom {

Routine ChestVisual::Giggle(float delay) {
    // The first giggle comes after both waits: with a delay of 0.3 and 2 seconds between loops, at
    // 2.3 seconds.
    co_await WaitRealSeconds(delay);
    while (isAlive) {
        co_await WaitRealSeconds(timeBetweenLoop);
        // The wait stands before this check, so a missing animator still leaves a pause in each
        // round.
        if (!animator) continue;
        animator->SetTrigger(giggle);
        HapticHelper::LightImpact();
    }
}

void ChestVisual::Open() {
    isAlive = false;
    HapticHelper::Success();
    animator->SetTrigger(open);
}

void ChestHidder::Set(const std::string& count, Ref<Sprite> sprite, Color color) {
    if (text) text->text = count;
    image->sprite = sprite;
    image->color = color;
}

void ChestHidder::Open() { animator->SetTrigger(open); }

Routine ChestHidder::WaitBeforeItemAnimator() {
    co_await WaitRealSeconds(delayItemAnimator);
    ChestRoom::OnTriggerItemAnimator.Raise();
}

void ChestAnimationTrigger::ReadyToHide() { ChestRoom::OnAskForReward.Raise(); }

// Chests

void Chest::SetUp(float delay) {
    button = Owner().Get<Ui::Button>();
    if (button) {
        button->onClick.Subscribe(this, &Chest::OnClick);
    } else {
        Log::Error("No Button component found on chest prefab {}", Owner().name);
    }
    chestVisual->IdleLoop(delay);
}

void Chest::OnClick() {
    // The chest doesn't open itself here. The room may refuse the tap, for want of a key or
    // because another chest is being opened.
    if (!isOpen) ChestRoom::OnUseKey.Raise(this);
}

void Chest::OpenChest() {
    if (button) {
        button->onClick.Unsubscribe(this, &Chest::OnClick);
        button->interactable = false;
    }
    chestVisual->Open();
    isOpen = true;
}

void Chest::ShowContent(Ref<Sprite> sprite, Color color, int amount) {
    // A single prize gets the cover without a count, and so does the -1 that the room passes for a
    // pack of several contents.
    chestHidder = Instantiate(amount > 1 ? chestHidderText : chestHidderBig, Owner())->Get<ChestHidder>();
    chestHidder->Set(std::to_string(amount), sprite, color);
    chestHidder->Open();
}

void Chest::Clean() {
    StopAllRoutines();
    chestVisual->Clean();
}

void ChestArea::FillGrid(int numberOfChests) {
    constexpr float Stagger = 0.1f;
    // Only makes up the shortfall. Nine chests in an empty grid get delays from 0 to about 0.8
    // seconds.
    for (float delay = 0; std::ssize(chests) < numberOfChests; delay += Stagger) {
        chests.emplace_back(Instantiate(chest, chestGrid))->SetUp(delay);
    }
}

bool ChestArea::IsChestAvailable() const {
    return std::ranges::any_of(chests, [](const Ref<Chest>& each) { return !each->isOpen; });
}

void ChestArea::Clean() {
    // The list is emptied before the chests go, so the next FillGrid builds a full set of closed
    // ones.
    for (const Ref<Chest>& each : std::exchange(chests, {})) {
        each->Clean();
        each->Owner().SetActive(false);
        Destroy(each->Owner());
    }
}

// Keys

void KeyVisual::CheckImage() {
    if (!image) image = Owner().Get<Ui::Image>();
}

void KeyVisual::SetAvailable(bool available) {
    CheckImage();
    image->sprite = available ? keyEnable : keyDisable;
    image->color = available ? Color::White : disableColor;
    isKeyEnable = available;
    fadeLight->SetEnabled(available);
}

bool KeyVisual::CanBeEnable() {
    if (isKeyEnable) return false;
    Enable();
    return true;
}

bool KeyVisual::CanBeDisable() {
    if (!isKeyEnable) return false;
    Disable();
    return true;
}

// Lights spent keys first and makes new ones only if there are too few. Keys still lit aren't
// counted off: with one of three lit and three asked for, two are lit, `wanted` falls to 1, and
// the three existing keys are enough.
void KeyArea::SetKeys(int numberOfKeys) {
    int wanted = numberOfKeys;
    for (const Ref<KeyVisual>& key : keys) {
        if (wanted < 1) return;
        if (key->CanBeEnable()) --wanted;
    }
    while (std::ssize(keys) < wanted) keys.emplace_back(Instantiate(keyTemplate, Owner()))->Enable();
}

bool KeyArea::UseAKey() {
    // The test itself spends the key. The search stops at the first success from the end, so one
    // call spends one key at most.
    return std::any_of(keys.rbegin(), keys.rend(), [](const Ref<KeyVisual>& key) { return key->CanBeDisable(); });
}

bool KeyArea::IsAKeyAvailable() const {
    return std::ranges::any_of(keys, [](const Ref<KeyVisual>& key) { return key->isKeyEnable; });
}

void BestRewardArea::SetUp(Ref<Sprite> sprite, Color color) {
    image->sprite = sprite;
    image->color = color;
}

}  // namespace MorvekPackages::Tech::ChestRoom
