/*
 * Wraps OpenSSL's EVP functions, using strings as byte buffers. The public functions only choose
 * an algorithm or a direction for `Digest` and `Aes`. A failed cipher comes back as an empty
 * optional, while a failed hash or random source throws.
 */
#include "engine/storage/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Crypto {
namespace {

constexpr size_t AesKeySize = 32;
constexpr size_t AesBlockSize = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    // The size follows the algorithm: 16 bytes for MD5, 20 for SHA-1, 32 for SHA-256.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("the hash algorithm is not available");
    }
    return digest;
}

std::optional<std::string> Aes(bool encrypt, std::string_view input, std::string_view key, std::string_view vector) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever their real length,
    // so this must come first.
    if (key.size() != AesKeySize || vector.size() != AesBlockSize) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32, and 16
    // also to 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), int(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Aes(true, plain, key, vector);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Aes(false, cipher, key, vector);
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because failure can also be -1, which would pass as true.
    if (RAND_bytes(Out(bytes), int(count)) != 1) throw std::runtime_error("the system has no random bytes to give");
    return bytes;
}

}  // namespace Crypto
