/*
 * Holds the settings as texts in a map behind one mutex. The first lookup fills the map from the
 * shipped file; setting and overriding then change values in memory only, and a reset empties the
 * map so that the next lookup loads it again.
 */
#include "platform/Settings.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/Table.h"

namespace Settings {
namespace {

constexpr std::string_view ShippedFile = "settings.json";

std::mutex mutex;
std::map<std::string, std::string, std::less<>> values;

/// Null for an unknown key. The caller holds the lock.
std::string* Find(std::string_view key) {
    // An empty map means not loaded yet.
    if (values.empty()) {
        const Table shipped = Table::Load(ShippedFile);
        for (const std::string& name : shipped.Keys()) values.emplace(name, shipped.Text(name));
    }
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

// The reference points into the map, so the caller must hold the lock for as long as it uses it.
std::string& Require(std::string_view key) {
    std::string* const value = Find(key);
    if (!value) throw TableError(fmt::format("{}: {}: expected a text, found no such key", ShippedFile, key));
    return *value;
}

}  // namespace

std::string Get(std::string_view key) {
    const std::scoped_lock lock(mutex);
    return Require(key);
}

void Set(std::string_view key, std::string value) {
    const std::scoped_lock lock(mutex);
    Require(key) = std::move(value);
}

void Override(const std::filesystem::path& file) {
    // Read before locking, so other threads don't wait for the disk, and a load that throws
    // changes no setting.
    const Table overrides = Table::Load(std::filesystem::absolute(file).string());
    const std::scoped_lock lock(mutex);
    for (const std::string& key : overrides.Keys()) {
        if (std::string* const value = Find(key)) {
            *value = overrides.Text(key);
        } else {
            Log::Warning("{}: there is no setting called {}", file.string(), key);
        }
    }
}

void Reset() {
    const std::scoped_lock lock(mutex);
    values.clear();
}

}  // namespace Settings
