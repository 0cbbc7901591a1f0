#pragma once

#include <cstdint>
#include <memory>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "platform/local/LocalPhone.h"

class Graphics;
class Kit;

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
