#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Everything the game has asked of the world outside it, in order. Any thread may write to it.
namespace Journal {

enum class Kind { Sound, Haptic, Ad, Analytics, Link, Http, Log };

struct Entry {
    Kind kind;
    std::string text;

    bool operator==(const Entry&) const = default;
};

/// Beyond these the oldest entries go, and a text is cut short.
inline constexpr std::size_t Capacity = 8192;
inline constexpr std::size_t MaxTextBytes = 2048;

/// "sound", "haptic" and so on.
std::string_view Name(Kind kind);

void Write(Kind kind, std::string_view text);

/// Hands over the entries so far, and starts afresh.
std::vector<Entry> Take();
/// The same for the texts of one kind; the other entries stay.
std::vector<std::string> Take(Kind kind);

}  // namespace Journal
