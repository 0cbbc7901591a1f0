#include "playtest/Flags.h"

#include "content/Kit.h"
#include "services/abtest/ABTestHandler.h"
#include "services/abtest/QvABTests.h"

namespace Playtest {
namespace {

/// The boot sets every flag from the list it stands in, so the flag changes lists.
void Relist(QvABTests& tests, const Ref<GlobalBool>& flag, bool on) {
    for (auto* list : {&tests.RunningABTests, &tests.ValidatedABTests, &tests.CanceledABTests}) std::erase(*list, flag);
    (on ? tests.ValidatedABTests : tests.RunningABTests).push_back(flag);
}

}  // namespace

bool OverrideFlag(const Kit& kit, std::string_view name, bool on) {
    for (const auto& [fixedName, field] : FixedFlagsByName) {
        if (fixedName != name) continue;
        (*kit.flags.fixed).*field = on;
        return true;
    }
    const Ref<GlobalBool> flag = kit.flags.tests->GetGlobalBool(name);
    if (flag) Relist(*kit.flags.tests, flag, on);
    return static_cast<bool>(flag);
}

}  // namespace Playtest
