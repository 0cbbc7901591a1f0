#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Hashes, the AES cipher and unpredictable bytes. Everything in and out is raw bytes; `Encoding` makes text of them.
namespace Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// AES-256 in CBC mode with PKCS#7 padding. Nothing if the key is not 32 bytes, the vector not 16, or the cipher fails.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

/// From the system, not from the game's seeded source: never let these steer play.
std::string RandomBytes(size_t count);

}  // namespace Crypto
