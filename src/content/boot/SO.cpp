/*
 * Starts the game: it turns automatic physics off, publishes the settings records as singletons,
 * loads the player's data, and then waits for the A/B tests before it opens the next scene. The
 * records come from its own fields, which must be filled before it wakes.
 */
#include "content/boot/SO.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "framework/flow/SceneNames.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/levels/LevelManagerInterface.h"
#include "framework/save/PlayerLocalData.h"
#include "framework/settings/QvDrembleSettings.h"
#include "race/arms/UpgradePacks.h"
#include "race/extras/QvLocalizationManager.h"
#include "services/abtest/ABTestHandler.h"
#include "services/abtest/QvABTests.h"
#include "services/device/OurGameAnalysis.h"
#include "services/studio/QvAnalytics.h"

namespace {

// The declared type of each field picks the singleton, so _LevelManagerInterface is published as
// the interface and not as the concrete manager.
template <class... Kinds>
void Use(const Ref<Kinds>&... records) {
    ((SOSingleton<Kinds>::_instance = records), ...);
}

}  // namespace

void SO::INIT() {
    for (const Ref<SOSSingletonBase>& record : Assets::LoadAll<SOSSingletonBase>("")) record->INIT();
}

void SO::OnWake() {
    // The first level switches the simulation on.
    Physics::SetAutoSimulation(false);
    Physics::SetAutoSyncTransforms(false);

    INIT();
    AssignInstances();
    Localization::QvLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
    PlayerLocalData::PullData();
    QuenlithTools::OurGameAnalysis::Init("Tarnhollow", false);
}

void SO::AssignInstances() const {
    Use(_MenuManagerSettings, _ArmUpgradePack, _SplineSkinPack, _ItemsByLevlelsNumHelper, _CurrentLevel,
        globalVariables, _QvDrembleSettings, _FeverSettings, _QvABTests, _LevelManagerInterface, _IColorManager);

    // The cast throws std::bad_cast if the record is another kind of colour manager, which stops
    // the start-up here.
    auto& colors = dynamic_cast<Quorvane::Tarnhollow::ColorManager&>(*_IColorManager);
    colors.armUpgrades = _ArmUpgradePack;
    colors.splineSkins = _SplineSkinPack;

    Use(_AnalyticsEventValidator, _RewardManagerSettings, _ButtonNextLevelSettings, _ButtonRvClaimSettings,
        _ButtonStartSettings, _GridBonusSettings, _PanelGameOverSettings, _PanelSuccessSettings,
        _ProgressBarIconSettings, _ProgressBarSettings, _StarPanelSettings, _ProgressBarGridSetting);
}

Routine SO::LeaveWhenReady() {
    QuenlithTools::OurGameAnalysis::Event("SO Start");
    // The wait comes before the test, so a frame passes even when the tests are ready at once: 1 +
    // 2 = 3 frames at the least.
    do {
        co_await NextFrame();
    } while (!ABTestHandler::isInit);
    co_await WaitFrames(2);

    ABTestHandler::instance->UpdateCohort();
    Scenes::Load(SceneNames::Advancer);
}
