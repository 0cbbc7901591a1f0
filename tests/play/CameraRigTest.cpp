// The race camera: its upgrade zoom, and whether it keeps the climber in view through races, falls and endings. The
// run over every level is disabled: add --gtest_also_run_disabled_tests.

#include <map>

#include <fmt/format.h>

#include "content/Kit.h"
#include "content/Listen.h"
#include "course/endings/EndGameSelector.h"
#include "course/level/Level.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "meta/LevelSelector/LevelSelectorView.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

namespace {

using Playtest::Session;
using Quorvane::Tarnhollow::GameManager;
using Quorvane::Tarnhollow::PlayerBase;

using CameraRig = PlayTest;

TEST_F(CameraRig, AnUpgradeZoomsInAndBackUnlessTheCameraIsFarAndReportsOnce) {
    for (const std::string variant : {"FOV_BIGGER", "CAM_FARTHER", ""}) {
        SCOPED_TRACE(variant);
        options.flags = {{"FOV_BIGGER", variant == "FOV_BIGGER"}, {"CAM_FARTHER", variant == "CAM_FARTHER"}};
        Play([&](Session& game) {
            Bot(game).Home();
            game.Wait(1);
            const Ref<Object> player = GameManager::instance->player->Owner();
            const auto distance = [&] { return Camera::Main()->WorldToViewport(player->Position()).z; };
            const float usual = distance();
            int reports = 0;
            const SharedChannels& channels = game.Content().channels;
            AddListener(Object::Create("Listener"), channels.upgradeCameraDone).Bind([&] { ++reports; });

            channels.upgradeBought->Raise("speed");
            game.Wait(0.8);
            EXPECT_EQ(distance() < usual * 0.6f, variant != "CAM_FARTHER");
            EXPECT_EQ(reports, 0);
            game.Wait(1);
            EXPECT_NEAR(distance(), usual, 0.3f);
            EXPECT_EQ(reports, 1);
        });
    }
}

/// What the player sees of the course: the screen above the drawing panel and below the title and progress bar.
struct Field {
    static constexpr float BelowTheBar = 0.87f;

    static Field Now() {
        const auto panel = Playtest::ReadDrawingPanel();
        const bool racing = !GameManager::instance->player->hasEnteredFinishingLine;
        return {panel ? panel->max.y : 0, racing ? BelowTheBar : 1};
    }

    /// Negative outside. In screen widths, so that the four sides compare.
    float Room(Vec3 viewport) const {
        const float tall = Screen::Size().y / Screen::Size().x;
        if (viewport.z <= 0) return -1;
        return std::min({viewport.x, 1 - viewport.x, (viewport.y - bottom) * tall, (top - viewport.y) * tall});
    }

    float bottom, top;
};

/// How well the camera kept the climber over one race and its ending. Moments: "race", "respawn" for the two seconds
/// after one, and the ending's name.
class Sightings {
public:
    struct Moment {
        float room = 1;  ///< the least, in screen widths
        int framesLost = 0;
    };

    void Look() {
        const PlayerBase& climber = *GameManager::instance->player;
        const Vec3 place = climber.Owner().Position();
        const Vec3 seen = Camera::Main()->WorldToViewport(place);
        const Field field = Field::Now();
        const float room = field.Room(seen);

        Moment& moment = moments[Stage(climber)];
        moment.room = std::min(moment.room, room);
        if (room < 0) ++moment.framesLost;

        const float speed = climber.rigidBody->Velocity().x;
        if (!climber.hasEnteredFinishingLine && climber.raceIsStarted && speed > MovingSpeed && room >= 0) {
            const float edge = Camera::Main()->ViewportToWorld({1, seen.y, seen.z}).x;
            ahead.push_back((edge - place.x) / speed);
        }
    }

    void Respawned() { respawnedAt = Time::Unscaled(); }

    /// Seconds ahead that all but `share` of the racing frames show.
    float AheadPercentile(float share) const {
        if (ahead.empty()) return 0;
        std::vector<float> sorted = ahead;
        std::ranges::sort(sorted);
        return sorted[static_cast<std::size_t>(share * (sorted.size() - 1))];
    }

    std::map<std::string, Moment> moments;

private:
    /// Slower, the climber is stuck or climbing, and any view ahead is enough.
    static constexpr float MovingSpeed = 2;
    static constexpr float RespawnSeconds = 2;

    std::string Stage(const PlayerBase& climber) const {
        if (climber.hasEnteredFinishingLine) return EndingName(climber);
        return Time::Unscaled() - respawnedAt < RespawnSeconds ? "respawn" : "race";
    }

