#include "playtest/Flags.h"

#include "content/Kit.h"
#include "services/abtest/ABTestHandler.h"
#include "services/abtest/QvABTests.h"

namespace Playtest {
namespace {

constexpr std::pair<std::string_view, bool FixedFlags::*> FixedFields[] = {
    {"ABT3_MONET_TOMBRAL", &FixedFlags::ABT3_MONET_TOMBRAL},
    {"ABT3_MONET_VESKARD", &FixedFlags::ABT3_MONET_VESKARD},
    {"ABT3_MONET_HOLMVETER", &FixedFlags::ABT3_MONET_HOLMVETER},
    {"newPortionFeature", &FixedFlags::newPortionFeature},
    {"iAWaitForPlayer", &FixedFlags::iAWaitForPlayer},
    {"testingMeta", &FixedFlags::testingMeta},
    {"QUESTS", &FixedFlags::QUESTS},
    {"BOOST_AT_START_RV", &FixedFlags::BOOST_AT_START_RV},
    {"ENDGAME_CHEST", &FixedFlags::ENDGAME_CHEST},
    {"ENDGAME_JUMP", &FixedFlags::ENDGAME_JUMP},
    {"ENDGAME_PODIUM", &FixedFlags::ENDGAME_PODIUM},
    {"ENDGAME_ALL", &FixedFlags::ENDGAME_ALL},
    {"BETTER_ONBOARDING", &FixedFlags::BETTER_ONBOARDING},
    {"SkinsGameplay_HELICO", &FixedFlags::SkinsGameplay_HELICO},
    {"SkinsGameplay_ROBOT", &FixedFlags::SkinsGameplay_ROBOT},
    {"INCREMENTALINK", &FixedFlags::INCREMENTALINK},
    {"UI_LEVEL_MANAGER", &FixedFlags::UI_LEVEL_MANAGER},
    {"UI_TEMPORARY_EVENTS", &FixedFlags::UI_TEMPORARY_EVENTS},
};

/// The boot sets every flag from the list it stands in, so the flag changes lists.
void Relist(QvABTests& tests, const Ref<GlobalBool>& flag, bool on) {
    for (auto* list : {&tests.RunningABTests, &tests.ValidatedABTests, &tests.CanceledABTests}) std::erase(*list, flag);
    (on ? tests.ValidatedABTests : tests.RunningABTests).push_back(flag);
}

}  // namespace

bool OverrideFlag(const Kit& kit, std::string_view name, bool on) {
    for (const auto& [fixedName, field] : FixedFields) {
        if (fixedName != name) continue;
        (*kit.flags.fixed).*field = on;
        return true;
    }
    const Ref<GlobalBool> flag = kit.flags.tests->GetGlobalBool(name);
    if (flag) Relist(*kit.flags.tests, flag, on);
    return static_cast<bool>(flag);
}

}  // namespace Playtest
