/*
 * Fills result screens with a video offer, by switching a button hub to a named state and setting
 * the picture that goes with it, and polls for a video to show or hide a dock.
 */
#include "meta/RewardModules/ResultViews.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "services/publisher/Buttons.h"
#include "services/publisher/MorvekDremble.h"

void ResultOffer::Offer(std::string_view hubState, Ref<Sprite> picture) const {
    buttonHub->Hide();
    buttonHub->Show(hubState);
    if (!icon) return;
    icon->sprite = picture;
    // With no picture the icon is made transparent.
    icon->color = picture ? Color::White : Color::Clear;
}

void SuccessView::Show(std::string_view callerFilePath) {
    View::Show(callerFilePath);
    if (buttonHub) Offer("RewardedVideo", spriteReward);
}

void FailureView::Show(std::string_view callerFilePath) {
    View::Show(callerFilePath);
    if (!buttonHub) return;
    if (Random::Value() >= 0.5f) {
        Offer("Revive", spriteRevive);
    } else {
        Offer("Skip Level", spriteNextLevel);
    }
}

Routine RVRoutineRefresher::Refresh() {
    // The loop has no end of its own: OnDisable stops it.
    for (;;) {
        RVDock->SetActive(MorvekDremble::IsRewardedVideoAvailable());
        co_await WaitSeconds(2);
    }
}
