#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/storage/Table.h"

class Kit;
class LevelPortion;

/// The numbers that a level gives one portion. A key that its builder never asks for stops the start: it is a typo.
class PortionParams {
public:
    /// An object with a "kind", or the bare name of a kind.
    explicit PortionParams(Table portionEntry) : entry(std::move(portionEntry)) {}

    /// A bool, int, float or std::string, by the type of the fallback: `params.Get("height", 2.f)`.
    template <class T>
    T Get(const std::string& key, T fallback) const {
        asked.insert(key);
        return entry.IsObject() ? entry.Get<T>(key, fallback) : fallback;
    }
    /// A float that must be above 0.
    float Size(const std::string& key, float fallback) const;
    /// A whole number that must be at least 1.
    int Count(const std::string& key, int fallback) const;

    void RejectUnknownKeys() const;

private:
    Table entry;
    mutable std::set<std::string> asked{"kind"};
};

/// Every kind of portion that a level can name. A new kind is a builder and an `Add` beside it, in `portions/`.
class PortionCatalogue {
public:
    using Builder = Ref<LevelPortion> (*)(const Kit& kit, const PortionParams& params);

    explicit PortionCatalogue(const Kit& kit);

    void Add(const std::string& kind, Builder builder);
    /// The template for one entry of a level's "portions". Equal entries share one.
    Ref<LevelPortion> Make(const Table& entry) const;
    /// That kind with its default numbers.
    Ref<LevelPortion> Plain(const std::string& kind) const { return Make(Table::Parse('"' + kind + '"', kind)); }
    std::vector<std::string> Kinds() const;

private:
    const Kit& kit;
    std::map<std::string, Builder> builders;
    mutable std::map<std::string, Ref<LevelPortion>> made;
};

// The families of portions, one file each.
void AddStartAndEndPortions(PortionCatalogue& catalogue);
void AddGroundPortions(PortionCatalogue& catalogue);
void AddLoosePortions(PortionCatalogue& catalogue);
void AddHazardPortions(PortionCatalogue& catalogue);
void AddMovingPortions(PortionCatalogue& catalogue);
void AddSpanPortions(PortionCatalogue& catalogue);
void AddDoorPortion(PortionCatalogue& catalogue);
