/*
 * Keeps the one phone that the local services consult, and for as long as a StandIns lives, copies
 * sounds, HTTP traffic and log lines to the journal. Its destructor stops the copying and resets
 * the shared state.
 */
#include "platform/local/LocalPhone.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "platform/Analytics.h"
#include "platform/Journal.h"
#include "platform/Settings.h"

LocalPhone& LocalPhone::Get() {
    static LocalPhone phone;
    return phone;
}

StandIns::StandIns()
    : sounds(AudioSource::played.Subscribe(
          [](const AudioClip& clip) { Journal::Write(Journal::Kind::Sound, clip.name); })),
      traffic(Http::traffic.Subscribe([](std::string_view line) { Journal::Write(Journal::Kind::Http, line); })) {
    Journal::Take();
    Log::SetObserver([](Log::Level, std::string_view line) { Journal::Write(Journal::Kind::Log, line); });
}

StandIns::~StandIns() {
    Log::SetObserver(nullptr);
    Http::traffic.Unsubscribe(traffic);
    AudioSource::played.Unsubscribe(sounds);
    Analytics::CustomDimensions().clear();
    Settings::Reset();
    // Assigns to the same object, so references from Get stay valid.
    LocalPhone::Get() = {};
}
