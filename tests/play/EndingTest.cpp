/*
 * Drives races to the finish and checks what follows: the jump onto paying blocks, the chest of a
 * bonus level, the podium and the cheering crowd. A test usually has the bot win, notes positions
 * and coins at once, and then follows the ending frame by frame until the success panel shows.
 * Much is read through the game manager's static instance, so the helpers work only while a level
 * is loaded. Rewards gathered in a race are compared with the saved balance only after going home.
 */
#include "content/Kit.h"
#include "content/Listen.h"
#include "course/endings/EndGameChest.h"
#include "course/endings/EndGameJump.h"
#include "course/endings/EndGamePodium.h"
#include "course/endings/EndGameSelector.h"
#include "course/endings/EndGameStadiumManager.h"
#include "course/level/FinishingLine.h"
#include "course/level/Level.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "interface/rewards/RewardManager.h"
#include "playtest/Strokes.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

using namespace Quorvane::Tarnhollow;

namespace {

constexpr const char* SuccessBanner = "COMPLETED!";

class Ending : public PlayTest {
protected:
    static Player& Racer() { return *GameManager::instance->player; }
    static Vec3 Place() { return Racer().Owner().Position(); }

    // Searches under the current level's object only. The result is empty when the course has no
    // such part, which the bonus level test relies on.
    template <class T>
    static Ref<T> OnCourse() {
        return GameManager::instance->level->Owner().GetInChildren<T>();
    }

    // A point behind the camera can still project into the rectangle, so depth is checked first.
    // The rectangle is inset from the edge: a point at x 0.02 is on the screen but does not count
    // as in view.
    static bool IsInView(Vec3 point) {
        const Vec3 seen = Camera::Main()->WorldToViewport(point);
        return seen.z > 0 && Rect{Vec2(0.05f), Vec2(0.95f)}.Contains(Vec2(seen));
    }

    /// Runs to the success panel, with the winner in sight all the way.
    static void Watch(
        Session& game, const std::function<void()>& eachFrame = [] {}) {
        // Unseen frames are counted and checked once at the end, so a lost winner gives one
        // failure with a number instead of one for every frame.
        int framesUnseen = 0;
        EXPECT_TRUE(game.WaitFor(20, [&] {
            framesUnseen += !IsInView(Place());
            eachFrame();
            return game.Sees(SuccessBanner);
        }));
        EXPECT_EQ(framesUnseen, 0);
    }

    // Picks the block whose centre is nearest along x; height and depth are ignored. With blocks
    // at x 10 and 14 and the winner at 11.5, the distances are 1.5 and 2.5, so the first is taken.
    // The course needs a jump with at least one block, since `std::ranges::min` must not be given
    // an empty range.
    static Ref<EndGameJumpArrival> BlockUnderWinner() {
        const auto distance = [](const ArrivalDatas& block) {
            return std::abs(block.Arrival->Owner().Position().x - Place().x);
        };
        return std::ranges::min(OnCourse<EndGameJump>()->Arrivals, {}, distance).Arrival;
    }
};

TEST_F(Ending, TheWinnerFliesLosesItsArmsAndIsPaidForWhereItLands) {
    Play([](Session& game) {
        int announcements = 0;
        ASSERT_TRUE(Bot(game).Race().won);
        // Subscribed after the win but before any frame of the ending is watched, so the single
        // announcement is not missed.
        AddListener(Object::Create("Listener"), game.Content().channels.onWinAnimationDone).Subscribe([&] {
            ++announcements;
        });
        const double before = game.State().coins;
        const Vec3 line = Place();
        // Read before the flight, while it holds only what was picked up on the way. The prize is
        // added to it separately below.
        const int pickups = RewardManager::instance->coinsEarned();
        float highest = line.y;
        Watch(game, [&] { highest = std::max(highest, Place().y); });

        EXPECT_GT(highest, line.y + 3);
        EXPECT_GT(Place().x, line.x + 20);
        EXPECT_LT(glm::length(Racer().rigidBody->Velocity()), 0.4f);
        // The block is looked up only once the winner has almost stopped, because the nearest one
        // changes during the flight.
        const int prize = BlockUnderWinner()->CoinValue();
        game.Wait(3);
        EXPECT_FALSE(Racer().isArmCreated);
        EXPECT_EQ(announcements, 1);

        Bot(game).Home();
        EXPECT_EQ(game.State().coins, before + pickups + prize);
    });
}

TEST_F(Ending, TheSlowestAndTheFastestWinnerBothComeToRestOnTheField) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        // Set again in each round, so that both speeds are tried on the same level whatever the
        // previous session saved.
        StartAtLevel(1);
        Play([fast](Session& game) {
            Bot(game).Start();
            game.Stroke(Playtest::Strokes::Trace(Playtest::Strokes::Stub));
            // The racer is moved only once the race is running; the stroke is there just to start
            // it.
            ASSERT_TRUE(game.WaitFor(10, [] { return GameManager::instance->raceIsStarted; }));

            // Without arms it is lightest, and has nothing to roll on.
            Racer().DestroyArm();
            // Half a unit short of the line, so that the racer still crosses it by itself and sets
            // off the ending.
            Racer().Owner().SetPosition(OnCourse<FinishingLine>()->Owner().Position() + Vec3(-0.5f, 0.5f, 0));
            Racer().rigidBody->SetVelocity({fast ? 10 : 1.5f, 0, 0});
            const int pickups = RewardManager::instance->coinsEarned();
            game.Until(20, SuccessBanner);

            EXPECT_EQ(RewardManager::instance->coinsEarned() - pickups, BlockUnderWinner()->CoinValue());
            // The faster racer must reach a block worth 40 or more and the slower one must not, so
            // the value has to grow with speed.
            EXPECT_EQ(BlockUnderWinner()->CoinValue() >= 40, fast) << BlockUnderWinner()->CoinValue();
        });
    }
}

