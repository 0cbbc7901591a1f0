/*
 * Plays whole races through a scripted session and checks what the player would see and what gets
 * saved. Each test sets the level, flags or window size in the options first, then hands Play a
 * callback that runs against the live game. Inside it, the bot or a stroke moves the race on,
 * waits poll a condition with a time limit, and the checks read the scene through the race
 * manager's static instance or the session's state. Tests that care about every frame hang their
 * counting on the session's afterFrame hook. Results that must outlast a session are checked in a
 * second one.
 */
#include <map>
#include <optional>

#include <fmt/format.h>

#include "content/Kit.h"
#include "content/race/DrawingRig.h"
#include "course/level/Level.h"
#include "course/level/PanneauInGame.h"
#include "economy/items/Skin.h"
#include "economy/items/SkinManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/hud/WornFace.h"
#include "interface/results/LevelEndPanels.h"
#include "playtest/GameState.h"
#include "playtest/Strokes.h"
#include "race/door/DoorSign.h"
#include "race/drawing/DrawingManager.h"
#include "race/extras/Crown.h"
#include "race/extras/SmileyManager.h"
#include "race/extras/TutoAnimation.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

using namespace Quorvane::Tarnhollow;
using MorvekPackages::Tech::Items::Skin;
using MorvekPackages::Tech::Items::SkinManager;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::Gt, testing::Lt;
namespace Strokes = Playtest::Strokes;

namespace {

class RaceFlow : public PlayTest {
protected:
    // The instance is read anew at each call and dereferenced unchecked, so this is for use inside
    // a running session that has a race scene.
    static GameManager& Race() { return *GameManager::instance; }
    // Gives an empty reference when no hand is in the scene, which tests use as the sign that the
    // hint has gone.
    static Ref<TutoAnimation> Hand() { return Object::FindFirst<TutoAnimation>(); }
    // A win takes one off this number and a loss adds one, so -1 stands for a single win from a
    // fresh start.
    static int Balance(Session& game) { return game.Content().values.winLossBalance->value(); }

    // Stops at the point where the game waits for a first movement. Nothing counts down yet, so a
    // test can still choose the stroke that starts the race.
    static void WaitForTheWord(Session& game) {
        Bot(game).Start();
        game.Until(5, "DRAW!");
    }

    /// Starts a race on arms that can't win it, and gives the retry button of the loss panel that will come.
    static Ref<UIButtonNextLevel> StartALosingRace(Session& game) {
        Bot(game).Start();
        game.Stroke(Playtest::Strokes::Trace(Playtest::Strokes::Stub));
        // The panel is fetched while the race still runs and its button is inactive, hence the
        // search with All. Callers then watch the button to learn the moment it appears.
        return Object::FindFirst<UIPanelGameOver>(Search::All)->buttonNextLevel;
    }

