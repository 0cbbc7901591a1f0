#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

/// A random 128-bit identifier; all zeros by default. It does not follow the game's seed.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    static Guid New();

    /// Lower-case hexadecimal in groups of 8-4-4-4-12.
    std::string ToString() const;
    int32_t Hash() const;

    auto operator<=>(const Guid&) const = default;
};
