/*
 * Chains two calls behind one claim: the first reports whether the reward was earned, the second
 * whether it was paid. The panel is locked until the answer arrives.
 */
#include "interface/rewards/ClaimVideo.h"

#include "engine/ui/Canvas.h"
#include "interface/menu/UIPanelContainer.h"
#include "services/ads/AdmobManager.h"
#include "services/studio/QvDremble.h"

bool ClaimVideo::Watch(UIPanelContainer& panel, const std::string& place, const std::string& placement,
                       std::function<void(bool)> answer) {
    const Ref<UIPanelContainer> owner(panel);
    const auto answered = [this, owner, answer](bool paid) {
        // A video that failed to show may still report its closing: the panel hears once.
        if (!owner || !std::exchange(out, false)) return;
        owner->canvasGroup->interactable = true;
        answer(paid);
    };
    const auto closed = [answered, placement](bool earned) {
        // Unearned, it answers without asking for payment.
        if (!earned) return answered(false);
        QvDremble::ShowRewardedVideo(answered, placement);
    };
    if (!QuenlithTools::WatchRewardedVideo(owner, place, closed)) return false;
    out = true;
    panel.canvasGroup->interactable = false;
    return true;
}
