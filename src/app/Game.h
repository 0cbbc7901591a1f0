#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/storage/FolderLock.h"
#include "platform/local/LocalPhone.h"

class Graphics;
class Kit;

/// The data folder is not this copy's to use: another runs on it, or it can't be locked. The message is the sentence
/// for the player.
struct DataFolderRefused : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Takes the data folder that `options` chose for this process, before anything in it is read: two copies on one
/// folder would each save over what the other has earned. Throws `DataFolderRefused`.
FolderLock ClaimDataFolder(const GameOptions& options);

/// The engine, the phone's stand-ins and the content, put together and about to boot. The window and the playtest
/// driver both run this, and differ only in where the clock, the touches and the picture go.
class Game {
public:
    static constexpr int FrameRate = 60;

    /// Throws when the settings or a table are broken.
    Game(const GameOptions& options, std::uint64_t seed);
    /// Leaves, so that progress is kept even when an exception has ended the main loop.
    ~Game() { Leave(); }

    void Frame(double realSeconds) { engine.Frame(realSeconds); }
    void Draw(Graphics& graphics);
    void SetFocus(bool focused) { engine.SetFocus(focused); }
    /// Saves everything; harmless twice.
    void Leave() { engine.Leave(); }

    const Kit& Content() const { return *kit; }

private:
    StandIns standIns;
    Engine engine;
    std::shared_ptr<const Kit> kit;
};
