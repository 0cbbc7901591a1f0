#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/Bot.h"
#include "playtest/Session.h"

/// Plays the whole game.
///
///     TEST_F(Progress, AWinIsKept) {
///         Play([](Session& game) { ASSERT_TRUE(Bot(game).Race().won); });
///         Play([](Session& game) { EXPECT_EQ(game.State().level, 2); });
///     }
///
/// The game's statics last as long as a process, so each run gets a process of its own, and the runs of one test share
/// a data folder. What a run writes to variables is lost with it. (In gdb: `set follow-fork-mode child`.)
class PlayTest : public testing::Test {
protected:
    using Session = Playtest::Session;
    using Bot = Playtest::Bot;

    PlayTest() { options.dataFolder = data.Path(); }

    /// Starts the game, hands it to `script`, and quits it. A failed expectation, an exception, a crash or an
    /// unexpected error in the log fails the test.
    void Play(const std::function<void(Session&)>& script);
    /// The same, and brings back what `script` returns.
    std::string PlayAndReport(const std::function<std::string(Session&)>& script);

    static constexpr int AnyErrors = -1;

    /// What a player who has got that far keeps in preferences.json, which the game reads at start. What is unset is
    /// left out, as on a first run.
    struct Progress {
        std::optional<int> level;
        /// Wins less losses lately, which sets the opponent's pace.
        std::optional<int> winLossBalance;
        /// Of each upgrade's track.
        std::optional<int> speedLevel, armsLevel, offlineLevel;
        /// Any other preference, by the key it is stored under.
        nlohmann::json others = nlohmann::json::object();
    };
    /// Stores `progress` over the preferences that earlier runs left, as the game itself would have.
    void Save(const Progress& progress) const;
    /// Replaces the preferences with those of a player who has only got that far.
    void StartAtLevel(int level) const;
    /// Starts the next run in an empty folder that holds only the preferences of `progress`.
    void StartAfresh(const Progress& progress);

    /// Each file under `folder`, by its path, with its bytes.
    static std::map<std::filesystem::path, std::string> Contents(const std::filesystem::path& folder);

    /// Runs until the button can be reached, and gives its label. Throws when the time runs out.
    static std::string Await(Session& game, std::string_view button, double seconds = 20);
    /// The same for the home screen, with no help from the bot.
    static void AwaitHome(Session& game, double seconds = 20);
    /// Ends the game with no hook run, as a kill would, `seconds` after now on the game's clock and on the wall's. The
    /// driver's clock runs far ahead of the wall's, and the disk goes by the wall's.
    [[noreturn]] static void KillAfter(Session& game, double seconds);

    Playtest::Options options;
    int expectedErrors = 0;
    /// Runs in the game's process just before the game starts, while it is the process's only thread.
    std::function<void()> beforeStart;

private:
    [[noreturn]] void RunAsChild(const std::function<std::string(Session&)>& script,
                                 const std::filesystem::path& report);

    Playtest::TemporaryFolder data;
};