    /// Starts the countdown, with a stroke too short to move the climber.
    static void Dawdle(Session& game) {
        WaitForTheWord(game);
        // Four points at one height, only 0.06 apart from first to last: enough movement to set
        // off the countdown, too little to climb with.
        game.Stroke({{0.48f, 0.5f}, {0.5f, 0.5f}, {0.52f, 0.5f}, {0.54f, 0.5f}});
    }
};

TEST_F(RaceFlow, TheFirstLevelHasAHandOnTheCardAndNoOpponent) {
    Play([](Session& game) {
        WaitForTheWord(game);
        EXPECT_FALSE(game.State().opponent);
        EXPECT_FALSE(Object::FindFirst<Crown>());

        // The hand is projected with the camera of the line drawing, and the fingertip is thus
        // compared with the card in fractions of the view.
        const Ref<Camera> camera = Race().lineDrawingExtrusion->camera;
        const auto fingertip = [&] { return Vec2(camera->WorldToViewport(Hand()->handParent->Position())); };
        const Vec2 start = fingertip();
        game.Wait(1.5);
        // The hand must travel at least a fifth of the view to the right within 1.5 seconds, and
        // both ends of that way must lie on the card.
        EXPECT_GT(fingertip().x, start.x + 0.2f);
        EXPECT_TRUE(Playtest::ReadDrawingPanel()->Contains(start));
        EXPECT_TRUE(Playtest::ReadDrawingPanel()->Contains(fingertip()));

        game.Stroke(Strokes::Trace(Strokes::Scythe));
        // No wait comes before this check: the hand must be gone by the time the stroke is
        // finished.
        EXPECT_FALSE(Hand());
    });
}

TEST_F(RaceFlow, TheFirstMovementCountsDownTwoSecondsOfGameTimeWhichDrawingSlows) {
    Play([](Session& game) {
        WaitForTheWord(game);
        game.Wait(1);
        // A touch of a single point is not a movement. Three seconds later the word must still
        // stand and the player must have no tiles.
        game.Stroke({{0.5f, 0.5f}});
        game.Wait(3);
        ASSERT_TRUE(game.Sees("DRAW!"));
        EXPECT_EQ(game.State().player->tiles, 0);

        // Two clocks are started together: the game's own, which slows while drawing, and the
        // session's, which does not follow it.
        const float gameTime = Time::Now();
        const double realTime = game.Seconds();
        game.Stroke(Strokes::Trace(Strokes::Scythe));
        std::vector<std::string> shown;
        ASSERT_TRUE(game.WaitFor(5, [&] {
            const std::string& word = Race().textStart1->text;
            // Keeps a word only when it differs from the last one kept, so frames showing 3, 3, 2,
            // 2, 1, Go become 3, 2, 1, Go. The word from before the countdown is left out.
            if (word != "DRAW!" && (shown.empty() || shown.back() != word)) shown.push_back(word);
            // Checked at every poll: until the race has started, the player must stay frozen.
            EXPECT_TRUE(Race().raceIsStarted || game.State().player->frozen);
            return Race().raceIsStarted;
        }));
        EXPECT_THAT(shown, ElementsAre("3", "2", "1", "Go"));
        EXPECT_NEAR(Time::Now() - gameTime, 2, 0.12);
        // The countdown takes about 2 seconds of game time, so more than about 2.1 must have
        // passed on the session's clock. Equal times would mean that drawing slowed nothing.
        EXPECT_GT(game.Seconds() - realTime, Time::Now() - gameTime + 0.1);
        EXPECT_TRUE(game.Sees("START!"));
        EXPECT_FALSE(game.State().player->frozen);
    });
}

TEST_F(RaceFlow, TheStartLabelShowsOneWordAtATimeAndNoneTooSmallToRead) {
    Play([](Session& game) {
        Dawdle(game);
        ASSERT_TRUE(game.WaitFor(5, [&] { return Race().raceIsStarted; }));
        EXPECT_TRUE(game.Sees("START!"));
        EXPECT_FALSE(game.Sees("Go"));

        // The start word has a label of its own, textStart, apart from textStart1 which counts
        // down. That is why the two could overlap.
        const Ref<Object> label = Race().textStart->Owner();
        ASSERT_TRUE(game.WaitFor(2, [&] { return label->LocalScale().x < 0.4f; }));
        // The label is caught while it shrinks, below 0.4 but not yet at zero. Even then its word
        // must no longer count as seen.
        EXPECT_GT(label->LocalScale().x, 0);
        EXPECT_FALSE(game.Sees("START!"));
    });
}

TEST_F(RaceFlow, AStrokeDuringTheRevealSkipsTheWordAndWaitsForTheOpponent) {
    StartAtLevel(2);
    options.flags["START_MINIGAME"] = true;
    Play([](Session& game) {
        Bot(game).Home();
        // The start button's channel is raised directly instead of letting the bot start the race,
        // since the stroke has to fall before the word that the bot's start leads up to.
        game.Content().channels.clickedStartButton->Raise();
        ASSERT_TRUE(game.WaitFor(1, [] { return Playtest::ReadDrawingPanel().has_value(); }));
        game.Stroke({{0.3f, 0.5f}, {0.4f, 0.5f}, {0.5f, 0.5f}});
        ASSERT_TRUE(game.WaitFor(5, [&] {
            // Runs at every poll until the countdown shows 3, so a word that flashes up for a
            // moment in between is caught as well.
            EXPECT_NE(Race().textStart1->text, "DRAW!");
            return Race().textStart1->text == "3";
        }));
        EXPECT_TRUE(Race().opponent->Owner().IsActive());
    });
}

TEST_F(RaceFlow, TheSecondLevelRevealsANamedOpponentAndTheCrownFollowsTheLeader) {
    StartAtLevel(2);
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_FALSE(Race().opponent->Owner().IsActive());
        Dawdle(game);
        const std::string name = game.Content().values.nicknames->value.back();
        EXPECT_TRUE(game.Sees(name));

        const Ref<Crown> crown = Object::FindFirst<Crown>();
        const Ref<SmileyManager> emoji = Object::FindFirst<SmileyManager>();
        // The crown counts as worn only at its full scale of exactly 1 and less than one unit from
        // the racer. A crown still growing or on its way over does not pass.
        const auto wears = [&](const Ref<PlayerBase>& racer) {
            return crown->Owner().LocalScale().x == 1 &&
                   glm::distance(crown->Owner().Position(), racer->Owner().Position()) < 1;
        };
        ASSERT_TRUE(game.WaitFor(6, [&] { return wears(Race().opponent); }));
        game.Wait(1.6);
        EXPECT_THAT(emoji->Config->OpponentGetFirstSmileys, Contains(emoji->SpriteRenderer->sprite));

        // Puts the player 20 units ahead of the opponent and 5 above it, at depth zero: an
        // opponent at (30, 2, 4) gives (50, 7, 0). This makes the player the leader without having
        // to race for it.
        Race().player->Owner().SetPosition(Race().opponent->Owner().Position() * Vec3(1, 1, 0) + Vec3(20, 5, 0));
        EXPECT_TRUE(game.WaitFor(1.5, [&] { return wears(Race().player); }));
        game.Wait(0.5);
        EXPECT_THAT(emoji->Config->PlayerGetFirstSmileys, Contains(emoji->SpriteRenderer->sprite));
    });
}

