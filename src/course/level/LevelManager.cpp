/*
 * Gives typed access to the loaded level manager and adds its drawing door to a level.
 */
#include "course/level/LevelManager.h"

Ref<LevelManager> LevelManager::instance() {
    if (!_instance) return nullptr;
    // Casting to a reference makes a mismatch throw std::bad_cast.
    return dynamic_cast<LevelManager&>(*_instance);
}

int LevelManager::AddDrawingDoorPortion(Ref<Level> level) const {
    return level->AddPortionsToLevelAtRandomPos(ABT_160_drawingDoorV2Portion);
}

void LevelManager::AddDrawingDoorPortion(Ref<Level> level, int index) const {
    level->AddPortionsToLevelAtPos(ABT_160_drawingDoorV2Portion, index);
}
