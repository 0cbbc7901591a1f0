/*
 * Builds portion templates by kind and keeps them, so that a level which repeats an entry gets the
 * same template again. The constructor fills a table of builders through the `Add...Portions`
 * functions. `Make` then looks up the kind, runs its builder over the entry's numbers and stores
 * the result under the entry's signature. The params note each key that a builder asks for, and a
 * key left over is rejected after the build.
 */
#include "content/course/PortionCatalogue.h"

#include <fmt/format.h>

namespace {

/// The same text for entries that say the same.
std::string Signature(const Table& value) {
    if (value.IsText()) return value.As<std::string>();
    if (value.IsNumber()) return fmt::to_string(value.As<double>());
    if (!value.IsObject()) return fmt::to_string(value.As<bool>());
    // The set sorts the fields, so the order of keys in an entry makes no difference.
    std::set<std::string> fields;
    for (const std::string& key : value.Keys()) fields.insert(key + "=" + Signature(value[key]));
    return fmt::to_string(fmt::join(fields, ","));
}

}  // namespace

float PortionParams::Size(const std::string& key, float fallback) const {
    const float size = Get(key, fallback);
    if (size <= 0) entry[key].Reject("a size above 0");
    return size;
}

int PortionParams::Count(const std::string& key, int fallback) const {
    const int count = Get(key, fallback);
    if (count < 1) entry[key].Reject("a count of at least 1");
    return count;
}

// Call it after the builder has run: until then `asked` holds little more than "kind", and good
// keys would be refused.
void PortionParams::RejectUnknownKeys() const {
    if (!entry.IsObject()) return;
    for (const std::string& key : entry.Keys()) {
        if (!asked.contains(key)) entry[key].Reject(fmt::format("only the keys {}", fmt::join(asked, ", ")));
    }
}

PortionCatalogue::PortionCatalogue(const Kit& sharedKit) : kit(sharedKit) {
    AddStartAndEndPortions(*this);
    AddGroundPortions(*this);
    AddDoorPortion(*this);
    AddLoosePortions(*this);
    AddHazardPortions(*this);
    AddMovingPortions(*this);
    AddSpanPortions(*this);
}

void PortionCatalogue::Add(const std::string& kind, Builder builder) {
    if (!builders.emplace(kind, builder).second) throw std::logic_error("Two kinds of portion are named " + kind);
}

Ref<LevelPortion> PortionCatalogue::Make(const Table& entry) const {
    const Table kind = entry.IsText() ? entry : entry["kind"];
    const auto builder = builders.find(kind.As<std::string>());
    if (builder == builders.end()) kind.Reject(fmt::format("one of {}", fmt::join(Kinds(), ", ")));

    // The slot starts null and is filled last, so an entry whose build throws is tried anew next
    // time instead of counting as made.
    Ref<LevelPortion>& portion = made[Signature(entry)];
    if (!portion) {
        const PortionParams params(entry);
        const Ref<LevelPortion> built = builder->second(kit, params);
        params.RejectUnknownKeys();
        portion = built;
    }
    return portion;
}

std::vector<std::string> PortionCatalogue::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& entry : builders) kinds.push_back(entry.first);
    return kinds;
}