TEST_F(Ending, ALossPaysNothingThoughTheOpponentJumps) {
    StartAtLevel(2);
    Play([](Session& game) {
        Bot(game).Start();
        const double before = game.State().coins;
        game.Stroke(Playtest::Strokes::Trace(Playtest::Strokes::Stub));
        game.Until(120, "RETRY");
        // The panel must stay away for the full 12 seconds, long enough for the opponent's own
        // ending to play. The opponent's missing arms, checked next, show that it went through
        // one.
        EXPECT_FALSE(game.WaitFor(12, [&] { return game.Sees(SuccessBanner); }));
        EXPECT_FALSE(GameManager::instance->opponent->isArmCreated);

        Bot(game).Home();
        EXPECT_EQ(game.State().coins, before);
        EXPECT_EQ(game.State().level, 2);
    });
}

TEST_F(Ending, ABonusLevelEndsAtTheChest) {
    StartAtLevel(5);
    Play([](Session& game) {
        ASSERT_TRUE(Bot(game).Race().won);
        const Ref<EndGameChest> chest = OnCourse<EndGameChest>();
        ASSERT_TRUE(chest);
        EXPECT_FALSE(OnCourse<EndGameJump>());
        EXPECT_FALSE(EndGameStadiumManager::Instance);
        // Taken after the win and compared again at the end: the chest is for show and adds
        // nothing to the coins picked up.
        const int pickups = RewardManager::instance->coinsEarned();
        EXPECT_GT(pickups, 20);

        Watch(game);
        EXPECT_TRUE(IsInView(chest->Chest->Position()));
        EXPECT_EQ(chest->GoldPile->LocalScale(), Vec3(1));
        EXPECT_TRUE(chest->Particles->IsActive());
        // The winner has to stop short of the chest, not run through it.
        EXPECT_LT(Place().x, chest->Chest->Position().x);
        EXPECT_EQ(RewardManager::instance->coinsEarned(), pickups);
    });
}

TEST_F(Ending, TheWinnerStaysInSightOnTallAndWideScreens) {
    for (const glm::ivec2& size : {glm::ivec2(432, 960), glm::ivec2(720, 960)}) {
        // Level 1 ends with the jump and level 5 with the chest, so both endings are watched at
        // both widths.
        for (const int level : {1, 5}) {
            SCOPED_TRACE(testing::Message() << "width " << size.x << ", level " << level);
            options.size = size;
            StartAtLevel(level);
            Play([](Session& game) {
                ASSERT_TRUE(Bot(game).Race().won);
                Watch(game);
            });
        }
    }
}

TEST_F(Ending, OnThePodiumTheWinnerDancesWhileTheCameraCircles) {
    Play([](Session& game) {
        Bot(game).Start();
        // The ending has to be chosen before the race is run, and choosing the podium hides the
        // stadium.
        OnCourse<EndGameSelector>()->Select(EndGameType::Podium);
        EXPECT_FALSE(EndGameStadiumManager::Instance->Owner().IsActive());
        ASSERT_TRUE(Bot(game).Race().won);
        Watch(game);

        const Vec3 top = OnCourse<EndGamePodium>()->FinalPos->Position();
        float highest = top.y, farthestBehind = 0;
        (void)game.WaitFor(10, [&] {
            EXPECT_LT(glm::distance(Place(), top), 0.7f);
            EXPECT_TRUE(IsInView(Place()));
            highest = std::max(highest, Place().y);
            farthestBehind = std::max(farthestBehind, Camera::Main()->Owner().Position().z - top.z);
            // Returning true stops the wait at the first failed check instead of repeating it for
            // the rest of the 10 seconds. The result is dropped because the failure is already
            // recorded.
            return HasFailure();
        });
        EXPECT_GT(highest, top.y + 0.4f);
        // The camera must get more than 2 units past the podium along z, which it can do only by
        // moving round to the far side.
        EXPECT_GT(farthestBehind, 2);
    });
}

TEST_F(Ending, TheCrowdStandsClearOfTheLanesInUseAndCheersFromTheFinishOn) {
    for (const int level : {1, 2}) {
        StartAtLevel(level);
        Play([level](Session& game) {
            Bot(game).Home();
            game.Wait(1);
            const Ref<EndGameStadiumManager> stadium = EndGameStadiumManager::Instance;
            const Ref<GameManager> race = GameManager::instance;
            // Level 1 is raced alone, so the crowd stands by the player's own lane; on level 2 the
            // opponent's lane is the outer one.
            const Ref<Level> farLane = level == 1 ? race->level : race->opponentLevel;
            EXPECT_LT(glm::distance(stadium->Owner().Position(), farLane->finishingLine->Owner().Position()), 0.01f);

            const Ref<Object> spectator = stadium->_anim1People[3];
            const auto moves = [&] {
                // `was` is captured anew on every call, so each call compares with the position at
                // that moment and returns as soon as the spectator has moved.
                return game.WaitFor(
                    0.2, [&, was = spectator->LocalPosition()] { return spectator->LocalPosition() != was; });
            };
            EXPECT_FALSE(moves());
            EXPECT_FALSE(stadium->ConfettisParticles[0]->IsAlive());
            ASSERT_TRUE(Bot(game).Race().won);
            EXPECT_TRUE(moves());
            EXPECT_TRUE(stadium->ConfettisParticles[0]->IsAlive());
        });
    }
}

}  // namespace
