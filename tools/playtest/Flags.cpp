#include "playtest/Flags.h"

namespace Playtest {

bool OverrideFlag(const Kit& /*kit*/, std::string_view /*name*/, bool /*on*/) {
    // TODO: hand the override to the A/B handler.
    return false;
}

}  // namespace Playtest
