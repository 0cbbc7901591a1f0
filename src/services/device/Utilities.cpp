/*
 * Encrypts text to Base64 with AES and back, makes random keys, and converts UTF-16 text and
 * millisecond stamps.
 */
#include "services/device/Utilities.h"

#include "engine/storage/Crypto.h"
#include "engine/storage/Encoding.h"
#include "platform/Settings.h"

namespace {

// Brings a key or vector to the exact length the cipher gets: 5 bytes fitted to 32 gain 27 spaces,
// and 40 bytes lose the last 8. Encrypting and decrypting must fit alike, or the keys differ.
std::string Fitted(std::string text, std::size_t bytes) {
    text.resize(bytes, ' ');
    return text;
}

}  // namespace

std::string AESUtils::_aesKeyStr() { return Settings::Get("aesKey"); }
std::string GameConfig::AesKey() { return Settings::Get("aesKey"); }

std::optional<std::string> AESUtils::AESEncrypt(const std::string& data, std::string key, std::string vector) {
    const auto cipher = Crypto::AesEncrypt(data, Fitted(std::move(key), 32), Fitted(std::move(vector), 16));
    return cipher ? std::optional(Encoding::ToBase64(*cipher)) : std::nullopt;
}

std::optional<std::string> AESUtils::AESDecrypt(const std::string& data, std::string key, std::string vector) {
    const std::optional<std::string> cipher = Encoding::FromBase64(data);
    // Input that isn't Base64 throws, whereas a failed decryption is returned as an empty
    // optional.
    if (!cipher) throw std::invalid_argument("the data is not Base64");
    return Crypto::AesDecrypt(*cipher, Fitted(std::move(key), 32), Fitted(std::move(vector), 16));
}

std::string AESUtils::GetRandomKey(int n) {
    constexpr std::string_view Alphabet = "abcdefghijkmnopqrstuvwxyzABCDEFGHIJKLMNPQRSTUVWXYZ0123456789";
    // Bytes past the last whole round of the alphabet would favour its beginning.
    constexpr std::size_t FairBytes = 256 - 256 % Alphabet.size();
    std::string key;
    while (std::ssize(key) < n) {
        const auto byte = static_cast<unsigned char>(Crypto::RandomBytes(1).front());
        // The alphabet has 60 characters, so `FairBytes` is 240 and bytes from 240 up are drawn
        // again. Each character then belongs to exactly four byte values.
        if (byte < FairBytes) key += Alphabet[byte % Alphabet.size()];
    }
    return key;
}

namespace QuenlithTools::Utils {

std::string StringBytesConverter::ConvertToBytes(std::u16string_view text) {
    std::string bytes;
    // Low byte first: U+4E2D becomes 2D 4E. `ConvertToString` relies on this order.
    for (const char16_t unit : text) bytes += {static_cast<char>(unit & 255), static_cast<char>(unit >> 8)};
    return bytes;
}

std::u16string StringBytesConverter::ConvertToString(std::string_view bytes) {
    if (bytes.size() % 2 != 0) throw std::invalid_argument("half a 16-bit unit is left over");
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // Without the unsigned casts, a byte such as E9 could widen with its sign and fill the
        // upper half with ones.
        text +=
            static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return text;
}

}  // namespace QuenlithTools::Utils

DateTime Utility::StampToDateTime(const std::string& stamp) {
    // Throws when the text doesn't start with a number or the number is too large; anything after
    // the digits is ignored.
    const std::int64_t milliseconds = std::stoll(stamp);
    // Checked before the multiplication below, which a huge stamp could otherwise overflow.
    if (milliseconds < DateTime{0}.UnixMilliseconds() ||
        milliseconds > DateTime{DateTime::MaxTicks}.UnixMilliseconds()) {
        throw std::out_of_range("the stamp lies outside the calendar");
    }
    return {DateTime::UnixEpoch + milliseconds * DateTime::TicksPerMillisecond};
}
