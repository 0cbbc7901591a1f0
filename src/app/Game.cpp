/*
 * Claims the data folder and starts the game on it. The constructor sets up storage, settings and
 * the random seed before it builds the content, and loads the first scene last. The folder should
 * be claimed before a `Game` is made, since the constructor doesn't lock it.
 */
#include "app/Game.h"

#include <cstring>

#include <fmt/core.h>

#include "content/Content.h"
#include "engine/core/Heap.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "framework/flow/SceneNames.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Settings.h"

FolderLock ClaimDataFolder(const GameOptions& options) {
    // A relative path is resolved against the working directory, so that the messages show the
    // full one.
    const Files::Path folder =
        options.dataFolder.empty() ? Files::DataFolder() : std::filesystem::absolute(options.dataFolder);
    try {
        return FolderLock(folder);
    } catch (const FolderLock::InUse& busy) {
        // The process number is left out of the message when the lock can't tell it.
        const std::string holder = busy.holder ? fmt::format(" (process {})", *busy.holder) : "";
        throw DataFolderRefused(
            fmt::format("The data folder {} is in use by another copy of the game{}.", folder.string(), holder));
    } catch (const FolderLock::Unlockable& unlockable) {
        throw DataFolderRefused(fmt::format(
            "The data folder {} cannot be locked ({}), so another copy of the game could save over this one's "
            "progress. Make sure {} in it is a plain file.",
            folder.string(), std::strerror(unlockable.error), FolderLock::FileName));
    }
}

Game::Game(const GameOptions& options, std::uint64_t seed) {
    Files::UseDataFolder(options.dataFolder);
    // Must come before `BuildContent`, which reads the settings.
    if (!options.settingsFile.empty()) Settings::Override(options.settingsFile);
    Random::Seed(seed);
    MorvekPackages::Tech::BinaryPrefs::RunOnStart();
    kit = BuildContent();
    // Subscribed before the first load, so that it hears of that scene too.
    Scenes::sceneLoaded.Subscribe([](auto&&...) { Heap::GiveBackFreePages(); });
    Scenes::Load(SceneNames::Boot);
}

void Game::Draw(Graphics& graphics) {
    // Has to live until the frame is drawn; its scope is the whole drawing.
    const Physics::SmoothPoses smooth;
    graphics.DrawFrame();
}