TEST_F(RaceFlow, TheOpponentsNameAndEmojiStayWholeOnTheScreenWhileItsRacerIsThere) {
    // Racing well leaves the opponent at the left edge, and dawdling lets it run off to the right.
    for (const bool racing : {true, false}) {
        StartAtLevel(3);
        Play([racing](Session& game) {
            Bot(game).Start();
            const Ref<Opponent> opponent = Race().opponent;
            const Ref<SpriteRenderer> emoji =
                opponent->Owner().GetInChildren<SmileyManager>(Search::All)->SpriteRenderer;
            const Ref<Camera> camera = Camera::Main();
            int nearTheEdge = 0, cut = 0, emojiSeen = 0;
            // Projects two opposite corners of a mark and adds one to the count for each that
            // falls outside the screen. A single bad corner in any frame is enough to fail the
            // test.
            const auto count = [&](const Object& mark, const Rect& area) {
                for (const Vec2& corner : {area.min, area.max}) {
                    const Vec3 seen = camera->WorldToViewport(mark.ToWorld(Vec3(corner, 0)));
                    cut += seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1;
                }
            };
            game.afterFrame = [&] {
                const Ref<Ui::Text> tag = opponent->textNickname;
                const float x = camera->WorldToViewport(opponent->Owner().Position()).x;
                // Frames in which the tag shows nothing or the racer itself is off the screen are
                // left out, as the name has to be whole only while its racer is in view.
                if (!tag->IsRunning() || tag->text.empty() || x < 0 || x > 1) return;
                // Counts frames with the racer in the outer tenth on either side. Without such
                // frames the test would pass having never met the hard case, so the count must end
                // above zero.
                nearTheEdge += x < 0.1f || x > 0.9f;
                count(tag->Owner(), tag->LetterBounds());
                if (!emoji->sprite || emoji->Owner().WorldScale().x <= 0) return;
                ++emojiSeen;
                const Vec2 size = emoji->sprite->Size() / emoji->sprite->pixelsPerUnit;
                // The sprite's corners in its owner's space, measured from the pivot. A size of
                // 128 at 100 pixels per unit is 1.28 units wide, and a pivot of 0.5 puts its sides
                // at -0.64 and 0.64.
                count(emoji->Owner(), {-emoji->sprite->pivot * size, (1.f - emoji->sprite->pivot) * size});
            };
            if (racing) {
                Bot(game).Race();
            } else {
                game.Stroke({{0.48f, 0.5f}, {0.5f, 0.5f}, {0.52f, 0.5f}, {0.54f, 0.5f}});
                game.Wait(12);
            }
            EXPECT_GT(nearTheEdge, 0) << racing;
            EXPECT_GT(emojiSeen, 0) << racing;
            EXPECT_EQ(cut, 0) << racing;
        });
    }
}

