/*
 * Turns raw bytes into Base64, hex or percent-encoded text, and reads Base64 back. OpenSSL
 * converts the Base64 digits, while `FromBase64` checks length, alphabet and padding itself
 * beforehand.
 */
#include "engine/storage/Encoding.h"

#include <algorithm>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace Encoding {
namespace {

// Plain ASCII ranges, so the locale has no say.
bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsBase64Digit(char c) { return IsLetterOrDigit(c) || c == '+' || c == '/'; }

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Five bytes make (5 + 2) / 3 * 4 = 8 digits. The extra byte is for the terminating zero
    // OpenSSL writes, and the resize cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;

    // OpenSSL accepts padding anywhere, and counts it as data.
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // Only the one or two trailing signs are exempt, so `ab=c` is refused.
    if (!std::all_of(digits.begin(), digits.end() - padding, IsBase64Digit)) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), int(digits.size()));
    // Padding decodes to zero bytes: `TWE=` gives three, and dropping one leaves `Ma`.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that a byte above 127 doesn't become a negative number.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // Works byte by byte: a space becomes `%20`, and a two-byte UTF-8 letter becomes two
            // escapes.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace Encoding
