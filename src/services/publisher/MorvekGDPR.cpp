/*
 * Asks a server whether the consent rules apply to the player, and saves the answer for runs in
 * which the server can't be reached. The behaviour first obtains the advertising id, then has the
 * request sent, and repeats it on each reconnect. Success and failure both end in OnNeedConsent,
 * which settles the flag and releases the waiting callback. From then on, callers are answered
 * inside their own call.
 */
#include "services/publisher/MorvekGDPR.h"

#include <fmt/core.h>

#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Table.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/publisher/MorvekAnalytics.h"
#include "services/publisher/MorvekDremble.h"
#include "services/publisher/MorvekDrembleBehaviour.h"
#include "services/publisher/MorvekLog.h"

namespace {

constexpr std::string_view Tag = "MorvekGDPR";
constexpr std::string_view ApplicableKey = "Morvek.GDPRApplicable";

struct NeedConsent {
    bool need_consent = false;
    std::string texts;
};

// A failed request and an unreadable body both give nullopt, so the caller handles them alike.
// Missing or non-text "texts" is no failure and gives an empty text.
std::optional<NeedConsent> Read(const HttpResponse& response) {
    if (!response.Ok()) return std::nullopt;
    try {
        const Table answer = Table::Parse(response.body, "need_consent");
        const bool hasTexts = answer.Has("texts") && answer["texts"].IsText();
        return NeedConsent{answer.Bool("need_consent"), hasTexts ? answer.Text("texts") : ""};
    } catch (const TableError&) {
        return std::nullopt;
    }
}

}  // namespace

void MorvekGDPR::RequestGdprApplicability(std::function<void(bool)> callback) {
    if (!_isGdprApplicabilityReady) {
        _gdprApplicableCallback = std::move(callback);
    } else if (callback) {
        callback(_isGdprApplicable);
    }
}

void MorvekGDPR::RequestNeedConsent() {
    // The request is dropped, not queued; the next reconnect outside a game brings another.
    if (MorvekAnalytics::HasGameStarted()) return;
    const Http::Fields query{{"bundle_id", Settings::Get("bundleId")},
                             {"user", Preferences::GetInt("MorvekDremble_AppLaunchCount") == 1 ? "new" : "old"},
                             {"popup_version", "2.0"},
                             {"os_type", "android"},
                             {"app_version", Settings::Get("appVersion")},
                             {"md_version", MorvekDremble::VERSION},
                             {"locale", Device::CountryCode()},
                             {"uuid", _idfa},
                             {"studio_name", "Morvek"},
                             {"gdpr_type", "0"}};
    std::string endpoint = Settings::Get("privacyUrl");
    // A setting that ends in "privacy" gives "privacy/need_consent?", and one that already ends in
    // a slash doesn't get a second.
    if (!endpoint.empty() && !endpoint.ends_with('/')) endpoint += '/';
    Http::Get(endpoint + "need_consent?" + Http::Query(query)).OnDone(&OnNeedConsent);
}

void MorvekGDPR::OnNeedConsent(const HttpResponse& response) {
    if (const std::optional<NeedConsent> answer = Read(response)) {
        _isGdprApplicable = answer->need_consent;
        // The key's presence is the saved answer: "applies" writes it and "doesn't apply" deletes
        // it, so the failure branch below only needs HasKey.
        _isGdprApplicable ? Preferences::SetInt(ApplicableKey, 1) : Preferences::DeleteKey(ApplicableKey);
        MorvekLog::Log(Tag, fmt::format("IsGDPR Applicable: {}", _isGdprApplicable));
        Preferences::SetString("Morvek.GDPRTexts", answer->texts);
    } else {
        MorvekLog::Log(Tag, "Couldn't get Need Consent from server (No Internet?)");
        _isGdprApplicable = Preferences::HasKey(ApplicableKey);
    }
    // Must be set before the next call, which would otherwise store the callback again instead of
    // running it.
    _isGdprApplicabilityReady = true;
    // The slot is emptied before the callback runs, so the answer to a later request can't run it
    // a second time. An empty callback is skipped.
    RequestGdprApplicability(std::exchange(_gdprApplicableCallback, {}));
}

void MorvekGDPRBehaviour::OnStart() {
    MorvekDrembleBehaviour::OnInternetConnect.Subscribe(this, &MorvekGDPR::RequestNeedConsent);
    // The request is sent from inside this answer because its query carries the id as "uuid".
    Device::RequestAdvertisingId([](const Device::AdvertisingId& answer) {
        MorvekGDPR::_idfa = answer.id;
        MorvekGDPR::RequestNeedConsent();
    });
}
