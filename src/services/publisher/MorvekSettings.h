/*
 * Holds the publisher's analytics keys, log level and cross-promotion switch as an asset found
 * under a fixed path.
 */
#pragma once

#include "engine/scene/Assets.h"
#include "services/publisher/MorvekLog.h"

/// The publisher's settings for this game.
struct MorvekSettings : Asset {
    static constexpr std::string_view Path = "MorvekSettings";
    static Ref<MorvekSettings> Load() { return Assets::Load<MorvekSettings>(Path); }

    MorvekLogLevel MorvekLogLevelInEditor = MorvekLogLevel::WARNING;
    std::string GameAnalyticsIosGameKey, GameAnalyticsIosSecretKey;
    // Used as a pair: with either one empty, startup removes both.
    std::string GameAnalyticsAndroidGameKey, GameAnalyticsAndroidSecretKey;
    bool EnableCrossPromo = false;
};
