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

constexpr std::string_view FileName = "preferences.json";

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

/// The position of the comma or brace that ends the member that begins at `at`, or of the line's end in a text that
/// never closes, since the file has a member a line; the text's end if there is neither.
std::size_t EndOfMember(std::string_view text, std::size_t at) {
    int depth = 0;
    for (bool inString = false; at < text.size(); ++at) {
        const char letter = text[at];
        if (inString) {
            if (letter == '\n') return at;
            if (letter == '\\') {
                ++at;
            } else if (letter == '"') {
                inString = false;
            }
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if ((letter == ']' || letter == '}') && depth > 0) {
            --depth;
        } else if (depth == 0 && (letter == ',' || letter == '}')) {
            return at;
        }
    }
    return at;
}

/// What could be read of a file, member by member, so that one bad spot costs only its own entry. A member counts
/// only once the comma or the brace after it is seen: a file cut short in a number would otherwise give a smaller one.
struct Salvage {
    Values values;
    bool damaged = false;
};

Salvage ReadMembers(std::string_view text) {
    Salvage read;
    const auto skipSpace = [&](std::size_t at) { return std::min(text.find_first_not_of(" \t\r\n", at), text.size()); };
    std::size_t at = skipSpace(0);
    if (at == text.size() || text[at] != '{') return {{}, true};
    for (at = skipSpace(at + 1); at < text.size() && text[at] != '}'; at = skipSpace(at)) {
        const std::size_t end = EndOfMember(text, at);
        const Json member = Json::parse(fmt::format("{{{}}}", text.substr(at, end - at)), nullptr, false);
        if (end == text.size() || member.size() != 1 || !member.is_object()) {
            read.damaged = true;
        } else if (const std::optional<Value> value = ToValue(member.begin().value())) {
            read.values.insert_or_assign(member.begin().key(), *value);
        }
        at = end + (end < text.size() && text[end] != '}');
    }
    if (at == text.size() || skipSpace(at + 1) != text.size()) read.damaged = true;
    return read;
}

Salvage ReadValues(const Files::Path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return {};

    // One odd entry is no reason to lose the others.
    const Json json = Json::parse(*text, nullptr, false);
    if (json.is_object()) {
        Values values;
        for (const auto& entry : json.items()) {
            if (const std::optional<Value> value = ToValue(entry.value())) values.emplace(entry.key(), *value);
        }
        return {values};
    }

    const Salvage salvage = ReadMembers(*text);
    const std::optional<Files::Path> aside = Files::SetAside(file);
    const std::string where = aside ? "set aside as " + aside->string() : "cannot be set aside";
    if (salvage.values.empty()) {
        fmt::print(stderr, "The preferences cannot be read, and are {}.\n", where);
    } else {
        fmt::print(stderr, "Some preferences cannot be read, and the file is {}.\n", where);
    }
    return salvage;
}

Store& TheStore() {
    if (!loaded) {
        const Files::Path file = Files::DataFolder() / FileName;
        Files::SweepTemporaryFiles(Files::DataFolder(), [](std::string_view name) { return name == FileName; });
        Salvage read = ReadValues(file);
        // What was damaged goes at the next save, which leaves only what could be read.
        loaded = Store{file, std::move(read.values), read.damaged};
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
    Files::Batch batch(Files::DataFolder());
    Save(batch);
    Files::Commit(std::move(batch));
    return true;
}

void Save(Files::Batch& batch) {
    if (!loaded || !loaded->changed) return;
    Json json = Json::object();
    for (const auto& [key, value] : loaded->values)
        json[key] = std::visit([](const auto& v) { return Json(v); }, value);
    batch.Write(loaded->file, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    loaded->changed = false;
}

void Unload() { loaded.reset(); }

}  // namespace Preferences
