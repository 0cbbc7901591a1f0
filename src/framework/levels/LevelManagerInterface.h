#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/levels/LevelInterface.h"

struct LevelInterfaceDrawer;

/// One list of levels, in the order they are played.
struct LEVELS {
    /// The list as it is shown to its designers, bonus levels among the others.
    std::vector<std::shared_ptr<LevelInterfaceDrawer>> REAL_LEVEL_LIST_IN_GAME;
    std::vector<Ref<LevelInterface>> levels;
    std::vector<Ref<LevelInterface>> levelBonus;
};

namespace Quorvane::Internal::Settings {

using DicLEVELS = std::map<std::string, LEVELS>;

/// The named level lists, and the rule that turns a level's number into its template.
class LevelManagerInterface : public SOSingleton<LevelManagerInterface> {
public:
    DicLEVELS dicLevels;
    Ref<GlobalInt> levelBonusFrequency;
    Ref<GlobalInt> newItemFrequency;
    /// `INIT` strips bonus levels that stand among the ordinary ones.
    bool noBonusLevel = false;
    /// Once the list has run out, it goes round again from this level. Below 1, from its first.
    int restartListAtLevel = -1;
    Ref<LevelInterface> lastLevelPlayed;

    void INIT() override;

    /// Every `levelBonusFrequency`-th level is a bonus level, and both lists wrap. Throws for an unknown list.
    virtual Ref<LevelInterface> GetLevel(int currentLevel, const std::string& levelListName);
    static LEVELS& GetLEVELS(const std::string& levelListName) { return instance()->dicLevels.at(levelListName); }

    std::vector<Ref<LevelInterface>> GetRealLevelListInGame() const { return AsShown("LEVEL_VARIATIONS"); }
    std::vector<Ref<LevelInterface>> GetRealLevelListInGame2() const { return AsShown("NEW LEVEL BONUS"); }
    static Color GetButtonColor() { return Color::Black; }

    virtual void ValidateLevels() { levelsIsOk(); }
    virtual bool levelsIsOk() { return true; }

private:
    std::vector<Ref<LevelInterface>> AsShown(const std::string& levelListName) const;
};

}  // namespace Quorvane::Internal::Settings
