/*
 * Looks up names by the enum's value, so the table must keep the enum's order: BRIDGE is 4 and
 * takes the fifth entry.
 */
#include "course/level/PortionFeature.h"

#include <array>

std::string_view NameOf(ITEM_TYPE type) {
    static constexpr std::array<std::string_view, ItemTypeCount> Names{
        "ERROR0",        "BALL",        "BOX",  "SPIKE",    "BRIDGE",     "ERROR5",         "TRAMPOLINE",
        "BUMPER",        "HOLE",        "ICE",  "WATER",    "BOOST",      "DOOR",           "ROPES",
        "ROAD_COLLAPSE", "ESCALATOR",   "LOGS", "ELEVATOR", "WHEEL",      "TRAP",           "DOMINO",
        "TREADMILL",     "COIN_BUTTON", "WAVE", "MOUNTAIN", "ITEMS_HEAP", "FALLING_OBJECTS"};
    // Throws std::out_of_range for a value beyond the table.
    return Names.at(static_cast<std::size_t>(type));
}
