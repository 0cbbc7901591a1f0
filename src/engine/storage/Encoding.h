#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ways to carry bytes as text.
namespace Encoding {

std::string ToBase64(std::string_view bytes);

/// Nothing if the text is not Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// Makes any text safe as one value of an address's query or of a form.
std::string PercentEncode(std::string_view text);

}  // namespace Encoding
