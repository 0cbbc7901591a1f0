// Players, disks and servers at their worst. Each test runs once for each seed: a few in CI, and as many as
// ENDURANCE_SEEDS says for a long run.

#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "economy/items/Skin.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Table.h"
#include "framework/flow/SceneNames.h"
#include "framework/save/BinaryPrefs.h"
#include "platform/Settings.h"
#include "services/abtest/ABTestHandler.h"
#include "support/LocalServer.h"
#include "support/OrdinaryUser.h"
#include "support/PlayTest.h"

namespace {

namespace fs = std::filesystem;
using MorvekPackages::Tech::BinaryPrefs;
using Playtest::Session;

/// As the driver's `--flag` knows it.
std::string_view NameOf(bool FixedFlags::*flag) {
    // The pointer to the member is the key of the search, and the result is read with no check for
    // the end, so a flag passed here has to stand in FixedFlagsByName.
    const auto named =
        std::ranges::find(FixedFlagsByName, flag, &std::pair<std::string_view, bool FixedFlags::*>::second);
    return named->first;
}

// Text that is no number counts as 0, as atoi has it. The count is read when the Seeds suite is
// instantiated.
int SeedCount() {
    const char* asked = std::getenv("ENDURANCE_SEEDS");
    return asked ? std::atoi(asked) : 4;
}

/// Presses, draws and leaves the game with no plan at all.
class Monkey {
public:
    Monkey(Session& played, RandomSource& source) : game(played), random(source) {}

    /// Stops early if it finds the quit button.
    void PlayFor(int frames) {
        // Frames are turned into seconds of game time at 60 a second, so 900 frames are 15
        // seconds.
        const double end = game.Seconds() + frames / 60.0;
        try {
            while (game.Seconds() < end && !testing::Test::HasFailure()) {
                Act();
                // One wait in four may last up to 1.5 seconds, which lets slower things run their
                // course. The others are little more than a frame long, so that actions overlap.
                game.Wait(random.Range(0, 4) == 0 ? random.Range(0.f, 1.5f) : 0.02f);
                ASSERT_GE(game.State().coins, 0);
            }
        } catch (const Playtest::Failure&) {
            // When the game quits under the monkey, the step in progress fails, and that is an
            // ordinary end of play. A failure while the game still runs goes on to the caller.
            if (!game.HasQuit()) throw;
        }
    }

private:
    Vec2 Anywhere() { return {random.Value(), random.Value()}; }

    void Act() {
        // The upper bound of an integer range is left out, so the roll is 0 to 99 and each gap
        // between thresholds is a share in percent: 45 for a button, 10 for a tap anywhere, 23 for
        // a scribble. A roll of 98 or 99 does nothing, nor does one from 92 up while there is no
        // drawing panel.
        const int roll = random.Range(0, 100);
        if (roll < 45) return PressAButton();
        if (roll < 55) return game.Tap(Anywhere());
        if (roll < 78) return Scribble();
        if (roll < 81) return game.Back();
        if (roll < 86) return game.SetFocus(random.Range(0, 3) > 0);
        // Up to three days either way, so the game also sees its clock run backwards.
        if (roll < 89) return game.MoveClock(random.Range(-3.f, 3.f) * 86'400);
        // The draw is -2 to 2 and the negative ones become 0, so the value 0 comes three times in
        // five, and 1 and 2 once each.
        if (roll < 92) return game.SetAds(static_cast<LocalPhone::AdSupply>(std::max(random.Range(-2, 3), 0)));
        // Scribbles alone would seldom finish a level, and never see what comes after one.
        if (roll < 98 && Playtest::ReadDrawingPanel()) Playtest::Bot(game).Race();
    }

    void PressAButton() {
        std::vector<Playtest::ButtonState> buttons = Playtest::ReadButtons();
        // The test panel can hide the interface and shrink the card to nothing, which is its job.
        std::erase_if(buttons,
                      [](const auto& button) { return button.name.starts_with("Hidden") || button.name == "QUIT"; });
        if (buttons.empty()) return;
        const Vec2 point = buttons[random.Range(0, static_cast<int>(buttons.size()))].point;
        // One time in five the button is tapped three times. Its place was read once, so the later
        // taps land there even if the first one closed the button or brought up another.
        for (int taps = random.Range(0, 5) == 0 ? 3 : 1; taps > 0; --taps) game.Tap(point);
    }

    void Scribble() {
        // Halving y keeps the start within one half of the screen. One to 19 further points
        // follow, each at most 0.08 from the last, and the clamp keeps them on the screen.
        std::vector<Vec2> points{Anywhere() * Vec2(1, 0.5f)};
        for (int i = random.Range(1, 20); i > 0; --i) {
            points.push_back(glm::clamp(points.back() + random.InsideUnitCircle() * 0.08f, 0.f, 1.f));
        }
        game.Drag(points);
    }

    // Both are borrowed and must outlive the monkey. Its draws move the caller's source on, so two
    // monkeys made one after the other from the same source do not repeat each other.
    Session& game;
    RandomSource& random;
};

/// What the player must never lose.
struct Belongings {
    int level = 0;
    double coins = 0;
    int skins = 0;

