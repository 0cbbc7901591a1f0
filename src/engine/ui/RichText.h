#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Ui {

/// One character or icon of a text, with what the tags around it said.
struct Letter {
    char32_t character = 0;  ///< 0 for an icon
    int icon = -1;
    float scale = 1;  ///< of the text's font size
    std::optional<Color> color;
};

/// Bytes that are no UTF-8 read as the replacement character. `fontSize` is what absolute sizes are measured against.
std::vector<Letter> ReadLetters(std::string_view text, bool readTags, float fontSize = 1);
/// UTF-8, without the icons.
std::string Spell(const std::vector<Letter>& letters);

}  // namespace Ui
