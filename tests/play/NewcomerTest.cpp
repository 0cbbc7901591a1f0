// The first levels as a newcomer plays them, from a fresh start, with no purchase. The long form prints its figures.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/Kit.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "playtest/Newcomer.h"
#include "race/door/DrawingBoard.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/flow/GameManager.h"
#include "support/PlayTest.h"

namespace {

using Playtest::Newcomer;
using Playtest::RaceResult;
using Quorvane::Tarnhollow::DrawingDoor;
using Quorvane::Tarnhollow::GameManager;

/// What a referee sees at each door that the newcomer meets: the strokes that it ends while the door waits, when the
/// drawing card first shows the shape, when the door opens, and the strokes after that until the next door. All on the
/// driver's clock.
class DoorWatch {
public:
    struct Stroke {
        double from, to;
        double Seconds() const { return to - from; }
    };
    struct Meeting {
        double calledAt = 0;  ///< the door began to wait for its shape
        std::optional<double> hintAt, openedAt;
        std::vector<Stroke> strokes, afterwards;
    };

    explicit DoorWatch(Playtest::Session& watched) : game(watched) {
        game.afterFrame = [this] { Watch(); };
    }
    DoorWatch(const DoorWatch&) = delete;
    ~DoorWatch() { game.afterFrame = nullptr; }

    const std::vector<Meeting>& Meetings() const { return meetings; }

private:
    void Watch() {
        const double now = game.Seconds();
        const bool held = Input::PointerHeld();
        if (held && !wasHeld) strokeFrom = now;
        if (!door) door = Waiting();
        if (door && (meetings.empty() || meetings.back().openedAt)) meetings.push_back({.calledAt = now});
        const bool ended = wasHeld && !held;
        if (!door && !meetings.empty() && ended) meetings.back().afterwards.push_back({strokeFrom, now});
        if (door) {
            Meeting& meeting = meetings.back();
            if (ended) meeting.strokes.push_back({strokeFrom, now});
            if (!meeting.hintAt && HintShows()) meeting.hintAt = now;
            if (door->CurrentState() == DrawingDoor::State::Done) {
                meeting.openedAt = now;
                door = nullptr;
            }
        }
        wasHeld = held;
    }

    static Ref<DrawingDoor> Waiting() {
        if (!PlayerSplineAnalyser::Awaited()) return nullptr;
        for (const Ref<DrawingDoor>& door : Object::FindAll<DrawingDoor>()) {
            if (door->CurrentState() == DrawingDoor::State::PlayerEntered) return door;
        }
        return nullptr;
    }

    static bool HintShows() {
        return PlayerSplineAnalyser::Instance()->RendererFromSpline->LineRenderer->Owner().IsActive();
    }

    Playtest::Session& game;
    std::vector<Meeting> meetings;
    Ref<DrawingDoor> door;
    bool wasHeld = false;
    double strokeFrom = 0;
};

class NewcomerTest : public PlayTest {
protected:
    struct Level {
        int number = 0;
        int tries = 0;  ///< to win it; 0 when all three were lost
        std::vector<RaceResult> races;
        std::vector<std::string> stalls;
    };

    /// Plays from level 1 on, with three tries at each, and hands the levels to `judge`. A level lost three times is
    /// skipped.
    void PlayUpTo(int last, const std::function<void(const std::vector<Level>&, const DoorWatch&)>& judge) {
        Play([&](Session& game) {
            std::vector<Level> levels;
            const DoorWatch watch(game);
            Newcomer newcomer(game);
            for (int number = 1; number <= last; ++number) {
                SCOPED_TRACE(fmt::format("level {}", number));
                Level& level = levels.emplace_back(Level{.number = number});
                for (int tries = 1; tries <= 3 && level.tries == 0; ++tries) {
                    newcomer.Home();
                    ASSERT_EQ(game.State().level, number);
                    const RaceResult& race = level.races.emplace_back(newcomer.Race());
                    for (const std::string& stall : race.stalls)
                        level.stalls.push_back(fmt::format("{}: {}", tries, stall));
                    if (race.won) level.tries = tries;
                }
                if (level.tries == 0) {
                    game.Content().values.currentLevel->set_value(number + 1);
                    GameManager::instance->ReloadLevel();
                }
                fmt::print("{}\n", Describe(level));
            }
            Tally(levels);
            judge(levels, watch);
        });
    }

    static std::string Describe(const Level& level) {
        std::vector<std::string> races;
        for (const RaceResult& race : level.races) {
            races.push_back(fmt::format("{} by {:.1f}, {} doors, {:.1f} s drawn", race.won ? "won" : "lost", race.lead,
                                        race.doors.value_or(0), race.drawingSeconds.value_or(0)));
        }
        return fmt::format("level {:2}: {} | {} | {}", level.number,
                           level.tries > 0 ? fmt::format("won at try {}", level.tries) : "lost", fmt::join(races, "; "),
                           fmt::join(level.stalls, ", "));
    }

