/*
 * Plays races with the extras that surround them: coins to collect on the drawing card, wheels and
 * a rotor for the racer, and a button that skips the level. The fixture's Race and Racer
 * dereference GameManager::instance, so they work only while a game is playing. Bot goes through
 * the menus, and SetOff draws the arms and waits for the race to begin. A start level or an
 * experiment's flag is set before Play, so that the game opens with it.
 */
#include "content/Kit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "interface/rewards/RewardManager.h"
#include "playtest/Strokes.h"
#include "race/arms/SkinGameplay.h"
#include "race/drawing/DrawingExtras.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

using namespace Quorvane::Tarnhollow;
namespace Strokes = Playtest::Strokes;

namespace {

class Perk : public PlayTest {
protected:
    static GameManager& Race() { return *GameManager::instance; }
    static Player& Racer() { return *Race().player; }

    static void SetOff(Session& game, const Playtest::Shape& arms) {
        Bot(game).Start();
        game.Stroke(Strokes::Trace(arms));
        // A failed assertion returns from this helper only. The test that called it is marked as
        // failed but carries on.
        ASSERT_TRUE(game.WaitFor(10, [] { return Race().raceIsStarted; }));
    }

    /// In fractions of the screen.
    static std::vector<Vec2> CoinsOnCard() {
        std::vector<Vec2> places;
        for (const Ref<DrawingCoin>& coin : Object::FindAll<DrawingCoin>()) {
            // A coin whose effect is active has been collected, so the list shrinks with each hit
            // and holds only what can still be earned.
            if (coin->FX->IsActive()) continue;
            places.emplace_back(Race().lineDrawingExtrusion->camera->WorldToViewport(coin->Owner().Position()));
        }
        return places;
    }
    static void Flick(Session& game, Vec2 at) { game.Drag({at, at + Vec2(0.02f, 0), at + Vec2(0.04f, 0)}); }
};

TEST_F(Perk, CoinsOnTheCardPayAndAreRenewedUntilTheCountdownEnds) {
    Play([](Session& game) {
        Bot(game).Start();
        EXPECT_TRUE(CoinsOnCard().empty());
    });
    StartAtLevel(2);
    Play([](Session& game) {
        Bot(game).Start();
        const int batch = static_cast<int>(CoinsOnCard().size());
        ASSERT_GE(batch, 2);
        // The places are read anew for each flick, as the one before may have taken several coins.
        // The earned count ends the loop at the first batch, before a flick goes to the coins that
        // replace it.
        for (int flicks = 0; flicks < batch && RewardManager::instance->coinsEarned() < batch; ++flicks) {
            Flick(game, CoinsOnCard().front());
        }
        EXPECT_EQ(RewardManager::instance->coinsEarned(), batch);
        ASSERT_GE(CoinsOnCard().size(), 2u);

        ASSERT_TRUE(game.WaitFor(10, [] { return Race().raceIsStarted; }));
        // The list is taken once, at the start of the race. One flick at each place must clear the
        // card, since coins are no longer renewed.
        for (const Vec2& coin : CoinsOnCard()) Flick(game, coin);
        EXPECT_TRUE(CoinsOnCard().empty());
    });
}

TEST_F(Perk, TheStartVideoGivesFasterWheelsForOneRace) {
    const auto distanceCovered = [&](bool withWheels) {
        // Both runs start afresh at level 2, because the first level offers no wheels. The
        // position comes back as text, the form in which PlayAndReport hands over its result.
        StartAtLevel(2);
        return std::stof(PlayAndReport([withWheels](Session& game) {
            Bot(game).Home();
            if (withWheels) game.Tap("WHEELS");
            SetOff(game, Strokes::Curl);
            EXPECT_FALSE(game.FindButton("WHEELS"));
            game.Wait(3);
            const float x = Racer().Owner().Position().x;
            EXPECT_EQ(bool(Racer().RightHand()->Get<RobotFoot>()), withWheels);

            // The bot finishes this race, and the next one must begin without wheels in either
            // run.
            Bot(game).Race();
            SetOff(game, Strokes::Curl);
            game.Wait(0.5);
            EXPECT_FALSE(Object::FindFirst<RobotFoot>());
            return std::to_string(x);
        }));
    };
    EXPECT_GT(distanceCovered(true), 1.25f * distanceCovered(false));
}

TEST_F(Perk, AWheelIsLostOnlyWithItsOwnArm) {
    StartAtLevel(2);
    Play([](Session& game) {
        Bot(game).Home();
        game.Tap("WHEELS");
        SetOff(game, Strokes::Bow);
        const Ref<Object> left = Racer().LeftHand(), right = Racer().RightHand();
        for (const bool ofPlayer : {false, true}) {
            // The opponent's broken arm comes first and must leave both hands alone. The player's
            // then takes the right hand and spares the left.
            game.Content().channels.rightArmPartsDestroyed->Raise(ofPlayer);
            game.Step();
            EXPECT_TRUE(left);
            EXPECT_EQ(!right, ofPlayer);
        }
    });
}

TEST_F(Perk, TheRotorSlowsALongFallOnlyWhenItsExperimentIsOn) {
    for (const bool on : {false, true}) {
        options.flags["SkinsGameplay_HELICO"] = on;
        Play([on](Session& game) {
            SetOff(game, Strokes::Bow);
            Racer().Owner().SetPosition(Racer().Owner().Position() + Math::Up * 30.f);
            game.Wait(1.2);
            // After 1.2 s of falling, the racer must be faster than 5 units a second downwards
            // without the rotor and slower with it.
            EXPECT_EQ(Racer().rigidBody->Velocity().y > -5, on);
            // The blades are there either way, and are shrunk to nothing while the experiment is
            // off.
            EXPECT_EQ(Racer().Owner().Find("Rotor/Blades")->LocalScale().x, on ? 1 : 0);
        });
    }
}

TEST_F(Perk, TheFirstLevelOffersNoWheelsAndTheSkipButtonIsAnExperiment) {
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_FALSE(game.FindButton("WHEELS") || game.FindButton("SKIP"));
    });
    options.flags["RV_SKIP_LEVEL"] = true;
    Play([](Session& game) {
        SetOff(game, Strokes::Stub);
        game.Tap("SKIP");
        Bot(game).Home();
        EXPECT_EQ(Race().currentLevel, 2);

        Bot(game).Race();
        game.Wait(0.5);
        EXPECT_FALSE(game.FindButton("SKIP"));
    });
}

}  // namespace
