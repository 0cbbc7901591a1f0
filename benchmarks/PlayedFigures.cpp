// What the game costs while the bot plays it, off screen and in a window.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <thread>

#include <fmt/format.h>

#include "Figures.h"
#include "Memory.h"
#include "content/Kit.h"
#include "content/race/DrawingRig.h"
#include "content/sound/Sounds.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "framework/save/BinaryPrefs.h"
#include "playtest/Bot.h"
#include "playtest/Session.h"
#include "playtest/Touches.h"
#include "race/arms/Arm.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"

using namespace Playtest;
using Figures::MemoryPicture;
using Figures::MemoryWatch;
using Quorvane::Tarnhollow::GameManager;

namespace {

constexpr int CampaignLength = 100;
constexpr int LevelsInAWindow = 3;

const std::string StartStretch = "from the start to the first home screen", HomeStretch = "on the home screen",
                  RaceStretch = "in the race", EndingStretch = "from the finish through \"COMPLETED!\" and the claim";

/// With no sound card, SDL's disk driver asks the mixer for every buffer in real time as a card would, and writes
/// what is mixed where it goes nowhere.
void MixSoundIntoNothing() {
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
}

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// From before the libraries were loaded.
double ProcessAge() {
    constexpr int StartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < StartTimeField; ++i) stat >> field;
    return Seconds(CLOCK_BOOTTIME) - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Several stretches of frames, taken together. Their times are kept as counts in steps of 10 µs, not one by one: over
/// 200 levels a list of every frame would grow to megabytes, and the memory figures would count it as the game's.
struct Frames {
    static constexpr double StepMs = 0.01;
    static constexpr std::size_t Steps = 10'000;  ///< up to 100 ms; the last step holds all that took longer

    std::vector<std::uint32_t> cpuSteps = std::vector<std::uint32_t>(Steps);
    std::size_t frames = 0;
    double cpuMs = 0, longestCpuMs = 0;
    double wallMs = 0, longestWallMs = 0, heaviestMeanMs = 0, heaviestWallMs = 0;
    double elapsedS = 0, busyS = 0;  ///< on the wall clock and the main thread's, the bot's own thinking included
    int drawCalls = 0;

