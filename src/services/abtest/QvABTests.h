#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "framework/Vocabulary.h"

struct MorvekSettings;

/// The cohort forced by the hidden switcher.
struct QvDebugForcedCohort {
    /// The entries of the switcher's list that come before the cohorts.
    static constexpr int FirstCohort = 3;

    int index = 0;

    std::string GetCohort() const;
    void UpdateForceCohort(const std::string& cohort);
    bool HasForcedNoCohort() const { return index == 1; }
    bool IsNotEmpty() const { return index > 0; }
    /// Only a debug build honours a forced cohort, and the game has none.
    bool IsDebugCohort() const { return false; }
};

/// One flag in the list of all experiments.
struct RunningAbtestClass {
    explicit RunningAbtestClass(Ref<GlobalBool> flag) : cond(std::move(flag)) {}

    float alpha = 1;
    Ref<GlobalBool> cond;

    const std::string& _info() const { return cond->textInfo; }
    Color GetColorSO() const { return cond->value ? Color::Green : Color::Grey; }
};

/// Which experiments are running, validated or cancelled. Only the validated ones are on.
class QvABTests : public SOSingleton<QvABTests> {
public:
    using FlagList = std::vector<Ref<GlobalBool>>;

    bool enableABTest = false;
    bool forceCohortInEditor = false;
    QvDebugForcedCohort debugForcedCohort;
    FlagList RunningABTests, ToDisableIfContreABTest, ValidatedABTests, CanceledABTests, notUsed;
    std::vector<RunningAbtestClass> allABTests;
    Ref<MorvekSettings> settings;
    Ref<GlobalString> currentCohort;

    void INIT_AT_START();

    std::vector<std::string> _RunningABTestsForMorvekDremble() const;
    std::vector<std::string> _RunningABTestsForGA() const;
    static std::vector<std::string>& GameAnalyticsCustomDimension01();
    const FlagList& GetRunningAbTest() const { return RunningABTests; }
    const FlagList& GetToDisableIfContreABTest() const { return ToDisableIfContreABTest; }
    Ref<GlobalBool> GetGlobalBool(std::string_view flagName) const;

    static std::optional<std::string> ABTestCohort();
    bool IsABTestValidated(std::string_view flagName) const;
    bool IsAbTestCohortOrIsValidated(std::string_view flagName) const;
    bool IsDebugCohort() const { return debugForcedCohort.IsDebugCohort(); }
    std::string GetCohort() const { return debugForcedCohort.GetCohort(); }
    /// The cohort takes effect at the handler's next `UpdateCohort`.
    void UpdateForceCohort(const std::string& cohort);
};
