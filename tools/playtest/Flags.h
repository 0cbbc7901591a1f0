#pragma once

#include <string_view>

class Kit;

namespace Playtest {

/// Sets an A/B flag by its property name, before the first frame. False when there is no such flag.
bool OverrideFlag(const Kit& kit, std::string_view name, bool on);

}  // namespace Playtest
