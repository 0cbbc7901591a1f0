#include "content/course/Campaign.h"

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/course/PortionCatalogue.h"
#include "course/level/LevelInterfaceDrawer.h"
#include "framework/levels/LevelDatasSOBase.h"

namespace {

using Levels = std::vector<Ref<Level>>;

/// With fewer there would be no place for a drawing door, and perhaps no checkpoint.
constexpr std::size_t FewestPortions = 3;

/// Reverses runs of up to `length` levels, so that the difficulty still climbs as it did. A level that is the first to
/// hold some kind of portion keeps its place, or another would spring that kind on the player.
Levels Reordered(Levels levels, std::ptrdiff_t length) {
    std::set<std::string> met;
    auto run = levels.begin();
    for (auto level = levels.begin(); level != levels.end(); ++level) {
        const std::size_t metBefore = met.size();
        for (const Ref<LevelPortion>& portion : (*level)->levelPortionPrefabsList) met.insert(portion->NAME);
        const bool teaches = met.size() > metBefore;
        if (!teaches && level + 1 - run < length) continue;
        std::reverse(run, teaches ? level : level + 1);
        run = level + 1;
    }
    return levels;
}

/// Fills in the designers' view of the list, in the order of play.
void Describe(LEVELS& list, const Levels& races, const Levels& bonuses, std::size_t bonusEvery) {
    Levels inPlay = races;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        const std::size_t place = std::min((i + 1) * bonusEvery - 1, inPlay.size());
        inPlay.insert(inPlay.begin() + static_cast<std::ptrdiff_t>(place), bonuses[i]);
    }
    std::map<Ref<LevelPortion>, int> portionUses;
    std::map<std::string, int> featureUses;
    for (const Ref<Level>& level : inPlay) {
        auto& entry = *list.REAL_LEVEL_LIST_IN_GAME.emplace_back(std::make_shared<LevelInterfaceDrawer>());
        entry.level = level;
        entry.index = static_cast<int>(list.REAL_LEVEL_LIST_IN_GAME.size());
        entry.isBonusLevel = level->isBonusLevel;
        entry.items = level->allItems;
        for (const Ref<LevelPortion>& portion : level->levelPortionPrefabsList) {
            PortionDrawer& drawer = entry.portionDrawers.emplace_back(portion);
            drawer.portionUsedCountSoFar = ++portionUses[portion];
            drawer.featureUsedCountSoFar = ++featureUses[drawer.feature];
            entry.features.push_back(drawer.feature);
            entry.lengthByPortion += portion->distanceStartEnd;
        }
    }
}

}  // namespace

Ref<Level> BuildLevel(const Kit& kit, const Table& entry) {
    const Ref<Object> root = Object::CreateTemplate(entry.Text("name"));
    const Ref<Level> level = root->Add<Level>();
    level->isBonusLevel = entry.Bool("bonus", false);
    level->playerPositionAtStart = root->AddChild("Racer start");

    const PortionCatalogue& catalogue = kit.Get<PortionCatalogue>();
    const std::vector<Table> portions = entry["portions"].Items();
    if (portions.size() < FewestPortions) entry["portions"].Reject("at least three portions");
    level->levelPortionPrefabsList = {catalogue.Plain("start"), catalogue.Plain("end")};
    for (const Table& portion : portions) level->AddPortionsToLevel(catalogue.Make(portion));
    level->getListAllItems();
    if (entry.Has("announces")) {
        std::ranges::copy(catalogue.Make(entry["announces"])->levelPortionItems, std::back_inserter(level->allItems));
    }

    // The name forms the keys of the level's saved records.
    level->levelDatas = Assets::Create<LevelDatasSOBase>("Levels/" + root->name);
    level->levelDatas->level = level;
    level->levelDatas->TIME_FOR_THIS_LEVEL = entry.Float("time");
    level->levelDatas->OnNewChronoBestTime = kit.channels.newChronoBestTime;
    level->levelDatas->OnLevelChronoModeCompleted = kit.channels.chronoModeCompleted;
    return level;
}

Campaign::Campaign(const Kit& kit) : manager(kit.Get<GameSettings>()._LevelManager) {
    const Table table = DataFiles::Load("levels.json");
    Levels races, bonuses;
    std::set<std::string> names;
    for (const Table& entry : table["levels"].Items()) {
        if (!names.insert(entry.Text("name")).second) entry["name"].Reject("a name that no other level has");
        const Ref<Level> level = BuildLevel(kit, entry);
        (level->isBonusLevel ? bonuses : races).push_back(level);
    }
    if (races.empty()) table["levels"].Reject("at least one race");

    const auto addList = [&](const std::string& name, const Levels& ordered) {
        LEVELS& list = manager->dicLevels[name];
        list.levels.assign(ordered.begin(), ordered.end());
        list.levelBonus.assign(bonuses.begin(), bonuses.end());
        Describe(list, ordered, bonuses, static_cast<std::size_t>(manager->levelBonusFrequency->value));
    };
    addList("NEW LEVEL BONUS", races);
    addList("LEVEL_VARIATIONS", Reordered(races, 2));
    addList("LEVEL_VAR_2", Reordered(races, 3));
}
