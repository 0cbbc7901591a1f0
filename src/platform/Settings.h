#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Server addresses, ad units and keys: the texts of `assets/settings.json`. Any thread may read them.
///
/// `Get` and `Set` throw `TableError` for a key which that file doesn't have, so a misspelt one cannot go unnoticed.
namespace Settings {

std::string Get(std::string_view key);
void Set(std::string_view key, std::string value);

/// Takes the values of a file with some of the same keys. Keys that the game doesn't know are warned about.
void Override(const std::filesystem::path& file);

/// Back to the values as shipped.
void Reset();

}  // namespace Settings
