#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

struct MorvekSettings;

/// Marks the object that stands for the analytics service. Only the publisher's root may make one.
class GameAnalytics : public Component {};

/// The root of the publisher's services: it starts them at boot, and then watches the network.
class MorvekDrembleBehaviour : public Component {
public:
    static inline Ref<MorvekDrembleBehaviour> _instance;
    static inline bool _startCalled = false;
    static inline Event<> OnInternetConnect;

    Ref<GameAnalytics> gameAnalyticsPrefab;

    /// The promotion module is never set up, so a request that reaches it fails.
    static void ShowCrossPromo(const std::function<void()>& onFailure);
    static void HideCrossPromo();

private:
    void OnWake() override;
    void OnStart() override;

    void SetUpGameAnalytics() const;
    Routine WatchReachability();

    Ref<MorvekSettings> _settings;
};
