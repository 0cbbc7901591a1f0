#pragma once

#include <nlohmann/json.hpp>

#include "platform/Journal.h"
#include "playtest/Bot.h"
#include "playtest/FrameMeter.h"
#include "playtest/GameState.h"

// The fields of the answers. Scripts rely on their names: add freely, and change none.
namespace Playtest {

using Json = nlohmann::ordered_json;

Json Report(const GameState& state);
Json Report(const std::vector<Journal::Entry>& journal);
Json Report(const Stats& stats);
Json Report(const RaceResult& race);

}  // namespace Playtest
