#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

struct HttpResponse;

/// Finds out from the publisher whether the privacy-consent rules apply to this player.
class MorvekGDPR {
public:
    static inline std::string _idfa;

    static void RequestGdprApplicability(std::function<void(bool)> callback);
    /// Asks the server, unless a game is in progress.
    static void RequestNeedConsent();

private:
    static void OnNeedConsent(const HttpResponse& response);

    static inline bool _isGdprApplicable = false;
    static inline bool _isGdprApplicabilityReady = false;
    static inline std::function<void(bool)> _gdprApplicableCallback;
};

/// Has the question asked when it starts, and again whenever the network comes back.
class MorvekGDPRBehaviour : public Component {
private:
    void OnStart() override;
};
