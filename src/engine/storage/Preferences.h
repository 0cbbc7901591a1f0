#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Files.h"

/// Small named values that outlast the run, in `preferences.json` of the data folder.
///
/// A key holds one integer, float or text; reading it as another type gives the fallback. Changes reach the disk on
/// `Save`.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Commits the file if anything has changed. Returns false if the data folder cannot be written.
bool Save();
/// Adds the file to a batch of the data folder if anything has changed, so that it reaches the disk with the rest.
void Save(Files::Batch& batch);

/// Forgets what is in memory, saved or not: the next use reads the file again.
void Unload();

}  // namespace Preferences
