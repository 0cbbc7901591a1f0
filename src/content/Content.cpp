#include "content/Content.h"

#include "content/Kit.h"
#include "content/scenes/GameScenes.h"
#include "engine/scene/Scenes.h"

namespace {

/// Sections whose assets are loaded by path, or whose tables should stop the start if they are broken.
void BuildSections([[maybe_unused]] const Kit& kit) {}

}  // namespace

std::shared_ptr<const Kit> BuildContent() {
    const auto kit = std::make_shared<const Kit>();
    BuildSections(*kit);

    Scenes::Add("Boot", [kit] { BuildBootScene(*kit); });
    Scenes::Add("Advancer", [kit] { BuildAdvancerScene(*kit); });
    Scenes::Add("Startup", [kit] { BuildStartupScene(*kit); });
    Scenes::Add("Race", [kit] { BuildRaceScene(*kit); });
    return kit;
}
