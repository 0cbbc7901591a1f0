#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

/// The named values that go with an analytics event, in order: `{{"Level", 3}, {"Type", "Normal"}}`.
using EventValue = std::variant<std::string, int, float, double, bool>;
using EventProperties = std::vector<std::pair<std::string, EventValue>>;
