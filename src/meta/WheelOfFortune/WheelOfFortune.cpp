/*
 * Lays out the prize wheel and spins its cursor to a prize that the module has already picked. The
 * idle state rebuilds the slices from the candidates; the playing state chooses a slice with the
 * picked id and starts the timer. Each tick turns the cursor and lights the slice under it, and
 * the timer's end completes the module.
 */
#include "meta/WheelOfFortune/WheelOfFortune.h"

#include "economy/items/ItemManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/feedback/HapticHelper.h"

using namespace MorvekPackages::Tech::Items;

namespace {

/// Of an icon that has no number beside it.
constexpr float LoneIconSize = 150;

// A vector of length 1: 0 degrees gives (1, 0, 0) and 90 gives (0, 1, 0).
Vec3 Towards(float degrees) { return {std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad), 0}; }

}  // namespace

// A slice

void WheelOfFortuneSlice::Init(const ::Candidate& prize, float pieAmount, float startingDegree,
                               Ref<WheelOfFortuneVisualData> visual, int index) {
    candidate = prize;
    Visual = visual;
    InitTransform(pieAmount, startingDegree, index);
    InitContent();
    SwitchOverlayState(false);
    ResetOverlay();
}

void WheelOfFortuneSlice::InitTransform(float pie, float start, int index) {
    image->fillAmount = imageOverlay->fillAmount = pie;
    // The palette repeats: with three colours, slice 3 takes the first again. It needs at least
    // one.
    image->color = Visual->sliceColor.at(static_cast<std::size_t>(index) % Visual->sliceColor.size());
    minAngle = start;
    // The pie is a share of the whole turn: 0.125 from 90 degrees ends at 135, with its median at
    // 112.5.
    maxAngle = start + pie * 360;

    Owner().SetLocalPosition(Towards(MedianAngle()) * Visual->sliceOffset);
    Owner().SetLocalEuler({0, 0, start});
    PlaceOnMedian(rewardIcon->Owner(), Visual->sliceIconsOffset + offsetIcon);
    PlaceOnMedian(label->Owner(), Visual->sliceTextsOffset);
}

// The slice is itself turned by its starting angle, so the part is placed relative to that. For a
// slice from 90 to 135 the angle is 22.5, and the part is turned by -67.5 so that its top points
// outwards.
void WheelOfFortuneSlice::PlaceOnMedian(Object& part, float distance) const {
    const float angle = MedianAngle() - minAngle;
    part.SetLocalPosition(Towards(angle) * distance);
    part.SetLocalEuler({0, 0, angle - 90});
}

void WheelOfFortuneSlice::InitContent() {
    const Ref<Pack> pack = ItemManager::Instance()->GetPack(candidate.id);
    rewardIcon->sprite = pack ? pack->image : nullptr;
    // Without a pack the sprite is null too, so the pack's colour is read only when there is a
    // pack.
    rewardIcon->color = rewardIcon->sprite ? pack->color : Color::Clear;

    if (!pack) {
        image->color = Color::White;
        label->text = "NA";
    } else if (pack->contents.size() != 1) {
        // No single amount describes a pack of several items, or of none, so its name stands in.
        label->text = pack->packName;
    } else if (const int amount = pack->contents.front().amount; amount != 1) {
        label->text = std::to_string(amount);
    } else {
        label->text.clear();
        rewardIcon->Frame().SetSizeDelta(Vec2(LoneIconSize));
    }
}

void WheelOfFortuneSlice::SwitchOverlayState(bool state) {
    imageOverlay->SetEnabled(state);
    // The old state is compared as the new one is stored, so the tap is felt once on entering a
    // slice and not at every tick.
    if (std::exchange(focused, state) != state && state) HapticHelper::LightImpact();
}

void WheelOfFortuneSlice::ResetOverlay() { imageOverlay->color.a = opacityOverlay; }

void WheelOfFortuneSlice::StartFadeInOut() {
    // Two fades at once would both write the overlay's opacity.
    fade.Stop();
    fade = StartRoutine(FadeInOut());
}

Routine WheelOfFortuneSlice::FadeInOut() {
    for (;;) {
        imageOverlay->color.a = std::abs(std::sin(2 * Time::Now())) * 0.4f;
        co_await NextFrame();
    }
}

// The wheel