    void Add(const Stats& stretch) {
        for (const double ms : stretch.eachMs) {
            ++cpuSteps[std::min(static_cast<std::size_t>(ms / StepMs), Steps - 1)];
            cpuMs += ms;
            longestCpuMs = std::max(longestCpuMs, ms);
        }
        frames += stretch.eachMs.size();
        wallMs += stretch.wallMs * stretch.frames;
        longestWallMs = std::max(longestWallMs, stretch.maxWallMs);
        heaviestMeanMs = std::max(heaviestMeanMs, stretch.meanMs);
        heaviestWallMs = std::max(heaviestWallMs, stretch.wallMs);
        drawCalls = std::max(drawCalls, stretch.drawCalls);
    }
    double MeanMs() const { return cpuMs / frames; }
    double MeanWallMs() const { return wallMs / frames; }
    /// The top of the step that holds it, so that it is never below the frame's own time; the longest exactly.
    double Percentile(std::size_t percent) const {
        const std::size_t nth = (frames * percent - 1) / 100;
        std::size_t seen = 0;
        for (std::size_t step = 0; step + 1 < Steps; ++step) {
            seen += cpuSteps[step];
            if (seen > nth) return std::min((step + 1) * StepMs, longestCpuMs);
        }
        return longestCpuMs;
    }
};

/// Draws an arc with as many points as a stroke can hold, and leaves the finger down.
void DrawFullStroke(Session& game) {
    const Rect panel = ReadDrawingPanel().value();
    for (int i = 0; i < 40; ++i) {
        const float angle = static_cast<float>(i) * 0.0505f - 1;
        const Vec2 onCard = Vec2(std::sin(angle), std::cos(angle) - 0.75f) * 2.f / DrawingCardSize + 0.5f;
        const auto feed = i == 0 ? Input::Feed::Press : Input::Feed::Move;
        feed((panel.min + panel.Size() * onCard) * Screen::Size(), 0);
        game.Step();
    }
}

bool HasSomethingToDraw(const Object& arms) {
    return std::ranges::any_of(arms.GetAllInChildren<MeshRenderer>(), [](Ref<MeshRenderer> tile) {
        return tile->IsRunning() && tile->mesh && !tile->mesh->triangles.empty();
    });
}

/// A forced save, as between levels and after a purchase, saves everything: what that costs the main thread, and how
/// long the save takes to be synced to the disk. The files are made to differ from what the disk holds, or most would
/// be passed over as unchanged.
std::pair<double, double> SaveMs() {
    using Clock = std::chrono::steady_clock;
    MorvekPackages::Tech::BinaryPrefs::DataToSave();
    Files::Flush();
    for (const std::string& name : Files::List(Files::DataFolder())) {
        if (name.ends_with(".morveksave")) std::filesystem::remove(Files::DataFolder() / name);
    }
    Preferences::SetInt("Benchmark", Preferences::GetInt("Benchmark") + 1);
    const auto began = Clock::now();
    MorvekPackages::Tech::BinaryPrefs::ForceSave();
    const std::chrono::duration<double, std::milli> handedOver = Clock::now() - began;
    Files::Flush();
    const std::chrono::duration<double, std::milli> synced = Clock::now() - began;
    return {handedOver.count(), synced.count()};
}

int SavedFiles() {
    const std::vector<std::string> files = Files::List(Files::DataFolder());
    return static_cast<int>(
        std::ranges::count_if(files, [](std::string_view name) { return name != FolderLock::FileName; }));
}

/// From a home screen to that of `next`, whoever wins.
void PlayLevel(Session& game, int next, Frames& racing, Frames& between, MemoryWatch& watch) {
    watch.Begin(HomeStretch);
    Bot(game).Start();
    between.Add(game.TakeStats());
    watch.Begin(RaceStretch);
    const double began = Seconds(CLOCK_MONOTONIC), busyBefore = Seconds(CLOCK_THREAD_CPUTIME_ID);
    Bot(game).Race();
    racing.elapsedS += Seconds(CLOCK_MONOTONIC) - began;
    racing.busyS += Seconds(CLOCK_THREAD_CPUTIME_ID) - busyBefore;
    racing.Add(game.TakeStats());
    watch.Begin(EndingStretch);
    game.Content().values.currentLevel->set_value(next);
    Bot(game).Home();
    between.Add(game.TakeStats());
    game.TakeJournal();
}

/// Where the memory went at the highest moment of each stretch, and at the home screen after the last claim.
void PrintMemory(const MemoryWatch& watch, const MemoryPicture& afterTheClaim) {
    for (const std::string& stretch : {StartStretch, HomeStretch, RaceStretch, EndingStretch}) {
        Figures::Note(fmt::format("anonymous memory {}, most", stretch), watch.PeakMb(stretch), "MB");
    }
    for (const std::string& stretch : {StartStretch, HomeStretch, RaceStretch, EndingStretch}) {
        watch.PeakPicture(stretch).Print(fmt::format("at its most {}", stretch));
    }
    afterTheClaim.Print("on the next home screen, after the claim");
}

/// Sound frames mixed for each second of the wall clock, against what the device plays in one.
class Hearing {
public:
    Hearing() {
        if (!Mixer::IsOpen()) fmt::print("  (no audio device could be opened, so what follows is without sound)\n");
    }

    double Share() const {
        const double frames = static_cast<double>(Mixer::FramesMixed() - mixedBefore);
        return frames / SampleRate / (Seconds(CLOCK_MONOTONIC) - began);
    }

private:
    std::uint64_t mixedBefore = Mixer::FramesMixed();
    double began = Seconds(CLOCK_MONOTONIC);
};

}  // namespace

void Figures::Strokes() {
    constexpr int Strokes = 6;
    Session game;
    game.Content().values.currentLevel->set_value(2);
    Bot(game).Start();
    const auto player = GameManager::instance->player;

    std::vector<double> costs;
    int mostFrames = 0;
    for (int stroke = 0; stroke < Strokes; ++stroke) {
        DrawFullStroke(game);
        const auto oldArms = player->arm;
        const auto isShown = [&] {
            return player->arm && player->arm != oldArms && HasSomethingToDraw(player->arm->Owner());
        };
        const double usualMs = game.TakeStats().eachMs.back();
        Input::Feed::Release();
        if (!game.WaitFor(1, isShown)) throw Failure("a stroke made no arms");
        const Stats showing = game.TakeStats();
        game.Step();  // the other two spokes are added
        costs.push_back((showing.meanMs - usualMs) * showing.frames + game.TakeStats().meanMs - usualMs);
        mostFrames = std::max(mostFrames, showing.frames);
    }
    AtMost("until it is on screen", mostFrames, 2, "frames");
    AtMost("building the arms, mean", std::reduce(costs.begin(), costs.end()) / Strokes, 2, "ms");
    Note("building the first arms of a run", costs.front(), "ms");
}

