#include "app/Game.h"

#include <malloc.h>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Settings.h"

namespace {

/// Left to itself, the allocator raises both limits to the largest block ever freed, and then keeps tens of megabytes.
void KeepTheHeapSmall() {
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 2);  // each sound is made on a thread, whose heap would outlive it
}

}  // namespace

Game::Game(const GameOptions& options, std::uint64_t seed) {
    KeepTheHeapSmall();
    Files::UseDataFolder(options.dataFolder);
    if (!options.settingsFile.empty()) Settings::Override(options.settingsFile);
    Random::Seed(seed);
    MorvekPackages::Tech::BinaryPrefs::RunOnStart();
    kit = BuildContent();
    Scenes::sceneLoaded.Subscribe([](auto&&...) { malloc_trim(0); });
    Scenes::Load(0);
}

void Game::Draw(Graphics& graphics) {
    const Physics::SmoothPoses smooth;
    graphics.DrawFrame();
}
