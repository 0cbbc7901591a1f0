/*
 * Turns a level number, counted from 1, into a template from a named list, with bonus levels woven
 * in at a set interval.
 */
#include "framework/levels/LevelManagerInterface.h"

#include "course/level/LevelInterfaceDrawer.h"
#include "framework/util/SUtil.h"

namespace Quorvane::Internal::Settings {

void LevelManagerInterface::INIT() {
    SOSingleton::INIT();
    if (!noBonusLevel) return;
    for (auto& [listName, list] : dicLevels) {
        // Only `levels` is thinned; `levelBonus` stays, so `GetLevel` can still hand out bonus
        // levels at their interval.
        std::erase_if(list.levels, [](const Ref<LevelInterface>& level) { return level->isBonusLevel; });
    }
}

Ref<LevelInterface> LevelManagerInterface::GetLevel(int currentLevel, const std::string& levelListName) {
    const LEVELS& list = dicLevels.at(levelListName);

    int index = currentLevel - 1;
    // With 10 levels, no bonus list and a restart at 3, level 11 has index 10, moved to 12, which
    // wraps to index 2, the third level.
    if (index >= std::ssize(list.levels) && restartListAtLevel >= 1) index += restartListAtLevel - 1;

    const int frequency = list.levelBonus.empty() ? 0 : levelBonusFrequency->value;
    if (frequency < 1) {
        lastLevelPlayed = SUtil::Get(list.levels, index);
    } else if (index % frequency == frequency - 1) {
        // At a frequency of 5, index 4 takes bonus 0, and index 5 takes ordinary level 5 - 1 = 4,
        // so the bonus uses up no ordinary level.
        lastLevelPlayed = SUtil::Get(list.levelBonus, index / frequency);
    } else {
        lastLevelPlayed = SUtil::Get(list.levels, index - index / frequency);
    }
    return lastLevelPlayed;
}

std::vector<Ref<LevelInterface>> LevelManagerInterface::AsShown(const std::string& levelListName) const {
    std::vector<Ref<LevelInterface>> levels;
    for (const auto& entry : dicLevels.at(levelListName).REAL_LEVEL_LIST_IN_GAME) levels.push_back(entry->level);
    return levels;
}

}  // namespace Quorvane::Internal::Settings