    static std::string EndingName(const PlayerBase& climber) {
        const Ref<EndGameSelector> selector = climber.level->Owner().GetInChildren<EndGameSelector>();
        switch (selector ? selector->EndGameType() : EndGameType::Default) {
            case EndGameType::Chest: return "chest";
            case EndGameType::Jump: return "jump";
            case EndGameType::Podium: return "podium";
            default: return "wall";
        }
    }

    std::vector<float> ahead;
    float respawnedAt = -100;
};

/// Longest an ending takes from the line until the winner lies still.
constexpr double EndingSeconds = 12;

/// Plays one level and watches its ending until the success panel is called for.
Sightings Watch(Session& game) {
    // The race's scene would take the listener with it.
    Playtest::Bot(game).Start();
    Sightings sightings;
    const SharedChannels& channels = game.Content().channels;
    const Ref<Object> listener = Object::Create("Camera watch");
    AddListener(listener, channels.respawn).Bind([&](bool isPlayer) {
        if (isPlayer) sightings.Respawned();
    });
    bool landed = false;
    AddListener(listener, channels.onWinAnimationDone).Bind([&] { landed = true; });
    game.afterFrame = [&] {
        if (GameManager::instance && GameManager::instance->player && Camera::Main()) sightings.Look();
    };
    // A lost race leaves the camera where it was, on purpose.
    if (!Playtest::Bot(game).Race().won) {
        game.afterFrame = nullptr;
        return sightings;
    }
    const bool special = !sightings.moments.contains("wall");
    if (special)
        EXPECT_TRUE(game.WaitFor(EndingSeconds, [&] { return landed; })) << "the ending never ended";
    else
        game.Wait(3);
    game.afterFrame = nullptr;
    return sightings;
}

std::string Describe(const Sightings& sightings) {
    std::string text;
    for (const auto& [name, moment] : sightings.moments) {
        text += fmt::format("{} room {:.3f} lost {}; ", name, moment.room, moment.framesLost);
    }
    return text + fmt::format("ahead p10 {:.2f} p50 {:.2f} s", sightings.AheadPercentile(0.1f),
                              sightings.AheadPercentile(0.5f));
}

/// The climber's centre may come no nearer an edge than this, in screen widths.
constexpr float LeastRoom = 0.04f;
/// Of the climber's speed, on all but a tenth of the racing frames, to read the next obstacle in time. A portrait
/// screen shows about 8 units ahead, and a boost pad runs at 13 units a second.
constexpr float SecondsAhead = 0.6f;

void ExpectKept(const Sightings& sightings) {
    for (const auto& [name, moment] : sightings.moments) {
        SCOPED_TRACE(name);
        EXPECT_EQ(moment.framesLost, 0);
        EXPECT_GE(moment.room, LeastRoom);
    }
    EXPECT_GE(sightings.AheadPercentile(0.1f), SecondsAhead);
}

void Report(int level, const Sightings& sightings) { fmt::print("level {}: {}\n", level, Describe(sightings)); }

/// A level raced, with the jump ending or, on a bonus level, the chest.
class ClimberInView : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(ClimberInView, TheCameraKeepsTheClimberAndShowsTheWayAhead) {
    StartAtLevel(GetParam());
    Play([](Session& game) {
        const Sightings sightings = Watch(game);
        Report(GetParam(), sightings);
        ExpectKept(sightings);
    });
}

/// Those where the camera once lost the climber, at the chest or after a respawn, or showed least ahead.
INSTANTIATE_TEST_SUITE_P(Hard, ClimberInView, testing::Values(5, 21, 25, 39, 75, 80, 90, 95, 100),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(DISABLED_All, ClimberInView, testing::Range(1, 101), testing::PrintToStringParamName());

/// The same level against the clock, which ends at the plain wall.
class TimeAttack : public ClimberInView {};

TEST_P(TimeAttack, TheWallEndingKeepsTheClimber) {
    options.flags["UI_LEVEL_MANAGER"] = true;
    StartAtLevel(GetParam() + 1);
    Play([](Session& game) {
        Bot(game).Home();
        game.Tap("Time attack");
        game.Wait(0.5);
        const auto tile = Object::FindAll<LevelSelectorElement>().at(GetParam() - 1);
        game.Tap(Ui::ScreenPosition(tile->Owner()) / Screen::Size());
        const Sightings sightings = Watch(game);
        Report(GetParam(), sightings);
        ASSERT_TRUE(sightings.moments.contains("wall"));
        ExpectKept(sightings);
    });
}

INSTANTIATE_TEST_SUITE_P(Sample, TimeAttack, testing::Values(12), testing::PrintToStringParamName());

}  // namespace
