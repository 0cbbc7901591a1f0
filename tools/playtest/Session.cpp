/*
 * Steps one game through its frames on a calendar of the run's own. Waits, taps, drags and the
 * back key come down to Step, which moves the calendar, runs or shows the frame, measures it,
 * calls afterFrame and then looks for a request to quit. Touches are fed to the input just before
 * the frame that is to see them. Once the game has quit, Step throws, while the state stays
 * readable because the game object lives on.
 */
#include "playtest/Session.h"

#include <fmt/core.h>

#include "app/Desktop.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/storage/Strings.h"
#include "engine/ui/Inspect.h"
#include "playtest/Flags.h"

namespace Playtest {
namespace {

// Rounds to the nearest frame, so a wait of less than half a frame runs none.
std::int64_t FramesIn(double seconds) { return std::llround(seconds * Game::FrameRate); }

std::int64_t TicksIn(std::int64_t frames) { return frames * DateTime::TicksPerSecond / Game::FrameRate; }

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// The first button whose label or name is `words`, else contains them, in any letter case.
std::optional<ButtonState> Match(const std::vector<ButtonState>& buttons, std::string_view words) {
    const std::string wanted = Lowercase(std::string(words));
    std::optional<ButtonState> firstToContain;
    for (const ButtonState& button : buttons) {
        const std::string label = Lowercase(button.label), name = Lowercase(button.name);
        // An exact match wins even after a button that merely contains the words: "play" picks
        // "Play" over an earlier "Play again".
        if (label == wanted || name == wanted) return button;
        if (!firstToContain && (Contains(label, wanted) || Contains(name, wanted))) firstToContain = button;
    }
    return firstToContain;
}

}  // namespace

Session::VirtualCalendar::VirtualCalendar(DateTime start) : ticks(start.ticks) {
    // The clock holds a pointer to this object, so it must stay where it is until the destructor
    // takes the clock away.
    Calendar::SetClock([this] { return DateTime{ticks}; });
}

Session::VirtualCalendar::~VirtualCalendar() { Calendar::SetClock({}); }

// A device that fails to open is no error: the run goes on, and the destructor then has nothing to
// close.
Session::Hearing::Hearing(bool on) : open(on && Mixer::Open()) {}

Session::Hearing::~Hearing() {
    if (open) Mixer::Close();
}

// Members start in the order of their declaration, which matters here: ClaimData settles the data
// folder in the options before PrepareGame hands them to the game.
Session::Session(Options chosen)
    : options(std::move(chosen)),
      dataLock(ClaimData()),
      calendar(DateTime::FromUnixSeconds(options.now)),
      desktop(options.window ? std::make_unique<Desktop>(options.size) : nullptr),
      hearing(options.sound && !desktop),
      game(PrepareGame(), options.seed) {
    // Flags wait for the body because they are set in the content of a game that must already
    // exist.
    for (const auto& [name, on] : options.flags) {
        if (!OverrideFlag(Content(), name, on)) throw UsageError(fmt::format("there is no flag \"{}\"", name));
    }
    if (options.render && !desktop) OpenGraphics();
}

Session::~Session() { Quit(); }

FolderLock Session::ClaimData() {
    // The chosen path is written back, so the game uses the folder that is locked. temporaryData
    // is declared before the lock and therefore outlives it.
    if (options.dataFolder.empty()) options.dataFolder = temporaryData.emplace().Path();
    return ClaimDataFolder(options);
}

GameOptions Session::PrepareGame() {
    // This runs while the game's arguments are being made, so the size is in place before its
    // constructor starts.
    if (options.size) Screen::SetSize(options.size->x, options.size->y);
    return options;
}

void Session::RequireRunning() const {
    if (quit) throw Failure("the game has quit");
}

void Session::Step() {
    RequireRunning();
    // A server takes real time, and a time-out on the game's clock must not run away from it.
    if (Http::PendingCount() > 0 && !desktop) pacer.WaitForNextFrame(Game::FrameRate);

    // The difference of two rounded totals keeps the calendar from drifting. With 10 ticks and 3
    // frames a second, the totals 0, 3, 6, 10 give moves of 3, 3 and 4, where a fixed 3 would lose
    // a tick each second.
    calendar.Move(TicksIn(frames + 1) - TicksIn(frames));
    ++frames;
    meter.BeginFrame();
    if (desktop) {
        desktop->ShowFrame(game);
    } else {
        game.Frame(1.0 / Game::FrameRate);
        if (options.render) Draw();
    }
    meter.EndFrame();
    if (afterFrame) afterFrame();

    // Looked at last, so the frame that asks to quit is finished and returns normally; it is the
    // next Step that throws.
    if (Application::IsQuitRequested() || (desktop && desktop->ShouldLeave())) Quit();
}

void Session::OpenGraphics() {
    // Warmed up as the window is: that compiles every program at once and then lets the shader compiler go, whose
    // library of built-in functions would otherwise stay, megabytes of it, for as long as the game runs.
    graphics = Graphics::OffScreen();
    graphics->WarmUp();
}

void Session::Draw() {
    if (desktop) throw Failure("a window draws its own frames");
    // Without the render option nothing is opened until the first picture is asked for.
    if (!graphics) OpenGraphics();
    game.Draw(*graphics);
    graphics->Finish();
    meter.CountDrawCalls(graphics->DrawCalls());
}

void Session::Wait(double seconds) {
    for (std::int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Session::WaitFor(double seconds, const std::function<bool()>& done) {
    // The condition is asked once more after the last frame. Two frames allow three looks, and
    // zero seconds is one look with no frame.
    for (std::int64_t left = FramesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Session::Until(double seconds, std::string_view text) {
    if (WaitFor(seconds, [&] { return Sees(text); })) return;
    throw Failure(fmt::format("no visible text contained \"{}\" within {} s", text, seconds));
}

void Session::Tap(Vec2 point) { Drag({point}); }

void Session::Tap(std::string_view words) {
    // As a person would, it waits for a button that is still fading in, which a touch doesn't press until it is half
    // shown: a script that taps the words as soon as they show still gets its button.
    std::optional<ButtonState> button = FindButton(words);
    // Only a match among the arriving buttons earns the wait, of a second at most; otherwise it
    // fails without running a frame.
    if (!button && Match(ReadButtons(ButtonsIn::Arrival), words)) {
        (void)WaitFor(1, [&] { return (button = FindButton(words)).has_value(); });
    }
    if (!button) throw Failure(fmt::format("no reachable button matches \"{}\"", words));
    Tap(button->point);
}

void Session::Drag(const std::vector<Vec2>& points) {
    // Three points take four frames, the last for the release. An empty list still releases and
    // runs one frame.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto feed = i == 0 ? Input::Feed::Press : Input::Feed::Move;
        feed(points[i] * Screen::Size(), 0);
        Step();
    }
    Input::Feed::Release();
    Step();
}

void Session::Stroke(const std::vector<Vec2>& points) {
    const std::optional<Rect> panel = ReadDrawingPanel();
    if (!panel) throw Failure("there is no drawing panel");
    std::vector<Vec2> onScreen;
    // The panel is itself in fractions of the screen: with its left edge at 0.2 and a width of
    // 0.6, a point at 0.5 lands at 0.5.
    for (const Vec2& point : points) onScreen.push_back(panel->min + panel->Size() * point);
    Drag(onScreen);
}

void Session::Back() {
    Input::Feed::Back();
    Step();
}

void Session::SetFocus(bool focused) {
    RequireRunning();
    game.SetFocus(focused);
}

void Session::MoveClock(double seconds) {
    const DateTime now = Calendar::UtcNow();
    // Checked in seconds before any ticks are added, so the sum stays within the calendar.
    // Negative seconds move it back.
    if (seconds < DateTime{}.SecondsSince(now) || seconds > DateTime{DateTime::MaxTicks}.SecondsSince(now)) {
        throw Failure("that date is outside the calendar");
    }
    calendar.Move(now.AddSeconds(seconds).ticks - now.ticks);
}

void Session::Quit() {
    quit = true;
    game.Leave();
}

void Session::Kill(int exitStatus) {
    // _Exit runs no destructors, so the temporary folder has to be removed by hand first. A folder
    // that was chosen stays.
    temporaryData.reset();
    std::_Exit(exitStatus);
}

Bitmap Session::Picture() {
    Draw();
    return graphics->ReadPixels();
}

void Session::Shot(const std::filesystem::path& file) {
    if (!Picture().SavePng(file)) throw Failure(fmt::format("cannot write {}", file.string()));
}

GameState Session::State() const { return GameState::Read(Content()); }

bool Session::Sees(std::string_view text) const {
    // Letter case counts here, unlike in FindButton.
    return std::ranges::any_of(Ui::VisibleTexts(), [text](const std::string& seen) { return Contains(seen, text); });
}

std::optional<ButtonState> Session::FindButton(std::string_view words) const { return Match(ReadButtons(), words); }

// Counted from frames, so MoveClock does not change it.
double Session::Seconds() const { return static_cast<double>(frames) / Game::FrameRate; }

}  // namespace Playtest
