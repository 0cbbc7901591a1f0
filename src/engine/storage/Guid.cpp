/*
 * Makes random identifiers from the crypto source's bytes, writes them as hyphenated text and
 * folds them into 32 bits.
 */
#include "engine/storage/Guid.h"

#include <algorithm>
#include <bit>

#include "engine/storage/Crypto.h"
#include "engine/storage/Encoding.h"

Guid Guid::New() {
    Guid guid;
    std::ranges::copy(Crypto::RandomBytes(guid.bytes.size()), guid.bytes.begin());
    guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x40;  // version 4: random
    guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;  // the variant of RFC 4122
    return guid;
}

std::string Guid::ToString() const {
    std::string text = Encoding::ToHex(std::string(bytes.begin(), bytes.end()));
    // The places count the hyphens already put in, so they must stay in ascending order: 32 digits
    // become 36 characters.
    for (const size_t place : {8, 13, 18, 23}) text.insert(place, 1, '-');
    return text;
}

int32_t Guid::Hash() const {
    const auto words = std::bit_cast<std::array<int32_t, 4>>(bytes);
    return words[0] ^ words[1] ^ words[2] ^ words[3];
}
