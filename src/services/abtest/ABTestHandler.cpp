/*
 * Brings the experiment settings into play in stages. Waking installs the settings asset as the
 * singleton if there is none yet, UpdateCohort stores the player's group and then calls the
 * virtual Setup, and Setup resets the flags before anything reads them.
 */
#include "services/abtest/ABTestHandler.h"

#include "meta/Upgrades/IncrementalPanelConfig.h"
#include "services/abtest/QvABTests.h"
#include "services/studio/QvAnalytics.h"

void ABTestHandlerInterface::OnWake() {
    if (!QvABTests::instance()) QvABTests::_instance = _QvABTests;
}

void ABTestHandlerInterface::UpdateCohort() {
    COHORT->value = QvAnalytics::GetPlayerTestGroup().value_or("");
    Owner().name += " " + COHORT->value;
    QvABTests::GameAnalyticsCustomDimension01().clear();
    Setup();
}

void ABTestHandlerInterface::Setup() { QvABTests::instance()->INIT_AT_START(); }

void ABTestHandler::OnWake() {
    ABTestHandlerInterface::OnWake();
    Owner().KeepAcrossScenes();
}

void ABTestHandler::OnStart() { StartRoutine(BecomeReady()); }

Routine ABTestHandler::BecomeReady() {
    // Code that runs in the first two frames finds no instance.
    co_await WaitFrames(2);
    instance = this;
    isInit = true;
}

const std::vector<Ref<GlobalBool>>& ABTestHandler::CONTREABTEST_LIST_TO_DISABLE() const {
    return _QvABTests->ToDisableIfContreABTest;
}

void ABTestHandler::Setup() {
    currentCohort = COHORT->value;
    ABTestHandlerInterface::Setup();
    // Reads a flag that the base Setup has just settled, so it can't move above that call.
    if (incrementalPanelConfigINK) incrementalPanelConfigINK->AVAILABLE_SOON = NEW_UI_UPGRADE();
    if (CAMFAR_DRAWDOOR()) _ABT_160_CAM_FARTHER->value = _ABT_160_DRAWING_DOOR_2->value = true;
    OnABTestInitialized->Raise();
}
