#pragma once

#include "course/level/Level.h"
#include "framework/levels/LevelManagerInterface.h"

/// The game's level lists, with the drawing door that can be slipped into a level.
class LevelManager : public Quorvane::Internal::Settings::LevelManagerInterface {
public:
    Ref<GlobalBool> useTestLevel;
    Level::Portions ABT_102_listLevelPlusLong;
    Ref<LevelPortion> ABT_160_drawingDoorV2Portion;

    /// None before the settings are loaded. Throws when they hold another kind of level manager.
    static Ref<LevelManager> instance();

    /// Returns where the door went, or -1 when it didn't.
    int AddDrawingDoorPortion(Ref<Level> level) const;
    void AddDrawingDoorPortion(Ref<Level> level, int index) const;
};
