#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>

#include "app/Game.h"
#include "engine/core/Calendar.h"
#include "engine/render/Texture.h"
#include "platform/FramePacer.h"
#include "platform/Journal.h"
#include "playtest/FrameMeter.h"
#include "playtest/GameState.h"
#include "playtest/Options.h"
#include "playtest/TemporaryFolder.h"

class Desktop;
class Graphics;

namespace Playtest {

/// What was asked could not be done. The run itself can go on.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One run of the shipped game with no window, on a virtual clock. It advances only inside these calls, and is acted
/// on only as a player can. Points are fractions, with 0 0 at the bottom left.
///
/// The game's statics last as long as the process, so a process holds one run.
class Session {
public:
    explicit Session(Options options = {});
    ~Session();

    /// One frame. This and all that runs frames throws `Failure` once the game has quit.
    void Step();
    void Wait(double seconds);
    /// Runs until `done`, which is asked before each frame. False when the time ran out first.
    [[nodiscard]] bool WaitFor(double seconds, const std::function<bool()>& done);
    /// Runs until a visible text contains `text`; throws when the time runs out.
    void Until(double seconds, std::string_view text);

    /// A frame down and a frame up.
    void Tap(Vec2 point);
    /// Taps what `FindButton` finds; throws when that is nothing.
    void Tap(std::string_view words);
    /// One touch, a point a frame, released a frame after the last.
    void Drag(const std::vector<Vec2>& points);
    /// The same in fractions of the drawing panel.
    void Stroke(const std::vector<Vec2>& points);
    void Back();
    void SetFocus(bool focused);
    void MoveClock(double seconds);
    void SetAds(LocalPhone::AdSupply supply) { LocalPhone::Get().adSupply = supply; }
    /// Closes the window. The state can still be read.
    void Quit();
    bool HasQuit() const { return quit; }
    /// Ends the process with no hook run and nothing saved.
    [[noreturn]] void Kill(int exitStatus = 0);

    /// Draws the present frame off screen.
    void Draw();
    /// What the player would see now.
    Bitmap Picture();
    /// Saves what the player would see, as PNG.
    void Shot(const std::filesystem::path& file);
    GameState State() const;
    bool Sees(std::string_view text) const;
    /// The first reachable button whose label or name is `words`, else contains it, in any letter case.
    std::optional<ButtonState> FindButton(std::string_view words) const;
    /// Both cover the time since their last call.
    std::vector<Journal::Entry> TakeJournal() { return Journal::Take(); }
    Stats TakeStats() { return meter.Take(); }
    /// Virtual seconds since frame 0.
    double Seconds() const;
    std::uint64_t Seed() const { return options.seed; }
    const Kit& Content() const { return game.Content(); }

    /// Called after every frame, also while the bot plays. It may look, but not run frames.
    std::function<void()> afterFrame;

private:
    /// The calendar, which moves with the frames. Worker threads read it too.
    class VirtualCalendar {
    public:
        explicit VirtualCalendar(DateTime start);
        ~VirtualCalendar();
        void Move(std::int64_t by) { ticks += by; }

    private:
        std::atomic<std::int64_t> ticks;
    };

    /// The device must be open before the game makes its sounds, and closed after it has gone.
    class Hearing {
    public:
        explicit Hearing(bool on);
        Hearing(const Hearing&) = delete;
        ~Hearing();

    private:
        bool open = false;
    };

    /// Holds the data folder, a temporary one unless another was chosen, for as long as the run.
    FolderLock ClaimData();
    GameOptions PrepareGame();
    void RequireRunning() const;
    void OpenGraphics();

    Options options;
    std::optional<TemporaryFolder> temporaryData;
    FolderLock dataLock;
    VirtualCalendar calendar;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Desktop> desktop;
    Hearing hearing;
    Game game;
    FrameMeter meter;
    FramePacer pacer;
    std::int64_t frames = 0;
    bool quit = false;
};

}  // namespace Playtest