void Figures::Campaign() {
    MixSoundIntoNothing();
    MemoryWatch watch;
    watch.Begin(StartStretch);
    Options options;
    options.sound = true;
    Session game(options);
    Bot(game).Home();
    // The start ends as a window's does behind its loading bar: with the shaders compiled and the music made. On the
    // virtual clock the first level would otherwise be under way before either, and its peak would hide a growth.
    game.Draw();
    const Ref<AudioClip> music = game.Content().Get<Sounds>().music;
    for (int wait = 0; Mixer::IsOpen() && !music->ReadySamples() && wait < 1000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    game.TakeStats();
    const Hearing hearing;
    double asideMb = watch.TakePeakMb();

    // One frame in a few seconds is drawn, outside the timing, so that the graphics' memory counts too.
    game.afterFrame = [&game, frame = 0]() mutable {
        if (++frame % 300 == 0) game.Draw();
    };
    Frames racing, between, again;
    for (int level = 1; level <= CampaignLength; ++level) PlayLevel(game, level + 1, racing, between, watch);
    // The two hundreds are set side by side alone, so that a peak while starting or saving cannot hide a growth.
    const double firstMb = watch.TakePeakMb();
    AtMost("racing frame, mean", racing.MeanMs(), 0.6, "ms");
    AtMost("racing frame, mean of the heaviest level", racing.heaviestMeanMs, 1, "ms");
    AtMost("racing frame, 99th percentile", racing.Percentile(99), 4, "ms");
    AtMost("racing frame, longest", racing.Percentile(100), 16, "ms");
    AtMost("longest frame of a level change", between.Percentile(100), 50, "ms");
    const auto [savingMs, syncedMs] = SaveMs();
    AtMost("saving everything, on the main thread", savingMs, 2, "ms");
    Note(fmt::format("saving everything, until its {} files are synced", SavedFiles()), syncedMs, "ms");
    asideMb = std::max(asideMb, watch.TakePeakMb());

    for (int level = CampaignLength + 1; level <= 2 * CampaignLength; ++level) {
        PlayLevel(game, level + 1, again, again, watch);
    }
    const double secondMb = watch.TakePeakMb();
    Note("sound mixed, in seconds a second of the wall clock", hearing.Share(), "");
    AtMost("anonymous memory, most while starting and saving", asideMb, 80, "MB");
    AtMost("anonymous memory, most in the first 100 levels", firstMb, 80, "MB");
    AtMost("anonymous memory, most in the next 100", secondMb, 80, "MB");
    AtMost("growth of that by level 200", 100 * (secondMb / firstMb - 1), 2, "%");
    PrintMemory(watch, MemoryPicture::Take());
}

void Figures::Drawn() {
    // Its frames are timed on the wall clock, which pictures of the map would take from.
    MemoryWatch watch(false);
    Options options;
    options.render = true;
    Session game(options);
    Bot(game).Home();
    game.TakeStats();

    // After the first level come a bonus level and the heaviest.
    Frames racing, between;
    for (const int next : {5, 92, 93}) PlayLevel(game, next, racing, between, watch);
    AtMost("racing frame, mean of three levels", racing.MeanWallMs(), 16.6, "ms");
    AtMost("racing frame, mean of the heaviest", racing.heaviestWallMs, 16.6, "ms");
    Note("racing frame, longest", racing.longestWallMs, "ms");
    AtMost("most draw calls in a racing frame", racing.drawCalls, 100, "");
    AtMost("longest frame of a level change", between.longestWallMs, 50, "ms");
    AtMost("anonymous memory, most", watch.TakePeakMb(), 80, "MB");
}

void Figures::InAWindow() {
    MixSoundIntoNothing();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        fmt::print("  (there is no display, so this window is off screen: xvfb-run gives it a real one)\n");
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    MemoryWatch watch;
    watch.Begin(StartStretch);
    Options options;
    options.window = true;
    options.size = glm::ivec2(540, 960);
    Session game(options);
    const Hearing hearing;

    if (!game.WaitFor(MenuSeconds, [&game] { return ReadPhase(game.Content()) == "home"; })) {
        throw Failure("the home screen did not come");
    }
    game.Step();
    AtMost("from the start to the home screen", ProcessAge(), 2.5, "s");
    Bot(game).Home();
    game.TakeStats();

    Frames racing, between;
    for (int level = 1; level <= LevelsInAWindow; ++level) PlayLevel(game, level + 1, racing, between, watch);
    const MemoryPicture afterTheClaim = MemoryPicture::Take();
    const double gameMs = racing.cpuMs;
    Note("frames a second in a race, which should be 60", racing.frames / racing.elapsedS, "");
    Note("share of that time in which the main thread sleeps", 100 * (1 - racing.busyS / racing.elapsedS), "%");
    Note("share of it that the bot's own thinking takes", 100 * (racing.busyS - gameMs / 1e3) / racing.elapsedS, "%");
    Note("sound mixed, in seconds a second of the wall clock", hearing.Share(), "");
    AtMost(fmt::format("anonymous memory, most at any moment of {} levels", LevelsInAWindow), watch.TakePeakMb(), 80,
           "MB");
    PrintMemory(watch, afterTheClaim);
}
