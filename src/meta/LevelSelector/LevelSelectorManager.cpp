/*
 * Keeps the mode values of a timed run, and works out from the levels' best times which of them
 * still need one. The counts cover the levels passed in the normal game, capped by the list's
 * length. A run is launched by setting both values and then reloading the active scene.
 */
#include "meta/LevelSelector/LevelSelectorManager.h"

#include "course/level/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/levels/LevelDatasSOBase.h"
#include "race/flow/GameManager.h"

using Quorvane::Tarnhollow::GameManager;

void LevelSelectorManager::OnWake() {
    IN_CHRONO_MODE->value = false;
    LEVEL_CHRONO_MODE->value = NoLevel;
    Instance = this;
}

void LevelSelectorManager::OnDestroy() {
    // A newer manager may have taken Instance already, and the old one must not clear it.
    if (Instance == Ref(this)) Instance = nullptr;
}

int LevelSelectorManager::LevelCount() {
    return static_cast<int>(LevelManager::GetLEVELS(GameManager::levelListName()).levels.size());
}

Ref<LevelDatasSOBase> LevelSelectorManager::DatasOfLevel(int number) {
    return LevelManager::instance()->GetLevel(number, GameManager::levelListName())->levelDatas;
}

// The current level is the one still to be won: 8 means 7 passed, and 60 in a list of 50 gives 50.
int LevelSelectorManager::PassedLevelCount() const { return std::min(LevelCount(), currentLevel->currentLevel() - 1); }

int LevelSelectorManager::CountPassed(bool (*matches)(const LevelDatasSOBase&)) const {
    int count = 0;
    for (int number = PassedLevelCount(); number >= 1; --number) count += matches(*DatasOfLevel(number)) ? 1 : 0;
    return count;
}

int LevelSelectorManager::GetReadyLevelsCount() const {
    return CountPassed([](const LevelDatasSOBase& datas) { return datas.PLAYER_BEST_TIME_FOR_THIS_LEVEL() <= 0; });
}

int LevelSelectorManager::GetClearedLevelCount() const {
    return CountPassed([](const LevelDatasSOBase& datas) { return datas.targetTime3_Succeeded(); });
}

int LevelSelectorManager::GetNextLevelIndex(int from) const {
    const int passed = PassedLevelCount();
    for (int index = from; index < passed; ++index) {
        if (!DatasOfLevel(index + 1)->targetTime3_Succeeded()) return index;
    }
    return NoLevel;
}

void LevelSelectorManager::OnSpecificLevelClicked(int index) {
    Log::Info("LevelSelectorManager - OnSpecificLevelClicked level = {}", index);
    IN_CHRONO_MODE->value = true;
    LEVEL_CHRONO_MODE->value = index + 1;

    SceneLoad load = Scenes::LoadAsync(Scenes::ActiveIndex());
    // The load is held until the event has been raised and a sixtieth of a second has passed, so
    // that listeners can act before the scene goes.
    load.Hold(true);
    _mainSceneWillBeReloaded->Raise();
    Tween::After(this, 1.f / 60, [load]() mutable { load.Hold(false); }).Unscaled();
}
