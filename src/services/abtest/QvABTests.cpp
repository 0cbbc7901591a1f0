/*
 * Turns the lists of experiments into flag values and answers questions about them by name.
 * INIT_AT_START writes the flags, and the lookups then compare names with the lists or with the
 * player's test group. The forced cohort is kept as a position in the switcher's list, which is
 * converted to and from a position in the analytics dimensions.
 */
#include "services/abtest/QvABTests.h"

#include "platform/Analytics.h"
#include "services/publisher/MorvekDremble.h"
#include "services/publisher/MorvekSettings.h"
#include "services/studio/QvAnalytics.h"

namespace {

void SetAll(const QvABTests::FlagList& flags, bool on) {
    for (const Ref<GlobalBool>& flag : flags) flag->value = on;
}

}  // namespace

std::string QvDebugForcedCohort::GetCohort() const {
    if (!QvABTests::instance()->forceCohortInEditor) return "------ NO FORCE COHORT EDITOR ------";
    const std::vector<std::string>& cohorts = QvABTests::GameAnalyticsCustomDimension01();
    // With FirstCohort at 3, index 3 is cohort 0 and index 4 is cohort 1. Index 0 to 2 gives a
    // negative entry and so "Control", as does an index past the end.
    const int entry = index - FirstCohort;
    return entry < 0 || entry >= std::ssize(cohorts) ? "Control" : cohorts[entry];
}

void QvDebugForcedCohort::UpdateForceCohort(const std::string& cohort) {
    const std::vector<std::string>& cohorts = QvABTests::GameAnalyticsCustomDimension01();
    const auto found = std::ranges::find(cohorts, cohort);
    // An unknown cohort gives -3, which IsNotEmpty takes as no choice and GetCohort answers with
    // "Control".
    index = found == cohorts.end() ? -FirstCohort : static_cast<int>(found - cohorts.begin()) + FirstCohort;
}

void QvABTests::INIT_AT_START() {
    if (!settings) settings = MorvekSettings::Load();
    // The order decides for a flag that is in several lists: the last write wins, so one that is
    // both validated and running ends up off.
    SetAll(ValidatedABTests, true);
    SetAll(CanceledABTests, false);
    SetAll(RunningABTests, false);
    enableABTest = false;
}

std::vector<std::string> QvABTests::_RunningABTestsForMorvekDremble() const {
    std::vector<std::string> names;
    for (const Ref<GlobalBool>& flag : RunningABTests) names.push_back(flag->name);
    return names;
}

std::vector<std::string> QvABTests::_RunningABTestsForGA() const {
    std::vector<std::string> names = _RunningABTestsForMorvekDremble();
    // Works on copies of the names, so "New Door" is reported as "New_Door" while the flag asset
    // keeps its space.
    for (std::string& flagName : names) std::ranges::replace(flagName, ' ', '_');
    return names;
}

std::vector<std::string>& QvABTests::GameAnalyticsCustomDimension01() { return Analytics::CustomDimensions(); }

Ref<GlobalBool> QvABTests::GetGlobalBool(std::string_view flagName) const {
    for (const RunningAbtestClass& test : allABTests) {
        if (test.cond->name == flagName) return test.cond;
    }
    return nullptr;
}

std::optional<std::string> QvABTests::ABTestCohort() { return QvAnalytics::GetPlayerTestGroup(); }

bool QvABTests::IsABTestValidated(std::string_view flagName) const {
    return std::ranges::any_of(ValidatedABTests, [&](const Ref<GlobalBool>& flag) { return flag->name == flagName; });
}

bool QvABTests::IsAbTestCohortOrIsValidated(std::string_view flagName) const {
    // A player without a test group has an empty optional, which equals no name, so only the
    // validated list can then say yes.
    return ABTestCohort() == flagName || IsABTestValidated(flagName);
}

void QvABTests::UpdateForceCohort(const std::string& cohort) {
    debugForcedCohort.UpdateForceCohort(cohort);
    MorvekDremble::SetPlayerCohort(cohort);
}
