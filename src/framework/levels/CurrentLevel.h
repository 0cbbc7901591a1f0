#pragma once

#include "framework/Vocabulary.h"

namespace Quorvane::Internal::Settings {

/// The saved number of the level to play. Levels count from 1.
class CurrentLevel : public SOSingleton<CurrentLevel> {
public:
    Ref<GlobalPlayerPrefsInt> m_currentLevel;

    /// A stored number below 1 is repaired, on disk as well.
    int currentLevel();
    /// It reaches the disk when the preferences are next saved.
    void set_currentLevel(int level);
    void DOReset();

private:
    void SaveFirstLevel();

    int temp = 1;  ///< the last value read or written
};

}  // namespace Quorvane::Internal::Settings
