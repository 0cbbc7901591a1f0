/*
 * Encodes flags and lists as the plain integers and texts that the preferences hold, and reads
 * them back. A list of integers becomes one Base64 text, and a list of texts becomes a Base64
 * header of lengths, a bar, and the texts joined together. Getter and setter must change together,
 * or stored lists no longer read.
 */
#include "framework/values/GlobalPlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Preferences.h"

namespace Quorvane::Internal {

namespace {

// A stored list begins with a byte that says what it holds.
constexpr char IntListType = 1;
constexpr char StringListType = 3;
constexpr std::size_t IntSize = 4;
constexpr int LongestEntry = 255;

/// The lengths of texts are stored in UTF-16 units, while the texts themselves are UTF-8.
int UnitsBegunBy(char byte) {
    // A continuation byte begins no character, and a lead byte from 0xF0 up begins one that needs
    // a surrogate pair. So "é", two bytes, counts 1, and a four-byte emoji counts 2.
    const auto bits = static_cast<unsigned char>(byte);
    if ((bits & 0xC0) == 0x80) return 0;
    return bits >= 0xF0 ? 2 : 1;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char byte : text) units += UnitsBegunBy(byte);
    return units;
}

/// Takes that many units off the front of `rest`; nothing when it hasn't as many.
std::optional<std::string> Cut(std::string_view& rest, int units) {
    // Continuation bytes count 0, so the loop still takes them once units has reached 0, and stops
    // at the next lead byte. No character is split.
    std::size_t end = 0;
    while (end < rest.size() && UnitsBegunBy(rest[end]) <= units) units -= UnitsBegunBy(rest[end++]);
    if (units != 0) return std::nullopt;
    std::string entry(rest.substr(0, end));
    rest.remove_prefix(end);
    return entry;
}

template <class T>
std::vector<T> Corrupt(const std::string& key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

}  // namespace

bool PreferenceCodec::GetBool(const std::string& key, bool absent) { return Preferences::GetInt(key, absent) == 1; }
void PreferenceCodec::SetBool(const std::string& key, bool value) { Preferences::SetInt(key, value); }

std::vector<int> PreferenceCodec::GetInts(const std::string& key) {
    if (!Preferences::HasKey(key)) return {};

    const std::optional<std::string> bytes = Encoding::FromBase64(Preferences::GetString(key));
    // One type byte and four per number leave a remainder of 1. An empty text leaves 0, so it is
    // refused before front() is read.
    if (!bytes || bytes->size() % IntSize != 1) return Corrupt<int>(key);
    if (bytes->front() != IntListType) {
        Log::Error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> list;
    for (std::size_t at = 1; at < bytes->size(); at += IntSize) {
        std::uint32_t bits = 0;
        // The lowest byte is stored first, so reading goes from the last byte back: 2, 1, 0, 0
        // gives 258.
        for (std::size_t i = IntSize; i-- > 0;) bits = bits << 8 | static_cast<unsigned char>((*bytes)[at + i]);
        list.push_back(static_cast<int>(bits));
    }
    return list;
}

void PreferenceCodec::SetInts(const std::string& key, const std::vector<int>& list) {
    std::string bytes(1, IntListType);
    for (const int number : list) {
        for (std::size_t i = 0; i < IntSize; ++i) bytes += static_cast<char>(number >> (8 * i));
    }
    Preferences::SetString(key, Encoding::ToBase64(bytes));
}

std::vector<std::string> PreferenceCodec::GetStrings(const std::string& key) {
    if (!Preferences::HasKey(key)) return {};

    const std::string stored = Preferences::GetString(key);
    const std::size_t separator = stored.find('|');
    // A bar is no Base64 character, so the first one ends the header even if the texts contain
    // bars. A single byte already takes four characters with padding.
    if (separator == std::string::npos || separator < 4) return Corrupt<std::string>(key);

    const std::optional<std::string> header = Encoding::FromBase64(stored.substr(0, separator));
    if (!header || header->empty()) return Corrupt<std::string>(key);
    if (header->front() != StringListType) {
        Log::Error("{} is not a string array", key);
        return {};
    }

    std::vector<std::string> list;
    std::string_view rest = std::string_view(stored).substr(separator + 1);
    for (const char length : header->substr(1)) {
        // Lengths from 128 to 255 would be negative as a signed char.
        std::optional<std::string> entry = Cut(rest, static_cast<unsigned char>(length));
        if (!entry) return Corrupt<std::string>(key);
        list.push_back(std::move(*entry));
    }
    return list;
}

void PreferenceCodec::SetStrings(const std::string& key, const std::vector<std::string>& list) {
    std::string header(1, StringListType);
    std::string texts;
    for (const std::string& entry : list) {
        const int length = Utf16Length(entry);
        if (length > LongestEntry) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            // Nothing has been stored yet, so the old list stays.
            return;
        }
        header += static_cast<char>(length);
        texts += entry;
    }
    // {"ab", "é"} gives the header bytes 3, 2, 1 and the text "abé".
    Preferences::SetString(key, Encoding::ToBase64(header) + "|" + texts);
}

// The default is returned but not stored.
int GlobalPlayerPrefsInt::value() const { return Preferences::GetInt(NAME(), defaultValue); }
void GlobalPlayerPrefsInt::set_value(int next) { Preferences::SetInt(NAME(), next); }

float GlobalPlayerPrefsFloat::value() const { return Preferences::GetFloat(NAME()); }
void GlobalPlayerPrefsFloat::set_value(float next) { Preferences::SetFloat(NAME(), next); }

}  // namespace Quorvane::Internal