    // Has to be called while the game runs, since it reads the live state and asks each skin asset
    // whether it is collected.
    static Belongings Of(const Session& game) {
        using MorvekPackages::Tech::Items::Skin;
        const auto skins = std::ranges::count_if(Assets::LoadAll<Skin>("Data"),
                                                 [](const Ref<Skin>& skin) { return skin->IsCollected(); });
        return {game.State().level, game.State().coins, static_cast<int>(skins)};
    }
    // Level 3 with 250 coins and one skin becomes "3 250 1". FromText reads the same order, so the
    // two must change together, and a field that is missing from the text stays 0.
    std::string ToText() const { return fmt::format("{} {} {}", level, coins, skins); }
    static Belongings FromText(const std::string& text) {
        Belongings read;
        std::istringstream(text) >> read.level >> read.coins >> read.skins;
        return read;
    }
};

// Holds what the tests of bad luck share: one data folder that outlasts the single starts of the
// game, and one seed for both the game's options and the test's own random source, so that a seed
// that fails can be run again by itself.
class Endurance : public PlayTest, public testing::WithParamInterface<int> {
protected:
    Endurance() { options.seed = GetParam(); }

    // A failed assertion leaves only this function, not the caller, which then goes on with a
    // failure already recorded.
    static void Load(Session& game) {
        ASSERT_TRUE(game.WaitFor(10, [&] { return game.State().scene == Scenes::IndexOf(SceneNames::Race); }));
    }

    /// Leaves a data folder with something of everything in it.
    Belongings PlayAFewLevels() {
        // The belongings come back as text, since a report is a string. The three levels raced
        // here fill the folder that later starts read.
        return Belongings::FromText(PlayAndReport([](Session& game) {
            for (int level = 0; level < 3; ++level) {
                Bot(game).Race();
                Bot(game).Home();
            }
            game.Wait(4);
            return Belongings::Of(game).ToText();
        }));
    }

    /// Plays with no plan for `frames`, and then proves that a race can still be reached. Quitting is one more thing
    /// that a player does: the game starts again where it left off, and plays on. Gives the frames played.
    int PlayRandomly(int frames) {
        int played = 0;
        // A run that ended in a quit is always followed by another, even when the frames are used
        // up, so without a failure the last run is one that reached the race below. If 12'500
        // frames are asked for and the game quits at 5'000, the next run gets 7'500.
        for (bool quit = false; (played < frames || quit) && !HasFailure();) {
            // The draw is thrown away. It moves this source on between starts, so that each start
            // plays differently even if the draws made inside the game's run do not come back to
            // it.
            random.Bits();
            const std::string report = PlayAndReport([&](Session& game) {
                Monkey(game, random).PlayFor(frames - played);
                // Read before the closing race, so the frames of that race are not counted as
                // random play.
                const int ran = game.State().frame;
                if (!game.HasQuit()) {
                    // The monkey may have left the game without focus, and the race has to start
                    // from a game that has it.
                    game.SetFocus(true);
                    Bot(game).Race();
                }
                return fmt::format("{} {}", ran, game.HasQuit());
            });
            int ran = 0;
            std::istringstream(report) >> ran >> std::boolalpha >> quit;
            // A start counts for at least one frame, so that games which quit at once still bring
            // the loop to its end.
            played += std::max(ran, 1);
        }
        return played;
    }

