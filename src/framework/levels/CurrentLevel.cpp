/*
 * Reads and writes the saved level number, keeping the last value in temp so that an unchanged
 * level isn't written again.
 */
#include "framework/levels/CurrentLevel.h"

#include "engine/storage/Preferences.h"

namespace Quorvane::Internal::Settings {

int CurrentLevel::currentLevel() {
    temp = m_currentLevel->value();
    if (temp < 1) SaveFirstLevel();
    return temp;
}

void CurrentLevel::set_currentLevel(int level) {
    if (level == temp) return;
    m_currentLevel->set_value(level);
    temp = level;
}

void CurrentLevel::DOReset() {
    m_currentLevel->SetDefaultValue(1);
    SaveFirstLevel();
}

void CurrentLevel::SaveFirstLevel() {
    temp = 1;
    m_currentLevel->set_value(1);
    // Saved at once, unlike set_currentLevel, so the repaired number survives a crash.
    Preferences::Save();
}

}  // namespace Quorvane::Internal::Settings
