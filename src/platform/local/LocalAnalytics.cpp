// The analytics and statistics services of a desktop: they write to the journal, and nothing leaves the machine.

#include <array>

#include <fmt/format.h>

#include "platform/Analytics.h"
#include "platform/Journal.h"

namespace {

void Note(std::string_view text) { Journal::Write(Journal::Kind::Analytics, text); }

// Whatever is not Android reads as iOS.
std::string_view Name(Analytics::Store store) { return store == Analytics::Store::Android ? "Android" : "iOS"; }

}  // namespace

namespace Analytics {

// The two texts after the store are left out of the entry, which tells only whose keys were set.
void SetKeys(Store store, std::string_view, std::string_view) { Note(fmt::format("keys set for {}", Name(store))); }
void RemoveKeys(Store store) { Note(fmt::format("keys removed for {}", Name(store))); }
void SetInfoLogging(bool on) { Note(on ? "info logging on" : "info logging off"); }
void Initialize() { Note("initialize"); }
// True even before Initialize has been called, so a caller that waits for it goes straight on.
bool IsInitialized() { return true; }

std::vector<std::string>& CustomDimensions() {
    // One list for the whole program, handed out by reference: what a caller adds stays until the
    // destructor of StandIns clears it.
    static std::vector<std::string> dimensions;
    return dimensions;
}

void ProgressionEvent(Progression status, const std::vector<std::string>& names, std::optional<int> score) {
    // The status serves as the index, so these words must stand in the order of the Progression
    // values.
    constexpr std::array Statuses{"Start", "Complete", "Fail"};
    // Index 1 with the names a and b and a score of 0 gives "progression Complete a:b score=0". A
    // missing score leaves the last part out, while a score of 0 is written.
    Note(fmt::format("progression {} {}{}", Statuses[static_cast<std::size_t>(status)], fmt::join(names, ":"),
                     score ? fmt::format(" score={}", *score) : ""));
}

void DesignEvent(std::string_view id) { Note(fmt::format("design {}", id)); }

void CustomEvent(std::string_view name, const std::map<std::string, std::string>& properties) {
    std::string text = fmt::format("custom {}", name);
    // The map is sorted, so the properties come out in key order, however they were added.
    for (const auto& [key, value] : properties) text += fmt::format(" {}={}", key, value);
    Note(text);
}

}  // namespace Analytics

namespace Statistics {

void Start(std::string_view, std::string_view channel) { Note(fmt::format("statistics started for {}", channel)); }

void Count(std::string_view id, std::string_view label) {
    Note(fmt::format("count {}{}{}", id, label.empty() ? "" : " ", label));
}

}  // namespace Statistics