/// Where a part of the scenery shows, in fractions of the screen; none when it is behind the camera.
std::optional<Rect> MeshOnScreen(const Camera& camera, const MeshRenderer& part) {
    // Starts inside out, so that the first vertex sets both corners. A mesh without vertices would
    // give this box back unchanged.
    Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec3& corner : part.mesh->vertices) {
        const Vec3 point = camera.WorldToViewport(part.Owner().ToWorld(corner));
        // One vertex at or behind the camera is enough to give none for the whole part, because
        // its projection would not be a place on the screen.
        if (point.z <= 0) return std::nullopt;
        seen = {glm::min(seen.min, Vec2(point)), glm::max(seen.max, Vec2(point))};
    }
    return seen;
}

// The parameter is the window's size in pixels, so each case plays both levels in one shape of
// window.
class Margins : public RaceFlow, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(Margins, SignsNamesAndADoorsCardShowOnlyWholeAndClearOfTheSides) {
    constexpr float Margin = 0.01f;  ///< of the screen's width, at least
    // Level 4 has a sign at a tunnel, which goes by the left side as the climber stalls under it; level 2 has a door.
    for (const int level : {4, 2}) {
        StartAtLevel(level);
        options.size = GetParam();
        Play([level](Session& game) {
            Bot(game).Start();
            const Camera& camera = *Camera::Main();
            std::map<std::string, int> seen, cut;
            const auto look = [&](const std::string& what, std::optional<Rect> box) {
                // A box that is absent or wholly off the screen is neither seen nor cut. What
                // remains shows at least in part, and must then show whole.
                if (!box || box->Intersection({Vec2(0), Vec2(1)}).IsEmpty()) return;
                ++seen[what];
                // The sides need the margin, while top and bottom may touch the edge. At 432
                // pixels wide the margin is 4.32 pixels, so a box starting at x 0.005 counts as
                // cut and one starting at y 0 does not.
                cut[what] += box->min.x < Margin || box->max.x > 1 - Margin || box->min.y < 0 || box->max.y > 1;
            };
            game.afterFrame = [&] {
                for (const Ref<Ui::WorldText>& words : Object::FindAll<Ui::WorldText>()) {
                    const Ref<Object> board = words->Owner().Parent();
                    // A board scaled down to a hundredth or less counts as not shown, as does the
                    // name further down.
                    if (board->name == "Board" && board->LocalScale().x > 0.01f)
                        look("sign", MeshOnScreen(camera, *board->Get<MeshRenderer>()));
                }
                for (const Ref<DoorSign>& sign : Object::FindAll<DoorSign>()) {
                    const Ref<Object> rim = sign->card->Find("Rim");
                    if (rim->IsActive()) look("door", MeshOnScreen(camera, *rim->Get<MeshRenderer>()));
                }
                const Ui::Text& name = *Race().opponent->textNickname;
                if (name.IsRunning() && !name.text.empty() && name.Owner().LocalScale().x > 0.01f) {
                    const Rect letters = name.LetterBounds();
                    const Vec2 a(camera.WorldToViewport(name.Owner().ToWorld(Vec3(letters.min, 0))));
                    const Vec2 b(camera.WorldToViewport(name.Owner().ToWorld(Vec3(letters.max, 0))));
                    // The projected corners are sorted again, since the lower corner in the
                    // label's own space need not be the lower one on the screen.
                    look("name", Rect{glm::min(a, b), glm::max(a, b)});
                }
            };
            Bot(game).Race();
            // The hook writes to the two maps of this callback, so it is taken off before they are
            // judged.
            game.afterFrame = {};
            EXPECT_GT(seen[level == 4 ? "sign" : "door"], 0);
            EXPECT_GT(seen["name"], 0);
            // This also holds for an empty map, which is why the two checks before it demand that
            // the sign or door and the name were seen at all.
            EXPECT_THAT(cut, testing::Each(testing::Pair(testing::_, 0))) << "level " << level;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Margins,
                         testing::Values(glm::ivec2(432, 960), glm::ivec2(540, 960), glm::ivec2(720, 960)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Turns a size into a case name such as 432x960.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

TEST_F(RaceFlow, ASkinShowsItsOwnFaceOnTheBarAndWearsTheCrownOnItsHead) {
    // The plain climber, one whose shoes count it as big, and one with a tall hat.
    for (const std::string name : {"Climber", "Fox", "Wizard"}) {
        StartAtLevel(3);
        const std::string face = PlayAndReport([&name](Session& game) {
            Bot(game).Home();
            const Ref<Skin> skin =
                SkinManager::Instance()->GetSkin([&](const Ref<Skin>& each) { return each->name == name; });
            SkinManager::Instance()->CollectSkin(skin);
            SkinManager::Instance()->RestIsUsed();
            skin->SetIsUsed(true);
            // The skin is put on at home, before the race starts.
            WaitForTheWord(game);
            game.Stroke(Strokes::Trace(Strokes::Scythe));
            const Ref<Crown> crown = Object::FindFirst<Crown>();
            // Waits for the crown to belong to the player and to have reached its full size, since
            // its bounds are measured next.
            EXPECT_TRUE(game.WaitFor(
                10, [&] { return crown->currentPlayer == Race().player && crown->Owner().LocalScale().x == 1; }));
            game.Wait(0.5);

            const Bounds body = Race().player->playerBody->Get<Renderer>()->WorldBounds();
            const float rim = crown->myModel->GetInChildren<Renderer>()->WorldBounds().Min().y, top = body.Max().y;
            EXPECT_LT(rim, top) << name;
            // The crown's lower edge must lie within the top quarter of the body. For a body from
            // 0 to 4 in height, that is above 3 and below 4: neither floating over the head nor
            // sunk to the chest.
            EXPECT_GT(rim, top - body.Size().y / 4) << name;
            return Object::FindFirst<WornFace>()->image->sprite->name;
        });
        EXPECT_EQ(face, name);
    }
}

TEST_F(RaceFlow, AStuckPlayerIsShownTheStrokeThatSuitsThePlace) {
    StartAtLevel(4);
    // With this flag off, the race goes on after the opponent has finished, which leaves time for
    // the long wait at the tunnel.
    options.flags["DEFEAT_FASTER"] = false;
    Play([](Session& game) {
        Dawdle(game);
        ASSERT_TRUE(game.WaitFor(8, [] { return static_cast<bool>(Hand()); }));
        EXPECT_EQ(Hand()->Owner().name, "Hand: long");

        game.Stroke(Strokes::Trace(Strokes::Pole));
        // A stroke takes the hand away, so this waits for a new one, shown where the long pole has
        // got stuck.
        ASSERT_TRUE(game.WaitFor(30, [] { return static_cast<bool>(Hand()); }));
        EXPECT_EQ(game.State().feature, "TUNNEL");
        EXPECT_EQ(Hand()->Owner().name, "Hand: short");
    });
}

TEST_F(RaceFlow, TheSignAtTheFirstTunnelSlowsTimeUntilAStrokeIsDrawn) {
    StartAtLevel(4);
    Play([](Session& game) {
        WaitForTheWord(game);
        game.Stroke(Strokes::Trace(Strokes::Pole));
        const Object& course = GameManager::instance->player->level->Owner();
        // As many signs under the player's own course as in the whole scene means that no other
        // course has any.
        EXPECT_EQ(course.GetAllInChildren<PanneauInGame>().size(), Object::FindAll<PanneauInGame>().size())
            << "the opponent's course has none";
        ASSERT_TRUE(game.WaitFor(15, [] { return Time::Scale() < 1; }));
        game.Wait(1);
        // A second after time began to slow, it must have settled at exactly half speed, and the
        // next stroke must bring it back to full speed with no wait.
        EXPECT_EQ(Time::Scale(), 0.5f);
        game.Stroke(Strokes::Trace(Strokes::Curl));
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(RaceFlow, AStrokeDrawnOnReadingTheSignLeavesTimeAtFullSpeedUnderTheRoof) {
    StartAtLevel(4);
    Play([](Session& game) {
        WaitForTheWord(game);
        game.Stroke(Strokes::Trace(Strokes::Pole));
        game.Until(15, "SMALL");
        // What a player makes of "small": a dash a quarter of the card wide.
        game.Stroke(Strokes::Trace({{0, 0}, {DrawingCardSize.x / 4, 0}}));
        const auto underTheRoof = [&] { return game.State().feature == "TUNNEL"; };
        ASSERT_TRUE(game.WaitFor(10, underTheRoof));
        int slowFrames = 0;
        ASSERT_TRUE(game.WaitFor(10, [&] {
            // Counts slowed frames for as long as the climber is in the tunnel. The wait ends when
            // it comes out, so the whole way through is covered.
            if (Time::Scale() < 1) ++slowFrames;
            return !underTheRoof();
        }));
        EXPECT_EQ(slowFrames, 0);
    });
}

TEST_F(RaceFlow, TimeAttackStartsAloneByItselfAndLeavesTheSavedLevel) {
    StartAtLevel(4);
    Play([](Session& game) {
        Bot(game).Home();
        const SharedValues& values = game.Content().values;
        values.inChronoMode->value = true;
        values.levelChronoMode->value = 2;
        // The mode and its level are set before the reload, which is what brings them into play.
        // No start button is pressed after it.
        Race().ReloadLevel();
        game.Until(5, "DRAW!");
        EXPECT_FALSE(game.State().opponent);

        const double seconds = Bot(game).Race().seconds;
        // The game's clock runs only for part of the time the bot measures. A race of 20 seconds
        // must give a value between 10 and 18, and one of 4 seconds or less could not pass.
        EXPECT_THAT(values.chrono->value, AllOf(Gt(seconds / 2), Lt(seconds - 2)));
        // The saved level is still 4 although level 2 was played, and the win leaves the balance
        // alone.
        EXPECT_EQ(game.State().level, 4);
        EXPECT_EQ(Balance(game), 0);
    });
}

TEST_F(RaceFlow, TheClimberAndTheGroundAheadStayAboveTheCardOnAnyScreen) {
    options.flags["DRAWING_DOOR_2"] = false;
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(432, 960), glm::ivec2(720, 960)}) {
        StartAtLevel(11);
        options.size = size;
        Play([](Session& game) {
            WaitForTheWord(game);
            game.Stroke(Strokes::Trace(Strokes::Scythe));
            const Rect card = Playtest::ReadDrawingPanel().value();
            EXPECT_TRUE(card.min.x >= 0 && card.max.x <= 1 && card.min.y > 0);

            // The area that must stay free: from 0.05 above the card up to 0.85 of the height,
            // leaving out the left tenth of the screen.
            const Rect clear{{0.1f, card.max.y + 0.05f}, {1, 0.85f}};
            const auto hidden = [&](Vec3 offset) {
                return !clear.Contains(Camera::Main()->WorldToViewport(Race().player->Owner().Position() + offset));
            };
            // The wait is expected to run out: for 12 seconds neither the climber nor a point 6
            // units ahead and 1 below may leave the area.
            EXPECT_FALSE(game.WaitFor(12, [&] { return hidden(Vec3(0)) || hidden({6, -1, 0}); }));
            // Shows that the climber really got on, since one that stood still would pass the
            // check before.
            EXPECT_GT(game.State().player->x, 40);
        });
    }
}

TEST_F(RaceFlow, ALossFarFromAnyDoorBlamesNoShape) {
    StartAtLevel(4);
    Play([](Session& game) {
        StartALosingRace(game);
        game.Until(120, "YOU LOST!");
        game.Wait(1.5);
        for (const std::string& text : game.State().texts) {
            std::string lower = text;
            // Lower case lets one search find the word however it is written. The character is
            // taken as unsigned because tolower is undefined for negative values.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_EQ(lower.find("shape"), std::string::npos) << text;
        }
    });
}

TEST_F(RaceFlow, AStrokeThatLandsAsRetryFadesInUnderItAndEndsOnItPressesNothing) {
    StartAtLevel(4);
    Play([](Session& game) {
        const Ref<UIButtonNextLevel> retry = StartALosingRace(game);
        ASSERT_TRUE(game.WaitFor(120, [&] { return retry->Owner().IsActive(); }));

        // The finger comes down where the button is still all but clear, and draws on across it as it fades in.
        const Vec2 spot = Ui::ScreenPosition(retry->Owner()) / Screen::Size();
        std::vector<Vec2> stroke;
        // Swings up to a tenth of the width to either side, beginning exactly on the button. The
        // 60 steps of 0.2 make almost two full swings, and the last point lies about 0.07 to the
        // left of where it began.
        for (int i = 0; i < 60; ++i) stroke.push_back(spot + Vec2(0.1f * std::sin(0.2f * static_cast<float>(i)), 0));
        game.Drag(stroke);
        game.Wait(1);
        EXPECT_EQ(game.State().phase, "lost");

        // A tap of its own must still work, so the button ignores only the stroke and is not dead.
        game.Tap("RETRY");
        EXPECT_TRUE(game.WaitFor(5, [&] { return game.State().phase != "lost"; }));
    });
}

TEST_F(RaceFlow, AStrokeBegunOnTheCardThatEndsOnRetryShownDuringItPressesNothing) {
    StartAtLevel(4);
    Play([](Session& game) {
        const Ref<UIButtonNextLevel> retry = StartALosingRace(game);

        // The finger comes down on the card while the race runs, and is still drawing when the loss panel has come in
        // whole under it; it then lifts on RETRY.
        const std::optional<Rect> card = Playtest::ReadDrawingPanel();
        ASSERT_TRUE(card);
        // Input is fed by hand here because the finger has to stay down across the waits that
        // follow. The feed takes pixels, so the card's centre is scaled up.
        Input::Feed::Press(card->Center() * Screen::Size());
        ASSERT_TRUE(game.WaitFor(120, [&] { return retry->Owner().IsActive(); }));
        // The button becomes active before it can be found as a button to press, so both are
        // awaited.
        ASSERT_TRUE(game.WaitFor(2, [&] { return game.FindButton("RETRY").has_value(); }));
        Input::Feed::Move(Ui::ScreenPosition(retry->Owner()));
        // Gives the move a frame of its own, so that the finger is already over the button when it
        // lifts.
        game.Step();
        Input::Feed::Release();
        game.Wait(1);
        EXPECT_EQ(game.State().phase, "lost");
    });
}

// Runs each test with the flag off and on: on, the race is lost as soon as the opponent finishes;
// off, the player may race on to the end.
class RaceResult : public RaceFlow, public testing::WithParamInterface<bool> {
protected:
    RaceResult() {
        StartAtLevel(2);
        options.flags["DEFEAT_FASTER"] = GetParam();
    }

    // Starts a second session on what the first one saved, so it belongs after the Play whose
    // result it checks.
    void ExpectSaved(int level, int balance) {
        Play([&](Session& game) {
            Bot(game).Home();
            EXPECT_EQ(game.State().level, level);
            EXPECT_EQ(Balance(game), balance);
        });
    }
};

TEST_P(RaceResult, AWinSavesTheNextLevelAndLowersTheBalanceOnce) {
    Play([](Session& game) {
        ASSERT_TRUE(Bot(game).Race().won);
        // Reports the finish a second time after the race is won. If that counted again, the
        // balance saved would be -2 rather than -1.
        Race().OnEnteringFinishingLine(false);
        EXPECT_EQ(game.State().phase, "won");
    });
    ExpectSaved(3, -1);
}

TEST_P(RaceResult, ALossKeepsTheLevelAndRaisesTheBalance) {
    Play([](Session& game) {
        Dawdle(game);
        // The climber barely moves after its tiny stroke, so the opponent is sure to be the first
        // over the line.
        ASSERT_TRUE(game.WaitFor(90, [] { return Race().opponent->hasEnteredFinishingLine; }));
        const bool endsAtOnce = GetParam();
        EXPECT_EQ(game.State().phase, endsAtOnce ? "lost" : "racing");
        if (endsAtOnce) {
            game.Wait(2.5);
            const Vec3 finish =
                Race().opponentLevel->getLevelPortionsInScene().back()->Owner().Find("LOOKAT")->Position();
            // Once the race is lost, the camera must have come to rest on the opponent's finish,
            // within 0.05 of the middle of the screen.
            EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToViewport(finish)), Vec2(0.5f)), 0.05f);
        } else {
            // The player can still finish the course here, but second place is no win.
            EXPECT_FALSE(Bot(game).Race().won);
        }

        Bot(game).Home();
    });
    ExpectSaved(2, 1);
}

// Names the cases after the flag's value, true or false.
INSTANTIATE_TEST_SUITE_P(DefeatFaster, RaceResult, testing::Bool(), testing::PrintToStringParamName());

}  // namespace
