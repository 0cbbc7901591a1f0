#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/Device.h"

/// Follows whether the network really leads to the internet.
class InternetReachabilityVerifier : public Component {
public:
    /// With whether it now does.
    Event<bool> statusChanged;

    bool IsVerified() const { return verified; }

private:
    void OnFrame() override {
        const bool now = Device::IsInternetVerified();
        if (std::exchange(verified, now) != now) statusChanged.Raise(now);
    }

    bool verified = false;
};
