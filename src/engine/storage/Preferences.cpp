#include "engine/storage/Preferences.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Preferences {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Files::Path file;
    Values values;
    bool changed = false;
};

std::optional<Store> loaded;

/// JSON has no way to write what isn't finite.
float Finite(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -Largest, Largest));
}

std::optional<Value> ToValue(const Json& json) {
    using Limits = std::numeric_limits<int>;
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return Finite(json.get<double>());
    if (json.is_number_integer() && json.get<double>() >= Limits::min() && json.get<double>() <= Limits::max()) {
        return json.get<int>();
    }
    return std::nullopt;
}

Values ReadValues(const Files::Path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};

    const Json json = Json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (!json.is_object()) {
        const Files::Path aside = file.string() + ".bad";
        std::filesystem::rename(file, aside, error);
        fmt::print(stderr, "The preferences cannot be read, and are set aside as {}.\n", aside.string());
        return {};
    }

    // One odd entry is no reason to lose the others.
    Values values;
    for (const auto& entry : json.items()) {
        if (const std::optional<Value> value = ToValue(entry.value())) values.emplace(entry.key(), *value);
    }
    return values;
}

Store& TheStore() {
    if (!loaded) {
        const Files::Path file = Files::DataFolder() / "preferences.json";
        loaded = Store{file, ReadValues(file)};
    }
    return *loaded;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Values& values = TheStore().values;
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    Store& store = TheStore();
    const auto [entry, added] = store.values.try_emplace(std::string(key), value);
    store.changed |= added || entry->second != value;
    entry->second = value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, Finite(value)); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

void DeleteKey(std::string_view key) {
    Store& store = TheStore();
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    TheStore().values.clear();
    TheStore().changed = true;
}

bool Save() {
    if (!loaded || !loaded->changed) return true;
    if (!Files::CanSave()) return false;

    Json json = Json::object();
    for (const auto& [key, value] : loaded->values)
        json[key] = std::visit([](const auto& v) { return Json(v); }, value);
    try {
        Files::Write(loaded->file, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const std::system_error& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
    loaded->changed = false;
    return true;
}

void Unload() { loaded.reset(); }

}  // namespace Preferences