void WheelOfFortuneVisual::OnStateChange(RVModuleState state) {
    if (state == RVModuleState::Playing) Play(module->PickedRewards().at(0));
    if (state == RVModuleState::Idle) Refresh();
}

void WheelOfFortuneVisual::Refresh() {
    RefreshSlices();
    RefreshVisual();
}

void WheelOfFortuneVisual::RefreshSlices() {
    // The candidates have to be set up before they are read.
    module->RewardPicker().SetupCandidates();
    const std::vector<Candidate>& candidates = module->RewardPicker().Candidates();
    while (slices.size() < candidates.size()) slices.push_back(Instantiate(sliceTemplate, sliceRoot));

    int start = 0;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // Slices are kept for reuse: after a refresh from eight candidates to six, the last two
        // are only switched off, and `Play` passes over them.
        slices[i]->Owner().SetActive(i < candidates.size());
        if (i >= candidates.size()) continue;
        const float pie = isSizeCommon ? 1.f / static_cast<float>(candidates.size()) : perSlicePercentage.at(i);
        slices[i]->Init(candidates[i], pie, static_cast<float>(start), visual, static_cast<int>(i));
        // Eight equal slices have a pie of 0.125 each and start at 0, 45, 90 and so on.
        start += isSizeCommon ? static_cast<int>(pie * 360) : perSliceSizeInDegree.at(i);
    }
}

void WheelOfFortuneVisual::RefreshVisual() {
    const float scale = visual->sizeInPixel / canvasGroupBackground->Frame().SizeDelta().x;
    canvasGroupBackground->Owner().SetLocalScale({scale, scale, 1});
    lampsAnimator->speed = 1;
}

void WheelOfFortuneVisual::Play(int rewardId) {
    std::vector<Ref<WheelOfFortuneSlice>> winners;
    std::ranges::copy_if(slices, std::back_inserter(winners), [rewardId](const Ref<WheelOfFortuneSlice>& slice) {
        return slice->Owner().IsActiveSelf() && slice->Candidate().id == rewardId;
    });
    // The picked prize has no slice on this wheel, so there is nothing to stop on.
    if (winners.empty()) return module->Abandon();

    const Ref<WheelOfFortuneSlice> winner = winners[Random::Range(0, static_cast<int>(winners.size()))];
    startingAngle = 360 - cursorRoot->Euler().z;
    // With the median at 90 and three turns this is 360 - 90 + 1080 = 1350. The cursor ends at
    // -1350 degrees, which is 90 within one turn.
    completeRotation = 360 - winner->MedianAngle() + static_cast<float>(sequence->rotation) * 360;

    timer.Ticked.Subscribe(this, &WheelOfFortuneVisual::OnTick);
    timer.Stopped.Subscribe(this, &WheelOfFortuneVisual::OnStopped);
    timer.Start(sequence->duration);
    lampsAnimator->SetTrigger(SpinTrigger);
    HapticHelper::HeavyImpact();
}

void WheelOfFortuneVisual::OnTick() {
    const float progress = timer.PastNormalized();
    // Unclamped, so a curve that rises above 1 carries the cursor past the prize and back.
    const float angle = -Math::LerpUnclamped(startingAngle, completeRotation, sequence->curve.Evaluate(progress));
    cursorRoot->SetEuler({0, 0, angle});
    lampsAnimator->speed = (1 - progress) * 2;

    // The angle is mostly negative, while the slices count from 0 upwards: -270 becomes 90.
    const float pointed = Math::Repeat(angle, 360);
    for (const Ref<WheelOfFortuneSlice>& slice : slices) {
        // Both bounds are exclusive, so a cursor exactly on a border lights neither neighbour on
        // its account.
        slice->SwitchOverlayState(slice->MinAngle() < pointed && pointed < slice->MaxAngle());
    }
}

void WheelOfFortuneVisual::OnStopped() {
    lampsAnimator->SetTrigger(IdleTrigger);
    lampsAnimator->speed = 1;
    for (const Ref<WheelOfFortuneSlice>& slice : slices) {
        if (slice->IsRunning()) slice->StartFadeInOut();
    }
    particlesReward->Stop();
    particlesReward->Play();
    HapticHelper::Success();
    module->Complete();
    timer.Unbind();
}

void WheelOfFortuneVisual::StopTimer() {
    if (timer.IsRunning()) timer.ForceStop();
    timer.Unbind();
}
