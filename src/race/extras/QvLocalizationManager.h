#pragma once

#include <string>

namespace Quorvane::Internal::Localization {

/// The player's language.
// TODO: the language flags.
class QvLocalizationManager {
public:
    static std::string Translate(const std::string& text) { return text; }
};

}  // namespace Quorvane::Internal::Localization
