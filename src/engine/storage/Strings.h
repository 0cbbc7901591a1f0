#pragma once

// Reading what a person, a file or a server wrote. Neither function heeds the locale.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

/// None unless all of `text` is one finite number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Changes A to Z alone, so UTF-8 stays whole.
inline std::string Lowercase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}
