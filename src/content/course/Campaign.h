#pragma once

#include "course/level/LevelManager.h"

class Kit;
class Table;

/// Every level, from data/levels.json, in the three orders that the A/B flags choose among.
struct Campaign {
    explicit Campaign(const Kit& kit);

    Ref<LevelManager> manager;
};

/// The template for one entry of the table: a "name", a reference "time", "bonus" or not, and the "portions" that lie
/// between the start and the end. It "announces" a kind that it doesn't list, but that the race slips into it.
Ref<Level> BuildLevel(const Kit& kit, const Table& entry);