    static void Tally(const std::vector<Level>& levels) {
        int atOnce = 0, withinThree = 0;
        for (const Level& level : levels) {
            atOnce += level.tries == 1;
            withinThree += level.tries > 0;
        }
        fmt::print("won {} of {} at the first try, {} within three\n", atOnce, levels.size(), withinThree);
    }
};

TEST_F(NewcomerTest, WinsEachOfTheFirstTenLevelsWithinThreeTriesAtAPersonsPace) {
    PlayUpTo(10, [](const std::vector<Level>& levels, const DoorWatch& watch) {
        int doors = 0;
        for (const Level& level : levels) {
            EXPECT_GT(level.tries, 0) << "level " << level.number;
            // Each sign's obstacle lets the stroke that it asks for through.
            EXPECT_FALSE(std::ranges::any_of(
                level.stalls,
                [](const std::string& stall) { return stall.find("TUNNEL with a dash") != std::string::npos; }))
                << "level " << level.number;
            for (const RaceResult& race : level.races) {
                // A hand takes five seconds over a copy, and draws more besides.
                EXPECT_GE(race.drawingSeconds.value(), 5.0 * race.doors.value()) << "level " << level.number;
                doors += race.doors.value();
            }
        }
        EXPECT_GE(doors, 3);
        // Past an open door there is nothing to copy, though its card may still be in view.
        for (const DoorWatch::Meeting& meeting : watch.Meetings()) {
            for (const DoorWatch::Stroke& stroke : meeting.afterwards) EXPECT_LT(stroke.Seconds(), 5);
        }
    });
}

TEST_F(NewcomerTest, TakesItsFirstDoorForAnObstacleAndCopiesTheShapeOnlyOnceTheCardShowsIt) {
    // A second for anything new, a second for a stroke of its own, and five for a copy.
    constexpr double Reaction = 0.95, OwnStroke = 2, Copy = 5;
    Play([&](Session& game) {
        Newcomer newcomer(game);
        const DoorWatch watch(game);
        for (int races = 0; races < 5 && watch.Meetings().size() < 2; ++races) newcomer.Race();
        ASSERT_GE(watch.Meetings().size(), 2u);

        const DoorWatch::Meeting& first = watch.Meetings().front();
        ASSERT_GE(first.strokes.size(), 2u);
        const DoorWatch::Stroke &own = first.strokes.front(), &copy = first.strokes.at(1);
        EXPECT_GE(own.from - first.calledAt, Reaction);
        EXPECT_LT(own.Seconds(), OwnStroke);
        ASSERT_TRUE(first.hintAt);
        EXPECT_NEAR(*first.hintAt, own.to, 0.05) << "the shape shows on the card as the first stroke fails";
        EXPECT_GE(copy.from - *first.hintAt, Reaction);
        EXPECT_GE(copy.Seconds(), Copy);
        EXPECT_EQ(first.openedAt, std::optional(first.strokes.back().to));

        // The next door it copies at once, and as slowly.
        const DoorWatch::Meeting& next = watch.Meetings().at(1);
        ASSERT_FALSE(next.strokes.empty());
        EXPECT_GE(next.strokes.front().Seconds(), Copy);
        EXPECT_FALSE(next.hintAt);
        EXPECT_EQ(next.openedAt, std::optional(next.strokes.front().to));
    });
}

TEST_F(NewcomerTest, NeverCopiesAgainPastAnOpenDoorWhoseCardIsStillInView) {
    // With this seed the climber crawls on past the door of level 2 on the copy's arms, while the door's card stays in
    // view, and then folds away at the side of the screen.
    options.seed = 6;
    Play([&](Session& game) {
        Newcomer newcomer(game);
        const DoorWatch watch(game);
        for (int races = 0; races < 6 && watch.Meetings().size() < 4; ++races) newcomer.Race();
        ASSERT_GE(watch.Meetings().size(), 3u);
        for (const DoorWatch::Meeting& meeting : watch.Meetings()) {
            for (const DoorWatch::Stroke& stroke : meeting.afterwards) {
                EXPECT_LT(stroke.Seconds(), 5) << "past the door that called at " << meeting.calledAt << " s";
            }
        }
    });
}

TEST_F(NewcomerTest, DISABLED_WinsTwentyFourOfTheFirstThirtyWithinThreeTries) {
    PlayUpTo(30, [](const std::vector<Level>& levels, const DoorWatch&) {
        EXPECT_GE(std::ranges::count_if(levels, [](const Level& level) { return level.tries > 0; }), 24);
    });
}

}  // namespace
