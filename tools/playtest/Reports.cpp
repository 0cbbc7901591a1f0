/*
 * Turns a game state, a journal, frame statistics or a race's result into JSON for the script's
 * answers. Each public overload returns an object, because the interpreter merges it into an
 * answer that is already an object. The private overloads build the nested parts of the state.
 * Keys come out in the order in which they are written here.
 */
#include "playtest/Reports.h"

namespace Playtest {
namespace {

// With no racer the key still stands in the state, holding null, so a script can look it up
// without testing for it.
Json Report(const std::optional<RacerState>& racer) {
    if (!racer) return nullptr;
    return {{"x", racer->x},           {"y", racer->y},        {"vx", racer->vx}, {"progress", racer->progress},
            {"frozen", racer->frozen}, {"tiles", racer->tiles}};
}

Json Report(const std::optional<std::vector<Vec2>>& door) {
    if (!door) return nullptr;
    Json shape = Json::array();
    for (const Vec2& point : *door) shape.push_back({point.x, point.y});
    // A door with no points gives an empty shape array, which stays distinct from the null for no
    // door.
    return {{"shape", shape}};
}

Json Report(const std::vector<ButtonState>& buttons) {
    Json list = Json::array();
    for (const ButtonState& button : buttons) {
        list.push_back({{"name", button.name}, {"label", button.label}, {"x", button.point.x}, {"y", button.point.y}});
    }
    return list;
}

/// Amounts are doubles in the game; a whole one is written without a point.
Json Amount(double amount) {
    // The range is tested along with wholeness so that the cast to an integer can't overflow, and
    // below 1e15 a double holds whole numbers exactly. So 250.0 is written as 250, and 2.5 stays
    // as it is.
    const bool whole = std::abs(amount) < 1e15 && amount == std::trunc(amount);
    return whole ? Json(static_cast<std::int64_t>(amount)) : Json(amount);
}

}  // namespace

Json Report(const GameState& state) {
    return {
        {"frame", state.frame},
        {"scene", state.scene},
        {"phase", state.phase},
        {"level", state.level},
        {"levelName", state.levelName},
        {"feature", state.feature},
        {"coins", Amount(state.coins)},
        {"timeScale", state.timeScale},
        {"player", Report(state.player)},
        {"opponent", Report(state.opponent)},
        {"door", Report(state.door)},
        {"texts", state.texts},
        {"buttons", Report(state.buttons)},
        {"objects", state.objects},
        {"errors", state.errors},
    };
}

Json Report(const std::vector<Journal::Entry>& journal) {
    Json entries = Json::array();
    for (const Journal::Entry& entry : journal)
        entries.push_back({{"kind", Journal::Name(entry.kind)}, {"text", entry.text}});
    return {{"entries", entries}};
}

Json Report(const Stats& stats) {
    return {
        {"frames", stats.frames},       {"meanMs", stats.meanMs},       {"p99Ms", stats.p99Ms},
        {"maxMs", stats.maxMs},         {"physicsMs", stats.physicsMs}, {"wallMs", stats.wallMs},
        {"drawCalls", stats.drawCalls}, {"rssMb", stats.rssMb},         {"anonMb", stats.anonMb},
        {"maxWallMs", stats.maxWallMs},
    };
}

Json Report(const RaceResult& race) {
    // Winning is tested first, and "lost" is what remains when the race was neither won nor given
    // up.
    Json report = {{"result", race.won      ? "won"
                              : race.gaveUp ? "stuck"
                                            : "lost"},
                   {"seconds", race.seconds},
                   {"strokes", race.strokes},
                   {"respawns", race.respawns},
                   {"chrono", race.chrono},
                   {"lead", race.lead},
                   {"secondsBehind", race.secondsBehind},
                   {"stalls", race.stalls}};
    // Unlike an absent racer or door, these two leave no key at all when they have no value.
    if (race.drawingSeconds) report["drawingSeconds"] = *race.drawingSeconds;
    if (race.doors) report["doors"] = *race.doors;
    return report;
}

}  // namespace Playtest
