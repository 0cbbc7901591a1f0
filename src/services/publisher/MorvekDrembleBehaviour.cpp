/*
 * Starts the publisher's services from one root object that is kept across scenes. Waking loads
 * the settings, starts the log, claims the single instance and then sets up GameAnalytics before
 * the publisher's own analytics. Starting launches a routine that looks at the network about once
 * a second and raises OnInternetConnect. The static cross-promotion calls work through the claimed
 * instance.
 */
#include "services/publisher/MorvekDrembleBehaviour.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "services/publisher/MorvekAnalytics.h"
#include "services/publisher/MorvekDremble.h"
#include "services/publisher/MorvekSettings.h"

namespace {

constexpr std::string_view Tag = "MorvekDrembleBehaviour";

}  // namespace

void MorvekDrembleBehaviour::OnWake() {
    if (Owner().Parent()) throw std::logic_error("MorvekDremble has to be at the root level of its scene");

    _settings = MorvekSettings::Load();
    // The settings may still be null here, since the check that throws comes further down; the log
    // then starts at the ERROR level.
    MorvekLog::Initialize(_settings ? _settings->MorvekLogLevelInEditor : MorvekLogLevel::ERROR);

    // A second root leaves here, so the first instance stays in place and analytics isn't started
    // twice.
    if (_instance) {
        MorvekLog::LogW(
            Tag,
            "MorvekDremble is already initialized! Please avoid creating multiple instance of MorvekDremble. "
            "This object will be destroyed: " +
                Owner().name);
        return Destroy(Owner());
    }
    _instance = this;
    Owner().KeepAcrossScenes();
    if (!_settings) throw std::logic_error("The MorvekSettings file is missing");

    MorvekLog::Log(Tag, fmt::format("Initializing MorvekDremble v{} on {}", MorvekDremble::VERSION, Owner().name));
    SetUpGameAnalytics();
    MorvekLog::Log(Tag, "Initializing Analytics");
    MorvekAnalytics::InitializeAnalytics(_settings, true);
}

void MorvekDrembleBehaviour::SetUpGameAnalytics() const {
    MorvekLog::Log(Tag, "Initializing GameAnalytics");
    // This search has to come before Instantiate, or it would find the object made from our own
    // prefab.
    if (Object::FindFirst<GameAnalytics>()) {
        throw std::logic_error(
            "Looks like GameAnalytics has been added manually to the scene. please remove your GameAnalytics object "
            "and "
            "let MorvekDremble handle it.");
    }
    Instantiate(gameAnalyticsPrefab, Owner());

    const MorvekSettings& keys = *_settings;
    Analytics::SetKeys(Analytics::Store::Ios, keys.GameAnalyticsIosGameKey, keys.GameAnalyticsIosSecretKey);
    // The Android keys count only as a pair: if either is empty, both are removed. This is settled
    // before Initialize runs.
    if (keys.GameAnalyticsAndroidGameKey.empty() || keys.GameAnalyticsAndroidSecretKey.empty()) {
        Analytics::RemoveKeys(Analytics::Store::Android);
    } else {
        Analytics::SetKeys(Analytics::Store::Android, keys.GameAnalyticsAndroidGameKey,
                           keys.GameAnalyticsAndroidSecretKey);
    }
    Analytics::SetInfoLogging(false);
    Analytics::Initialize();
}

void MorvekDrembleBehaviour::OnStart() {
    StartRoutine(WatchReachability());
    _startCalled = true;
}

Routine MorvekDrembleBehaviour::WatchReachability() {
    // The first reading is only remembered, so a device that is online from the start raises no
    // event for it.
    for (Device::Reachability known = Device::NetworkReachability();;) {
        co_await WaitRealSeconds(1);
        const Device::Reachability now = Device::NetworkReachability();
        // The exchange stores the new state and compares the old one with it. Going from None to a
        // connection raises the event, as does a change between two kinds of connection; losing
        // the network only updates known.
        if (std::exchange(known, now) != now && now != Device::Reachability::None) OnInternetConnect.Raise();
    }
}

void MorvekDrembleBehaviour::ShowCrossPromo(const std::function<void()>& onFailure) {
    // The settings are tested too, because OnWake claims the instance before it throws over a
    // missing settings file.
    if (!_instance || !_instance->_settings || !_instance->_settings->EnableCrossPromo) return;
    Log::Info("[MorvekPromo] Show promo from custom Behavior");
    if (onFailure) onFailure();
}

void MorvekDrembleBehaviour::HideCrossPromo() {
    if (_instance) Log::Info("[MorvekPromo] Hide promo from custom Behavior");
}
