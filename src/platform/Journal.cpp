/*
 * Keeps a bounded queue of entries behind one mutex. Writing adds at the back and drops the front
 * when full; taking copies entries out and removes them under the same lock, so none is handed out
 * twice.
 */
#include "platform/Journal.h"

#include <array>
#include <deque>
#include <mutex>

namespace Journal {
namespace {

std::mutex mutex;
std::deque<Entry> entries;

/// Never in the middle of a character.
std::string_view Shorten(std::string_view text) {
    if (text.size() <= MaxTextBytes) return text;
    // Steps back over UTF-8 continuation bytes: if a three-byte character starts at byte 2047, the
    // cut falls there and the whole character goes.
    std::size_t size = MaxTextBytes;
    while (size > 0 && (text[size] & 0xc0) == 0x80) --size;
    return text.substr(0, size);
}

}  // namespace

std::string_view Name(Kind kind) {
    // In the order of `Kind`, whose value is the index.
    constexpr std::array Names{"sound", "haptic", "ad", "analytics", "link", "http", "log"};
    return Names.at(static_cast<std::size_t>(kind));
}

void Write(Kind kind, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (entries.size() == Capacity) entries.pop_front();
    entries.push_back({kind, std::string(Shorten(text))});
}

std::vector<Entry> Take() {
    const std::scoped_lock lock(mutex);
    std::vector<Entry> taken(entries.begin(), entries.end());
    entries.clear();
    return taken;
}

std::vector<std::string> Take(Kind kind) {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> texts;
    for (const Entry& entry : entries) {
        if (entry.kind == kind) texts.push_back(entry.text);
    }
    std::erase_if(entries, [kind](const Entry& entry) { return entry.kind == kind; });
    return texts;
}

}  // namespace Journal
