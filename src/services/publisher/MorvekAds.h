#pragma once

#include <map>
#include <memory>
#include <string>

/// A way to reach an ad-mediation service.
class IMediationAdapter {
public:
    virtual ~IMediationAdapter() = default;
    virtual bool IsInterstitialAvailable() const = 0;
};

/// The publisher's ad layer. It is never set up, so it keeps its settings and never loads an ad.
class MorvekAds {
public:
    struct DisplayConditions {
        int delayBeforeFirst = 0, delayBetween = 0, gamesBetween = 0;
    };
    struct LaunchConditions {
        bool showAtLaunch = false;
        int firstLaunch = 0;
    };

    static DisplayConditions displayConditions;
    static LaunchConditions launchConditions;
    static inline std::map<int, std::string> adUnits;

    static bool IsInterstitialAvailable() { return Adapter().IsInterstitialAvailable(); }

private:
    /// Drawn at the first use ever, and remembered in the preferences.
    static IMediationAdapter& Adapter();
};
