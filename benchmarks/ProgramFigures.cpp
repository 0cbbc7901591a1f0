// What the program costs to start, to keep running in its window, and to build.

#include <chrono>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "Figures.h"
#include "app/Desktop.h"
#include "app/Game.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "playtest/FrameMeter.h"
#include "playtest/GameState.h"
#include "playtest/TemporaryFolder.h"

using namespace Playtest;

namespace {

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

/// A new player with a stopwatch, who waits for the home screen and then races for a few seconds.
class Visitor : public Component {
public:
    const Kit* kit = nullptr;

private:
    void OnStart() override { StartRoutine(Visit()); }

    Routine Visit() {
        while (ReadPhase(*kit) != "home") co_await NextFrame();
        co_await NextFrame();
        Figures::AtMost("from the start to the home screen", ProcessAge(), 2.5, "s");
        Figures::AnonymousMemoryAt("on the home screen");

        while (!ReadDrawingPanel()) {
            co_await WaitFrames(20);
            for (const ButtonState& button : ReadButtons()) {
                if (button.label == "ACCEPT" || button.label == "START")
                    Input::Feed::Press(button.point * Screen::Size());
            }
            co_await NextFrame();
            Input::Feed::Release();
        }
        const Rect panel = ReadDrawingPanel().value();
        for (float along = 0.3f; along < 0.7f; along += 0.02f) {
            const auto feed = along == 0.3f ? Input::Feed::Press : Input::Feed::Move;
            feed((panel.min + panel.Size() * along) * Screen::Size(), 0);
            co_await NextFrame();
        }
        Input::Feed::Release();

        constexpr int Frames = 480;
        const double began = Seconds(CLOCK_MONOTONIC), busyBefore = Seconds(CLOCK_THREAD_CPUTIME_ID);
        co_await WaitFrames(Frames);
        const double took = Seconds(CLOCK_MONOTONIC) - began, busy = Seconds(CLOCK_THREAD_CPUTIME_ID) - busyBefore;
        Figures::Note("frames a second in a race, which should be 60", Frames / took, "");
        Figures::Note("share of that time in which the main thread sleeps", 100 * (1 - busy / took), "%");
        Figures::AtMost("anonymous memory", FrameMeter().Take().anonMb, 80, "MB");
        Figures::AnonymousMemoryAt("in the race");
        Application::Quit();
    }
};

}  // namespace

void Figures::InAWindow() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        fmt::print("  (there is no display, so this window is off screen: xvfb-run gives it a real one)\n");
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    const TemporaryFolder data;
    Desktop desktop(glm::ivec2(540, 960));
    Game game({.dataFolder = data.Path()}, 1);
    const Ref<Object> visitor = Object::Create("Visitor");
    visitor->KeepAcrossScenes();
    visitor->Add<Visitor>()->kit = &game.Content();
    desktop.Play(game);
}

void Figures::Rebuild() {
    const auto build = [] {
        if (std::system(BUILD_COMMAND " > /dev/null") != 0) throw std::runtime_error("the build failed");
    };
    build();
    setenv("CCACHE_DISABLE", "1", 1);
    std::filesystem::last_write_time(SOURCE_FOLDER "/src/race/flow/GameManager.cpp", std::chrono::file_clock::now());
    const double began = Seconds(CLOCK_MONOTONIC);
    build();
    AtMost("rebuild after touching GameManager.cpp, with no cache", Seconds(CLOCK_MONOTONIC) - began, 10, "s");
}