    // Only files directly in the folder are listed. They are sorted because a directory gives its
    // entries in no set order, and the damage drawn for each file should be the same whenever a
    // seed is run again.
    std::vector<fs::path> SaveFiles() const {
        std::vector<fs::path> files(fs::directory_iterator(options.dataFolder), {});
        std::erase_if(files, [](const fs::path& file) { return file.extension() != ".morveksave"; });
        std::ranges::sort(files);
        return files;
    }

    RandomSource random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Endurance, RandomPlayUnderRandomFlagsAlwaysLeadsBackToARace) {
    const Table flags = Table::Load("data/flags.json");
    for (const std::string& flag : flags.Keys()) options.flags[flag] = random.Value() < 0.5f;
    // Of the experiments that are over, only those that keep a feature switched off are turned back, at random.
    for (bool FixedFlags::*feature :
         {&FixedFlags::testingMeta, &FixedFlags::UI_LEVEL_MANAGER, &FixedFlags::UI_TEMPORARY_EVENTS}) {
        options.flags[std::string(NameOf(feature))] = random.Value() < 0.5f;
    }

    int played = 0;
    // The second run starts from the folder and the flags that the first one used, so it begins
    // with whatever random play left in the save.
    for (int run = 0; run < 2; ++run) played += PlayRandomly(12'500);
    RecordProperty("frames", played);
}

TEST_P(Endurance, ClosingTheWindowAtAnyMomentLosesNothing) {
    // Each start is measured against what the start before reported as it closed. The callback
    // still sees the older value, because `seen` is assigned only after the run is over.
    Belongings seen = PlayAFewLevels();
    for (int closing = 0; closing < 5; ++closing) {
        random.Bits();
        seen = Belongings::FromText(PlayAndReport([&](Session& game) {
            Load(game);
            const Belongings kept = Belongings::Of(game);
            EXPECT_GE(kept.level, seen.level);
            EXPECT_GE(kept.coins, seen.coins);
            EXPECT_GE(kept.skins, seen.skins);

            // Rounds 0, 2 and 4 race a level first, so that there is fresh progress to lose. Then
            // 1 to 899 frames of random play put the closing at an arbitrary moment.
            if (closing % 2 == 0) Bot(game).Race();
            Monkey(game, random).PlayFor(random.Range(1, 900));
            return Belongings::Of(game).ToText();
        }));
    }
}

TEST_P(Endurance, AKillEvenInMidSaveLeavesEveryFileWhole) {
    const Belongings before = PlayAFewLevels();
    for (int round = 0; round < 5; ++round) {
        // Less than 60 milliseconds, counted from the end of loading, so the kill falls among the
        // saves below and not in the start.
        const auto lifetime = std::chrono::microseconds(random.Range(0, 60'000));
        const pid_t child = fork();
        if (child == 0) {
            Session game(options);
            Load(game);
            // SIGKILL ends the whole process and cannot be caught, so nothing gets flushed or
            // tidied on the way out. The thread is detached because nobody will be there to join
            // it.
            std::thread([=] {
                std::this_thread::sleep_for(lifetime);
                std::raise(SIGKILL);
            }).detach();
            // The loop has no end on purpose: the child must not run on into the parent's half of
            // the test.
            for (int saves = 0;; ++saves) {
                // A large value makes each save take longer, which gives the kill a better chance
                // of landing inside one. The letter changes every time, from a to z and round
                // again, so each save has new content.
                BinaryPrefs::SetString("Ballast", std::string(50'000, static_cast<char>('a' + saves % 26)));
                game.SetFocus(saves % 2 == 0);
                game.Step();
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Any other end, such as a crash or an exit, means that the child did not die by its own
        // timer, and the checks below would prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // A player's own files that happen to be named as copies are, when the data folder is one of theirs.
        const fs::path foreign[] = {options.dataFolder / fmt::format("report.{}.tmp", child),
                                    options.dataFolder / fmt::format("notes/deep/report.{}.tmp", child)};
        for (const fs::path& file : foreign) Files::Write(file, "mine");

        Play([&](Session& game) {
            // The name of a save file without its extension is its key. This runs before the scene
            // has loaded, so it judges the files as the kill left them.
            for (const fs::path& file : SaveFiles()) EXPECT_NE(BinaryPrefs::GetObject(file.stem()).index(), 0u) << file;
            Load(game);
            // The copies that a cut-short save leaves beside its files are swept away as each store first reads.
            for (const fs::path& file : fs::directory_iterator(options.dataFolder)) {
                EXPECT_TRUE(file.extension() != ".tmp" || file.filename().string().starts_with("report.")) << file;
            }
            for (const fs::path& file : foreign) EXPECT_EQ(Files::Read(file), "mine") << file;
            const Belongings kept = Belongings::Of(game);
            EXPECT_EQ(kept.level, before.level);
            EXPECT_EQ(kept.skins, before.skins);
            // A run that lived long enough has been paid its daily reward.
            EXPECT_GE(kept.coins, before.coins);
        });
    }
}

// The end of the range is left out, hence the one added: a count of 4 gives the seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Endurance, testing::Range(1, SeedCount() + 1));

/// Its parameter is the kind of damage.
class Damage : public Endurance {
protected:
    // Kinds is the number of kinds and not one of them. The order matters, since the parameter
    // also picks an entry from a table in a test below, and the range at the instantiation has to
    // cover the same values. Through the base class the parameter is the seed too.
    enum Kind { Emptied, Cut, Scrambled, Mistyped, Kinds };

    std::string Damaged(std::string bytes, const std::string& ofAnotherType) {
        if (GetParam() == Mistyped) return ofAnotherType;
        if (GetParam() == Scrambled)
            std::ranges::generate(bytes, [&] { return static_cast<char>(random.Range(' ', '~')); });
        // Of 100 bytes, Emptied leaves none, Cut the first 50, and Scrambled 100 printable ones.
        return bytes.substr(0, GetParam() == Emptied ? 0 : GetParam() == Cut ? bytes.size() / 2 : bytes.size());
    }

    /// Starts a copy of the data folder in which `file` holds `bytes`, and reports what is left.
    Belongings StartWith(const fs::path& file, const std::string& bytes) {
        const Playtest::TemporaryFolder copy;
        // Without options the copy takes the files directly in the folder and leaves out what lies
        // in subfolders. The damage goes into the copy, so the next call starts from whole files
        // again.
        fs::copy(options.dataFolder, copy.Path());
        Files::Write(copy.Path() / file.filename(), bytes);
        const fs::path intact = std::exchange(options.dataFolder, copy.Path());
        const Belongings left = Belongings::FromText(PlayAndReport([](Session& game) {
            Load(game);
            // Read before the race starts, so that nothing won in it can hide a loss.
            const Belongings loaded = Belongings::Of(game);
            Bot(game).Start();
            EXPECT_THAT(Journal::Take(Journal::Kind::Log), Each(Not(testing::StartsWith("exception"))));
            return loaded.ToText();
        }));
        options.dataFolder = intact;
        return left;
    }
};

TEST_P(Damage, OneBadFileCostsOnlyItsOwnValue) {
    const Belongings before = PlayAFewLevels();
    expectedErrors = AnyErrors;
    const std::string number = *Files::Read(options.dataFolder / "TimeManager_DayCount.morveksave");
    const std::string record = *Files::Read(options.dataFolder / "1.morveksave");
    for (const fs::path& file : SaveFiles()) {
        SCOPED_TRACE(file.filename());
        const std::string bytes = *Files::Read(file);
        // The size tells the two types apart: a file as long as the saved number gets the record,
        // and any other file gets the number, so Mistyped gives a file content of the other sort.
        const Belongings left = StartWith(file, Damaged(bytes, bytes.size() == number.size() ? record : number));
        EXPECT_EQ(left.level, before.level);
        // Only the file named 1 may cost coins. The level has to survive damage to any file.
        EXPECT_GE(left.coins, file.stem() == "1" ? 0 : before.coins);
    }
}

TEST_P(Damage, OneBadPreferenceCostsOnlyItsOwnValue) {
    const Belongings before = PlayAFewLevels();
    expectedErrors = AnyErrors;
    const fs::path file = options.dataFolder / "preferences.json";
    const std::string json = *Files::Read(file);
    // First the whole file is damaged. For Mistyped it is well-formed JSON, but a list where a
    // table belongs.
    EXPECT_GE(StartWith(file, Damaged(json, "[1, 2]")).coins, before.coins);

    const Table preferences = Table::Parse(json, "preferences");
    for (const std::string& key : preferences.Keys()) {
        SCOPED_TRACE(key);
        const bool isText = preferences[key].IsText();
        std::string text = Damaged(isText ? preferences.Text(key) : "", "");
        // A quote or a backslash from the scrambling would end or bend the string and spoil the
        // whole file, while only this one value is meant to be bad.
        std::ranges::replace_if(
            text, [](char c) { return c == '"' || c == '\\'; }, '\'');
        // Picked by the kind of damage: zero, the least and the greatest 32-bit integer, and text
        // where a number belongs. A preference that is text gets the number 7 for Mistyped
        // instead.
        const std::array<std::string, Kinds> numbers{"0", "-2147483648", "2147483647", "\"many\""};
        const std::string value = !isText ? numbers[GetParam()] : GetParam() == Mistyped ? "7" : '"' + text + '"';

        // Of two members with one name, the later counts.
        const Belongings left =
            StartWith(file, fmt::format("{}, \"{}\": {}}}", json.substr(0, json.rfind('}')), key, value));
        // The bad value is added at the end of the file: {"a": 1} with 0 for a becomes {"a": 1,
        // "a": 0}. The level may differ only when the damaged key is one that holds a current
        // level.
        EXPECT_GE(left.coins, before.coins);
        EXPECT_TRUE(left.level == before.level || key.ends_with("_CurrentLevel"));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Damage, testing::Range(0, 4));

// Adds nothing to its base. As a suite of its own it can be instantiated apart from the seeds.
class Hardship : public Endurance {};

TEST_P(Hardship, OnAFullDiskTheGamePlaysOnAndTheOldSaveStays) {
    const Belongings before = PlayAFewLevels();
    expectedErrors = AnyErrors;
    Play([](Session& game) {
        // A write beyond the size limit raises SIGXFSZ, which by default ends the process. Once it
        // is ignored the write fails with an error instead, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to ten bytes. The hard one stays as it was, because an
        // ordinary process could not raise it again afterwards.
        const rlimit tenBytes{10, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        Bot(game).Race();
        Bot(game).Home();
        // Quitting comes before the limit is lifted, so whatever is saved on the way out fails as
        // well.
        game.Quit();
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // The next start has to get by without a single error, and with exactly the progress from
    // before the disk filled up.
    expectedErrors = 0;
    Play([&](Session& game) {
        Load(game);
        EXPECT_EQ(Belongings::Of(game).ToText(), before.ToText());
    });
}

void SetWritable(const fs::path& folder, bool writable) {
    using enum fs::perms;
    const fs::perms file =
        writable ? owner_read | owner_write | group_read | others_read : owner_read | group_read | others_read;
    // A folder needs the execute bits to be entered, so it gets 0755 or 0555 where a file gets
    // 0644 or 0444.
    const fs::perms below = file | owner_exec | group_exec | others_exec;
    fs::permissions(folder, below);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), entry.is_directory() ? below : file);
}

TEST_P(Hardship, FromAReadOnlyFolderTheGameStartsWithItsProgressAndChangesNothing) {
    const Belongings before = PlayAFewLevels();
    const std::map<fs::path, std::string> saved = Contents(options.dataFolder);
    SetWritable(options.dataFolder, false);
    // Permission bits do not hold root back, so the check is made as an ordinary user. The folder
    // is made writable again before the skip as well as after the test.
    if (!OrdinaryUser::Finds([&] { return access(options.dataFolder.c_str(), W_OK) != 0; })) {
        SetWritable(options.dataFolder, true);
        GTEST_SKIP() << "Permissions bind nobody here, or bar an ordinary user from the assets: run the test as an "
                        "ordinary user, "
                        "or as root that may change user, from a checkout that others may read";
    }

    beforeStart = [] { ASSERT_TRUE(OrdinaryUser::Become()); };
    Play([&](Session& game) {
        Load(game);
        EXPECT_EQ(Belongings::Of(game).ToText(), before.ToText());
        Bot(game).Race();
        Bot(game).Home();
    });
    // The last run is again made as the user who runs the test, on a folder that can be written.
    beforeStart = nullptr;
    SetWritable(options.dataFolder, true);
    EXPECT_EQ(Contents(options.dataFolder), saved);

    Play([&](Session& game) {
        Load(game);
        EXPECT_EQ(Belongings::Of(game).ToText(), before.ToText());
    });
}

TEST_P(Hardship, NoServerCanSpoilTheGameOrItsCaches) {
    using Answer = LocalServer::Answer;
    const std::string goodList = "<list/>";
    const fs::path cachedList = options.dataFolder / "Promotion/savePath/Game.xml";
    const std::function<Answer()> servers[] = {
        [] {
            return std::this_thread::sleep_for(std::chrono::seconds(2)), Answer{"", 504};
        },
        [] {
            return Answer{R"({"half": )", 200, true};
        },
        [] { return Answer{"\xff\xfe<<<{{{"}; },
        [] { return Answer{std::string(20 << 20, '[')}; },
    };
    // A good list is put in the cache beforehand, so that each bad answer has something to spoil.
    Files::Write(cachedList, goodList);
    for (const auto& answer : servers) {
        Play([&](Session& game) {
            // The server lives inside the run and has to exist before the settings are made, since
            // they take its address.
            const LocalServer server([&](const LocalServer::Request&) { return answer(); });
            for (const char* key : {"remoteSettingsUrl", "trackersUrl", "privacyUrl", "promotionUrl"})
                ::Settings::Set(key, server.Url());
            expectedErrors = AnyErrors;
            Bot(game).Race();
            // Four addresses were set. Without their requests the checks that follow would pass
            // for a game that never asked.
            EXPECT_GE(server.Requests().size(), 4u);
            EXPECT_EQ(BinaryPrefs::GetString("ConfigPlayerPrefs"), "");
            EXPECT_THAT(Journal::Take(Journal::Kind::Log), Each(Not(testing::StartsWith("exception"))));
        });
        EXPECT_EQ(Files::Read(cachedList), goodList);
    }
}

TEST_P(Hardship, AsShippedTheGameConnectsToNobody) {
    // Set before the game starts, so that every thread it makes inherits it.
    beforeStart = [] {
        constexpr auto Kill = SECCOMP_RET_KILL_PROCESS;
        // The two numbers in a jump say how many instructions to skip when the test holds and when
        // it does not, so they must be counted anew if a rule is added. A call to connect is
        // killed, and a call other than socket skips four, to the last rule, which allows it. For
        // socket the first argument is the family: IPv4 and IPv6 reach the second kill, and others
        // are allowed.
        sock_filter rules[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_connect, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, Kill),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
            // A socket of the internet's families, even one that is never connected, can send.
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, Kill),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog dieOnTheNetwork{std::size(rules), rules};
        // The kernel refuses a filter from an unprivileged process that has not first given up
        // gaining privileges.
        ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
        ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &dieOnTheNetwork), 0);
    };
    Play([](Session& game) {
        Bot(game).Race();
        Bot(game).Home();
    });
}

TEST_P(Hardship, AKillAfterALevelKeepsTheCoinsWonWithIt) {
    const Playtest::TemporaryFolder outbox;
    const fs::path report = outbox.Path() / "won";
    Play([&](Session& game) {
        for (int level = 0; level < 2; ++level) {
            Bot(game).Race();
            Bot(game).Home();
        }
        // The run ends in a kill and cannot report in the usual way, so the belongings leave
        // through a file outside the data folder.
        Files::Write(report, Belongings::Of(game).ToText());
        KillAfter(game, 1);
    });
    // If the file was never written, the empty text reads as level 0 and the assertion stops the
    // test, so two empty results are never compared.
    const Belongings won = Belongings::FromText(Files::Read(report).value_or(""));
    ASSERT_GE(won.level, 2);
    Play([&](Session& game) {
        Load(game);
        EXPECT_EQ(Belongings::Of(game).ToText(), won.ToText());
    });
}

// These tests set up one fixed disaster each, and run with the single seed 1.
INSTANTIATE_TEST_SUITE_P(Once, Hardship, testing::Values(1));

}  // namespace
