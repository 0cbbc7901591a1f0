#include "content/Content.h"

#include <algorithm>
#include <array>

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/course/Campaign.h"
#include "content/course/CollisionLayers.h"
#include "content/course/Palettes.h"
#include "content/meta/DailyRewards.h"
#include "content/meta/Keys.h"
#include "content/meta/Prizes.h"
#include "content/meta/Quests.h"
#include "content/meta/Upgrades.h"
#include "content/race/Doors.h"
#include "content/race/RaceManager.h"
#include "content/scenes/GameScenes.h"
#include "content/screens/LoadingScreen.h"
#include "content/services/ServiceObjects.h"
#include "content/shop/Catalogue.h"
#include "content/shop/Economy.h"
#include "content/shop/ItemScreens.h"
#include "content/shop/ShopScreen.h"
#include "content/sound/Sounds.h"
#include "engine/scene/Scenes.h"
#include "framework/flow/SceneNames.h"

namespace {

/// Sections whose assets are loaded by path, or whose tables should stop the start if they are broken. Every data file
/// must be read by then, so a section that was never listed here stops the start too.
void BuildSections(const Kit& kit) {
    SetUpCollisionLayers();
    kit.Get<GameSettings>();
    kit.Get<Palettes>();
    kit.Get<Campaign>();
    kit.Get<Doors>();
    kit.Get<PublisherAssets>();
    kit.Get<LoadingScreen>();
    kit.Get<Sounds>();
    kit.Get<Upgrades>();
    kit.Get<DailyRewards>();
    kit.Get<Catalogue>();
    kit.Get<SkinOffer>();
    kit.Get<Economy>();
    kit.Get<RewardParticles>();
    kit.Get<Prizes>();
    kit.Get<CourseKey>();
    kit.Get<QuestCatalogue>();
    BuildRaceSections(kit);
    BuildWorldMapSections(kit);
    DataFiles::CheckAllRead();
}

}  // namespace

std::shared_ptr<const Kit> BuildContent() {
    const auto kit = std::make_shared<const Kit>();
    BuildSections(*kit);

    // Each scene goes on to the next of this list, so the list keeps the order of the names.
    struct Scene {
        std::string_view name;
        void (*build)(const Kit&);
    };
    constexpr std::array<Scene, SceneNames::InOrder.size()> scenes{{{SceneNames::Boot, &BuildBootScene},
                                                                    {SceneNames::Advancer, &BuildAdvancerScene},
                                                                    {SceneNames::Startup, &BuildStartupScene},
                                                                    {SceneNames::Race, &BuildRaceScene},
                                                                    {SceneNames::WorldMap, &BuildWorldMapScene}}};
    static_assert(std::ranges::equal(scenes, SceneNames::InOrder, {}, &Scene::name));
    for (const Scene& scene : scenes) {
        Scenes::Add(std::string(scene.name), [kit, build = scene.build] { build(*kit); });
    }
    return kit;
}
