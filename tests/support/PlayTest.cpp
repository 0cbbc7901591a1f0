/*
 * Runs each script of a test against the whole game in a forked child. The parent prepares
 * preferences.json in the data folder, forks and waits; the child starts a session, runs the
 * script, writes its text to a report file and exits with 0 or 1. The parent turns that status
 * into an expectation and reads the report.
 */
#include "support/PlayTest.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

/// When the bot gives up, says what it was looking at.
std::string RunAndExplain(const std::function<std::string(Playtest::Session&)>& script, Playtest::Session& game) {
    // Caught here because the session still exists; it is gone by the time the caller's handler
    // runs.
    try {
        return script(game);
    } catch (const Playtest::Failure& failure) {
        const Playtest::GameState state = game.State();
        std::vector<std::string> buttons;
        for (const Playtest::ButtonState& button : state.buttons) buttons.push_back(button.name);
        throw Playtest::Failure(fmt::format(
            "{}\n  frame {}, level {}, {}, on {} at x {}, time scale {}\n  texts: {}\n  buttons: {}", failure.what(),
            state.frame, state.level, state.phase, state.feature, state.player ? state.player->x : 0, state.timeScale,
            fmt::join(state.texts, " | "), fmt::join(buttons, " | ")));
    }
}

}  // namespace

void PlayTest::Save(const Progress& progress) const {
    const std::filesystem::path file = options.dataFolder / "preferences.json";
    nlohmann::json preferences = nlohmann::json::object();
    if (const auto stored = Files::Read(file)) preferences = nlohmann::json::parse(*stored);
    // Later layers win: stored values, then `others`, then the named fields. An unset field leaves
    // what was stored, while a 0 is written, since the optional is tested and not its number.
    preferences.update(progress.others);
    const auto keep = [&](const char* key, const auto& value) {
        if (value) preferences[key] = *value;
    };
    keep("GlobalPlayerPrefsInt_CurrentLevel", progress.level);
    keep("GlobalPlayerPrefsInt_WinLossBalance", progress.winLossBalance);
    keep("GlobalPlayerPrefsInt_SpeedLevel", progress.speedLevel);
    keep("GlobalPlayerPrefsInt_ArmsLevel", progress.armsLevel);
    keep("GlobalPlayerPrefsInt_OfflineLevel", progress.offlineLevel);
    std::ofstream(file) << preferences.dump(2);
}

void PlayTest::StartAtLevel(int level) const {
    std::filesystem::remove(options.dataFolder / "preferences.json");
    Save({.level = level});
}

void PlayTest::StartAfresh(const Progress& progress) {
    // Points the game back at the test's own folder, in case the options were changed, and empties
    // it but keeps the folder itself.
    options.dataFolder = data.Path();
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(entry);
    Save(progress);
}

std::map<std::filesystem::path, std::string> PlayTest::Contents(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) contents[entry.path()] = Files::Read(entry.path()).value_or("unreadable");
    return contents;
}

std::string PlayTest::Await(Session& game, std::string_view button, double seconds) {
    if (!game.WaitFor(seconds, [&] { return game.FindButton(button).has_value(); })) {
        throw Playtest::Failure(fmt::format("no button {}", button));
    }
    return game.FindButton(button)->label;
}

void PlayTest::AwaitHome(Session& game, double seconds) {
    if (!game.WaitFor(seconds, [&] { return Playtest::ReadPhase(game.Content()) == "home"; })) {
        throw Playtest::Failure("no home screen");
    }
}

void PlayTest::KillAfter(Session& game, double seconds) {
    // The deadline is taken before the game's wait, so that time counts towards it: if 3 game
    // seconds pass in 0.5 real ones, the sleep lasts 2.5.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    game.Wait(seconds);
    std::this_thread::sleep_until(until);
    game.Kill();
}

void PlayTest::Play(const std::function<void(Session&)>& script) {
    PlayAndReport([&script](Session& game) {
        script(game);
        return std::string();
    });
}

std::string PlayTest::PlayAndReport(const std::function<std::string(Session&)>& script) {
    const Playtest::TemporaryFolder outbox;
    const std::filesystem::path report = outbox.Path() / "report";
    // The game may be run as another user.
    std::filesystem::permissions(outbox.Path(), std::filesystem::perms::all);

    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) RunAsChild(script, report);

    // Stays at -1 if fork fails, which then counts as a failed run.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << (WIFSIGNALED(status) ? "the game crashed" : "the run failed, as reported above");
    return Files::Read(report).value_or("");
}

void PlayTest::RunAsChild(const std::function<std::string(Session&)>& script, const std::filesystem::path& report) {
    const int errorsBefore = Log::ErrorCount();
    // Outlives the session, whose shutdown may still log through the observer.
    std::string errors;
    try {
        if (beforeStart) beforeStart();
        Session game(options);
        // The game switches its own log off, so the test would otherwise learn only that something went wrong.
        Log::SetObserver([&](Log::Level level, std::string_view line) {
            Journal::Write(Journal::Kind::Log, line);
            if (level == Log::Level::Error && errors.size() < 2000) errors += fmt::format("\n  {}", line);
        });
        Files::Write(report, RunAndExplain(script, game));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // The session has been destroyed by now, so errors logged while it shut down are counted too.
    if (expectedErrors != AnyErrors) {
        EXPECT_EQ(Log::ErrorCount() - errorsBefore, expectedErrors) << "errors were logged:" << errors;
    }
    // Exits instead of returning, or the child would go on with the rest of the tests.
    std::exit(HasFailure() ? 1 : 0);
}
