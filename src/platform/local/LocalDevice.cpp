// A desktop's answers to what the game asks of a phone.

#include <array>
#include <cstdlib>
#include <map>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/Screen.h"
#include "engine/storage/Guid.h"
#include "platform/Device.h"
#include "platform/Journal.h"
#include "platform/local/LocalPhone.h"

namespace Device {
namespace {

/// The window stands for a phone this many points wide, whatever its size.
constexpr float PhoneWidthInPoints = 360;

// Takes the first variable that is set and not empty, in the order of precedence that POSIX gives
// them. With none, the answer is "C", which Locale turns into "en-US".
std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

// Only the start of the address is compared, and upper and lower case count as different.
bool IsWebOrStoreAddress(std::string_view url) {
    constexpr std::array Schemes{"https://", "http://", "market://", "itms-apps://"};
    return std::ranges::any_of(Schemes, [url](const char* scheme) { return url.starts_with(scheme); });
}

}  // namespace

bool CanVibrate() { return LocalPhone::Get().canVibrate; }

void PlayHaptic(HapticTypes pattern) {
    // The names must stand in the order of the HapticTypes values, since the pattern is the index.
    constexpr std::array Names{"Selection",   "Success",      "Warning",    "Failure",
                               "LightImpact", "MediumImpact", "HeavyImpact"};
    const auto index = static_cast<std::size_t>(pattern);
    // A pattern outside the list writes nothing; a negative one becomes a huge index and is turned
    // away by the same test.
    if (CanVibrate() && index < Names.size()) Journal::Write(Journal::Kind::Haptic, Names[index]);
}

std::string Locale() {
    std::string locale = LocalPhone::Get().locale.empty() ? SystemLocale() : LocalPhone::Get().locale;
    // Cuts off the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE", and then "de-DE"
    // below. With neither present, the whole text is kept.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(locale, '_', '-');
    // This has to follow the cut, so that "C.UTF-8" counts as "C" too.
    return locale == "C" || locale == "POSIX" ? "en-US" : locale;
}

std::string CountryCode() {
    const std::string locale = Locale();
    const std::size_t dash = locale.find('-');
    // "en-US" gives "US", and "fr", which has no dash, gives an empty text.
    return dash == std::string::npos ? "" : locale.substr(dash + 1);
}

std::string Language() {
    static const std::map<std::string, std::string> names{
        {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"}};
    const std::string locale = Locale();
    // "pt-BR" is looked up as "pt". Without a dash, find gives npos and substr keeps the whole
    // locale.
    const auto name = names.find(locale.substr(0, locale.find('-')));
    return name == names.end() ? "Unknown" : name->second;
}

// The view points into a temporary that lives until the end of this statement, by which time
// format has copied the text.
std::string Model() { return fmt::format("Desktop {}", std::string_view(SystemNames().machine)); }

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

Area SafeArea() { return {Vec2(0), Screen::Size()}; }
// A window 540 pixels wide gives 1.5 pixels to the point.
float DisplayScale() { return Screen::Size().x / PhoneWidthInPoints; }

Reachability NetworkReachability() { return LocalPhone::Get().reachability; }
bool IsInternetVerified() { return NetworkReachability() != Reachability::None; }

void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
    // The answer comes from the main thread's queue, not from inside this call.
    MainThread::Post([answer = std::move(answer)] { answer({Guid().ToString(), false}); });
}

void OpenLink(std::string_view url) {
    // A refused address returns before the journal is written, so Link entries hold accepted
    // addresses only.
    if (!IsWebOrStoreAddress(url)) {
        Log::Warning("Not a web or store address, so not opened: {}", url);
        return;
    }
    Journal::Write(Journal::Kind::Link, url);
    // With opensLinks off, the link is still in the journal but SDL is not called. The copy is
    // needed because a string_view need not end in the zero that SDL_OpenURL relies on.
    if (LocalPhone::Get().opensLinks && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
    }
}

}  // namespace Device
