#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/net/Http.h"

struct MorvekSettings;

/// The publisher's count of games and high score, and its events about them.
class MorvekAnalytics {
public:
    /// The number of games so far, and whether this one set a high score.
    static inline Event<int, bool> OnGamePlayed;
    static inline Ref<MorvekSettings> Settings;

    static bool HasGameStarted() { return gameStarted; }

    static void InitializeAnalytics(Ref<MorvekSettings> settings, bool consent);
    static void OnGameStarted();
    static void OnGameFinished(bool levelComplete, float score);
    static void TrackCustomEvent(const std::string& eventName);

private:
    static inline bool gameStarted = false;
};

struct TrackersParams {
    std::string event_name;
    Http::Fields parameters;
};

/// Tells the publisher's tracking service that the game was opened. A failed request is not tried again.
class MorvekTrackers {
public:
    static inline bool _consent = false;

    static void TrackAppOpen();
    static void TrackInterstitialShown() { TrackEvent({"fs_shown"}); }
    static void TrackRewardedVideoShown() { TrackEvent({"rv_shown"}); }
    static void TrackEvent(TrackersParams event);

private:
    static inline std::string _sessionId;
};
