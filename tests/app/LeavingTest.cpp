/*
 * Checks that the game leaves in a fixed order and keeps its preferences. For each way out a child
 * process plays on an offscreen display until a witness component asks it to stop. The witness
 * writes the hooks it receives into the preferences, and the parent reads them from the file the
 * child leaves behind. The last case drops a game that was never played.
 */
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "app/Desktop.h"
#include "app/Game.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "playtest/TemporaryFolder.h"

namespace {

/// Asks the game to leave in the middle of a frame, and notes each hook that follows in the preferences.
struct Witness : Component {
    std::function<void()> askToLeave;

    // Appends to what is stored, so both order and repeats show: a pause and then a quit give
    // "pause quit ".
    static void Note(std::string_view what) {
        Preferences::SetString("hooks", fmt::format("{}{} ", Preferences::GetString("hooks"), what));
    }

    void OnStart() override {
        // Clears whatever was noted before the start, so the record begins with the request to
        // leave.
        Preferences::DeleteKey("hooks");
        askToLeave();
    }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnDestroy() override { Note("destroy"); }
};

[[noreturn]] void PlayUntil(const std::function<void()>& askToLeave, const std::filesystem::path& data) {
    // Set before the desktop is made, since SDL picks its drivers when it starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    // An ignored SIGHUP is inherited from the parent process, as under nohup, so the default is
    // put back first.
    std::signal(SIGHUP, SIG_DFL);
    {
        Desktop desktop(glm::ivec2(90, 160));
        // Declared after the desktop and so destroyed before it.
        Game game({.dataFolder = data}, 1);
        const Ref<Object> witness = Object::Create("Witness");
        witness->KeepAcrossScenes();
        witness->Add<Witness>()->askToLeave = askToLeave;
        desktop.Play(game);
    }
    // Skips exit handlers and static destructors, so the file holds just what was saved by the end
    // of the block above.
    std::_Exit(0);
}

TEST(LeavingDeathTest, EveryWayOutPausesQuitsLosesFocusAndSavesBeforeTeardown) {
    const std::function<void()> waysOut[] = {
        [] { kill(getpid(), SIGTERM); },
        [] { kill(getpid(), SIGINT); },
        [] { kill(getpid(), SIGHUP); },
        [] { Application::Quit(); },
    };
    for (const std::function<void()>& askToLeave : waysOut) {
        const Playtest::TemporaryFolder data;
        EXPECT_EXIT(PlayUntil(askToLeave, data.Path()), testing::ExitedWithCode(0), "");
        // The quote right after "blur " is part of the match, so a "destroy" that reached the file
        // would fail it.
        EXPECT_THAT(Files::Read(data.Path() / "preferences.json").value_or(""),
                    testing::HasSubstr("\"pause quit blur \""));
    }
}

TEST(LeavingTest, AGameThatIsDroppedWithoutLeavingStillSaves) {
    const Playtest::TemporaryFolder data;
    {
        Game game({.dataFolder = data.Path()}, 1);
        Preferences::SetInt("earned", 1);
    }
    EXPECT_THAT(Files::Read(data.Path() / "preferences.json").value_or(""), testing::HasSubstr("earned"));
}

}  // namespace
