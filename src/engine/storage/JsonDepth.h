#pragma once

#include <string_view>

/// Ask before parsing JSON from a save file or a server. The parser copies an ordered object's members as it grows,
/// and copying recurses: a text that is nested deeply enough would overflow the stack.
inline bool IsJsonTooDeep(std::string_view text) {
    constexpr int MaxDepth = 32;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char letter = text[i];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            if (letter == '\\') ++i;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return depth > MaxDepth;
}
