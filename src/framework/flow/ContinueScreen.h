#pragma once

#include <functional>

#include "framework/Vocabulary.h"

namespace Quorvane::Internal {

/// Offers a player who has just lost to go on, for a video.
// TODO: the offer. Until it exists, it is declined.
class ContinueScreen : public Component {
public:
    void ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
        if (onRewardedVideoSuccess) onRewardedVideoSuccess(false);
    }
};

}  // namespace Quorvane::Internal
