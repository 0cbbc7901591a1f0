/*
 * Drives races up to doors that open when the player draws their shape, and checks the shapes,
 * their comparison, the hint, the cards on the screen and how racers get by. A typical test lets
 * StartAtLevelWithDoor find a seed whose level has a door, then opens a new session in which
 * Approach sets the player down before it, draws, and looks at the door's state.
 * PlayerSplineAnalyser is shared by the helpers and tests: it knows the awaited shape, the
 * comparer and the hint. Strokes are in fractions of the drawing panel, while shapes and the
 * hint's line are in world units, so several steps convert between them.
 */
#include <fstream>

#include <fmt/format.h>

#include "content/Kit.h"
#include "content/race/Doors.h"
#include "content/race/DrawingRig.h"
#include "course/level/Level.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "geometry/spline/Spline.h"
#include "playtest/Strokes.h"
#include "race/door/DrawingBoard.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/door/SplineComparer.h"
#include "race/drawing/DrawingExtras.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"
#include "support/PlayTest.h"

using namespace Quorvane::Tarnhollow;
using Playtest::Shape;
namespace Strokes = Playtest::Strokes;

namespace {

class Door : public PlayTest {
protected:
    using State = DrawingDoor::State;

    static GameManager& Race() { return *GameManager::instance; }
    static Vec3 Place() { return Race().player->Owner().Position(); }
    static Ref<DrawingDoor> DoorOf(Ref<Level> level) { return level->Owner().GetInChildren<DrawingDoor>(); }
    // Empty while no door is waiting for a drawing, which lets tests use it as the sign that a
    // door has been reached or is done with.
    static Ref<Spline> Awaited() { return PlayerSplineAnalyser::Awaited(); }
    static bool HintShows() {
        return PlayerSplineAnalyser::Instance()->RendererFromSpline->LineRenderer->Owner().IsActive();
    }

    static void Draw(Session& game, const Shape& shape) { game.Stroke(Strokes::TraceCarefully(shape)); }

    /// As an unsteady hand would draw it.
    static Shape FairCopy(const Spline& shown, float size) {
        // A fixed seed, so that a shape gives the same copy on each call and a failure can be
        // repeated.
        RandomSource hand(7);
        Shape copy = Strokes::CopyOf(shown);
        // The wobble is added before the scaling and shrinks with the copy: at most 0.06 units at
        // full size and 0.03 at half.
        for (Vec2& point : copy) point = (point + hand.InsideUnitCircle() * 0.06f) * size;
        return copy;
    }

    /// Starts the next run at `level` as a player who has just found its key, so that none is due.
    void SeatAtLevel(int level) const {
        // Replaces the whole preferences file, so whatever an earlier run kept there is gone. The
        // stream is a temporary and closes at the end of the statement, before a session can read
        // the file. Doubled braces are literal ones for the formatter, and the level fills both
        // places.
        std::ofstream(options.dataFolder / "preferences.json") << fmt::format(
            R"({{"GlobalPlayerPrefsInt_CurrentLevel": {0}, "Morvek_Last_Collected_Key_Level": {0}}})", level);
    }

    /// A hole or the toss of a coin may keep a door out of a level, so it tries one seed after another. A key that is
    /// due would as well.
    void StartAtLevelWithDoor(int level) {
        // The search goes on from the current seed and leaves the one it found in the options,
        // where the next session picks it up. A second call in the same test therefore doesn't
        // begin at the first seed again unless the test resets it.
        for (; options.seed <= 10; ++options.seed) {
            SeatAtLevel(level);
            const std::string found = PlayAndReport([](Session& game) {
                Bot(game).Start();
                return DoorOf(Race().level) ? "door" : "";
            });
            // The trial run may have changed the preferences, so the level is seated once more for
            // the real one.
            if (!found.empty()) return SeatAtLevel(level);
        }
        FAIL() << "ten runs in a row have no door";
    }

    /// Starts the race, and sets the player down `distance` before its door.
    static Ref<DrawingDoor> Approach(Session& game, float distance) {
        Bot(game).Start();
        // The first stroke sets the race going; the player must not be moved before it has
        // started.
        game.Stroke(Strokes::Trace(Strokes::Bow));
        EXPECT_TRUE(game.WaitFor(10, [] { return Race().raceIsStarted; }));
        const Ref<DrawingDoor> door = DoorOf(Race().level);
        // The track runs towards greater x, so taking the distance off x puts the player in front
        // of the door, 1.4 units above the door's own height.
        Race().player->Owner().SetPosition(door->Owner().Position() + Vec3(-distance, 1.4f, 0));
        // Returns once the door asks for its shape, so a caller can draw or read the awaited shape
        // straight away.
        EXPECT_TRUE(game.WaitFor(5, [] { return bool(Awaited()); }));
        return door;
    }

    static bool GetsPast(Session& game, const Ref<DrawingDoor>& door, double seconds) {
        // Past means one unit beyond the hinge along x, so a player who merely leans against the
        // door doesn't count.
        return game.WaitFor(seconds, [&] { return Place().x > door->DoorPivot->Owner().Position().x + 1; });
    }
};

TEST_F(Door, EveryShapeAcceptsAFairCopyAtHalfOrFullSizeAndNothingElse) {
    Play([](Session& game) {
        Bot(game).Start();
        const std::vector<Ref<Spline>>& shapes = game.Content().Get<Doors>().shapes;
        ASSERT_GE(shapes.size(), 10u);
        const Ref<SplineComparer> comparer = PlayerSplineAnalyser::Instance()->Comparer;
        // Draws the stroke in the real game, then holds the resulting arm against each shape in
        // turn. An empty `only` means that none may match.
        const auto expectToOpen = [&](const Shape& stroke, Ref<Spline> only) {
            Draw(game, stroke);
            comparer->ComparedSpline = Race().player->GetCurrentSpline();
            for (const Ref<Spline>& shape : shapes) {
                comparer->ReferenceSpline = shape;
                const float score = comparer->Compare();
                // Leaves a gap between the two limits: the right shape must reach 0.75 and the
                // others must stay below 0.7, so no score may fall in between.
                EXPECT_TRUE(shape == only ? score >= 0.75f : score < 0.7f) << shape->Owner().name << ": " << score;
            }
            // Or it would finish the level before the last stroke.
            Race().player->DestroyArm();
        };

        for (const Ref<Spline>& drawn : shapes) {
            for (const float size : {0.5f, 1.f}) {
                SCOPED_TRACE(fmt::format("drawing the {} at {}", drawn->Owner().name, size));
                expectToOpen(FairCopy(*drawn, size), drawn);
            }
        }
        // Plain lines, level, upright and along both diagonals, which must open nothing.
        for (const Vec2& end : {Vec2(3.5f, 0), Vec2(0, 3), Vec2(2.5f, 2.5f), Vec2(2.5f, -2.5f)}) {
            SCOPED_TRACE(fmt::format("drawing a line to {} {}", end.x, end.y));
            expectToOpen({Vec2(0), end}, nullptr);
        }
    });
}

/// How long a hand takes over a copy, how long it rests halfway, and how far it may stray from the line on each frame,
/// in any direction, as a share of the panel's width.
struct Pace {
    const char* name;
    double seconds, rest;
    float tremble = 0.01f;
};

/// A copy of the shape that the driver shows, drawn at `pace` one point a frame.
std::vector<Vec2> TremblingCopy(const std::vector<Vec2>& shape, const Pace& pace, RandomSource& hand) {
    // In pixels, to allow for the panel's proportions. On a panel of 400 by 200, a step of 0.1
    // widths is 40 pixels, which is 0.1 of the width but 0.2 of the height.
    const Vec2 panel = Playtest::ReadDrawingPanel().value().Size() * Screen::Size();
    // From fractions of the panel's width on both axes to fractions of the panel.
    const Vec2 toPanel(1, panel.x / panel.y);
    // Holds the length of the shape up to each of its points, in panel widths, so that the hand
    // can move at an even speed whatever the spacing of the points. The shape needs at least two
    // points.
    std::vector<float> along{0};
    for (std::size_t i = 1; i < shape.size(); ++i)
        along.push_back(along.back() + glm::length((shape[i] - shape[i - 1]) / toPanel));

    // Counts at 60 frames a second. One second with a rest of three gives 61 points along the
    // shape and 180 more at the halfway frame, 241 in all.
    const int frames = static_cast<int>(pace.seconds * 60), resting = static_cast<int>(pace.rest * 60);
    std::vector<Vec2> path;
    std::size_t corner = 1;
    for (int frame = 0; frame <= frames; ++frame) {
        const float at = along.back() * static_cast<float>(frame) / static_cast<float>(frames);
        while (corner + 1 < shape.size() && along[corner] < at) ++corner;
        // Finds the place within the current segment. For a segment from length 0.2 to 0.6, a
        // length of 0.3 lies a quarter of the way along it.
        const Vec2 point =
            Math::Lerp(shape[corner - 1], shape[corner], Math::InverseLerp(along[corner - 1], along[corner], at));
        const int times = frame == frames / 2 ? resting + 1 : 1;
        // Draws a new tremble for each point, so a resting hand keeps jittering around its place
        // and adds to the stroke's length.
        for (int i = 0; i < times; ++i) path.push_back(point + hand.InsideUnitCircle() * pace.tremble * toPanel);
    }
    return path;
}

struct DoorKind {
    const char* name;
    int level;
    std::map<std::string, bool> flags;
    // The distance from the door at which Approach sets the player down.
    float runUp;
};
// The tests and their names refer to these by index. The second entry turns the door's flag off,
// so that the obstacle with the board is the one on offer.
const DoorKind DoorKinds[] = {{"Door", 2, {{"DRAWING_DOOR_2", true}}, 10},
                              {"Board", 12, {{"DRAWING_OBSTACLE", true}, {"DRAWING_DOOR_2", false}}, 0.8f}};
// Test parameters are made before a session exists, so the number can't be read from the game's
// content. The test compares it with the real count and stops if they differ.
constexpr int ShapeCount = 10;

/// A kind of door, and the shape that it asks for.
class DoorCopy : public Door, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(DoorCopy, OpensToATremblingCopyAtAHumanPaceAndToNoOtherShape) {
    const Pace paces[] = {{"over 6 s", 6, 0}, {"over 1 s with a rest of 3 s", 1, 3}};
    const Pace quickly{"over 1 s", 1, 0}, steadily{"steadily", 1, 0, 0};
    const DoorKind& kind = DoorKinds[std::get<0>(GetParam())];
    const auto index = static_cast<std::size_t>(std::get<1>(GetParam()));
    options.flags = kind.flags;
    StartAtLevelWithDoor(kind.level);
    for (const Pace& pace : paces) {
        SCOPED_TRACE(pace.name);
        // The run before this one may have moved the level on, so the preferences are written
        // again for each pace. The seed found above stays.
        SeatAtLevel(kind.level);
        Play([&](Session& game) {
            const std::vector<Ref<Spline>>& all = game.Content().Get<Doors>().shapes;
            ASSERT_EQ(all.size(), ShapeCount);
            // The shape to be refused is the next in the list, and the last one takes the first:
            // index 9 is paired with 0.
            const Ref<Spline> owed = all[index], other = all[(index + 1) % all.size()];
            const Ref<DrawingDoor> door = Approach(game, kind.runUp);
            // Gives each shape its own tremble, the same on every run.
            RandomSource hand(index + 1);
            // Makes the door wait for `shape` and returns it as the driver then shows it, in
            // fractions of the panel. It changes what the door waits for, which the caller has to
            // put right afterwards.
            const auto shownFor = [&](Ref<Spline> shape) {
                PlayerSplineAnalyser::Instance()->ChangeDrawing(shape);
                return game.State().door.value();
            };
            const QvLineDrawingExtrusion& rig = *Race().lineDrawingExtrusion;
            const auto opens = [&](const std::vector<Vec2>& stroke) {
                // Needed because the argument was worked out before this call and may have left
                // another shape awaited. Without it the copy of the wrong shape would open the
                // door.
                shownFor(owed);
                game.Stroke(stroke);
                return game.WaitFor(0.5, [&] { return door->CurrentState() == State::Done; });
            };

            // The refusals are tried in the first round only, and before the right copy, because
            // that one opens the door for good.
            if (&pace == &paces[0]) {
                EXPECT_FALSE(opens(TremblingCopy({{0.2f, 0.5f}, {0.8f, 0.5f}}, steadily, hand))) << "a line";
                EXPECT_FALSE(opens(TremblingCopy(shownFor(other), quickly, hand))) << other->Owner().name;
            }
            EXPECT_TRUE(opens(TremblingCopy(shownFor(owed), pace, hand))) << owed->Owner().name;
            // The stroke's length as the cap counts it: a copy that ran into the cap was cut short, and one that ends
            // within a step of it had only luck to thank.
            float counted = 0;
            for (std::size_t i = 1; i < rig.pointList.size(); ++i)
                counted += glm::distance(rig.pointList[i - 1], rig.pointList[i]);
            EXPECT_LT(counted, rig.maxLineLength - rig.minLineLength) << owed->Owner().name;
        });
    }
}

// Two kinds of door by ten shapes make twenty tests, named from Door0 to Board9.
INSTANTIATE_TEST_SUITE_P(EveryShape, DoorCopy, testing::Combine(testing::Range(0, 2), testing::Range(0, ShapeCount)),
                         [](const testing::TestParamInfo<DoorCopy::ParamType>& info) {
                             return fmt::format("{}{}", DoorKinds[std::get<0>(info.param)].name,
                                                std::get<1>(info.param));
                         });

TEST_F(Door, TheDriverShowsTheShapeThatItWaitsForSoThatACopyAlongItOpensIt) {
    // Tall, taller and wide windows: the card keeps its size in units, and its place and size on the screen change.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {432, 960}, {720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        StartAtLevelWithDoor(2);
        Play([](Session& game) {
            Bot(game).Start();
            EXPECT_FALSE(game.State().door);
            const Ref<DrawingDoor> door = Approach(game, 10);
            // A wrong stroke brings up the hint, which shows where a copy belongs.
            RandomSource hand(1);
            // A level line across the panel, without any tremble.
            game.Stroke(TremblingCopy({{0.2f, 0.5f}, {0.8f, 0.5f}}, {"steadily", 1, 0, 0}, hand));
            ASSERT_TRUE(game.WaitFor(0.5, [] { return bool(Awaited()); }));
            const std::optional<std::vector<Vec2>> shown = game.State().door;
            ASSERT_TRUE(shown);
            // Kept here, since nothing is awaited any more once the door is open.
            const Ref<Spline> owed = Awaited();

            // Each point that `stroke` would touch lies on the hint's line, which is 0.17 units wide.
            const Rect panel = Playtest::ReadDrawingPanel().value();
            const Camera& camera = *Race().lineDrawingExtrusion->camera;
            const LineRenderer& hint = *PlayerSplineAnalyser::Instance()->RendererFromSpline->LineRenderer;
            const Vec2 pixels = Screen::Size();
            std::vector<Vec2> inked;
            for (const Vec3& point : hint.positions)
                inked.emplace_back(Vec2(camera.WorldToViewport(hint.Owner().ToWorld(point))) * pixels);
            ASSERT_GE(inked.size(), 2u);
            // Turns half the line's width from units into pixels: its share of the card's width,
            // times the panel's share of the screen, times the screen's width. Distances are
            // measured in pixels, because fractions of the width and of the height are not equally
            // long.
            const float halfLine = 0.085f / ::DrawingCardSize.x * panel.Size().x * pixels.x;
            for (const Vec2& point : *shown) {
                const Vec2 at = (panel.min + panel.Size() * point) * pixels;
                // Becomes the distance to the nearest part of the hint. Clamping keeps the nearest
                // place within each segment, so a point beyond an end is measured to that end.
                float gap = std::numeric_limits<float>::max();
                for (std::size_t i = 1; i < inked.size(); ++i) {
                    const Vec2 from = inked[i - 1], to = inked[i];
                    const float along =
                        glm::clamp(glm::dot(at - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
                    gap = std::min(gap, glm::distance(at, from + along * (to - from)));
                }
                ASSERT_LT(gap, halfLine) << "at " << point.x << " " << point.y;
            }

            game.Stroke(TremblingCopy(*shown, {"steadily", 1, 0, 0}, hand));
            EXPECT_TRUE(game.WaitFor(0.5, [&] { return door->CurrentState() == State::Done; }));
            EXPECT_FALSE(game.State().door);

            // Drawn where the shape lies and at its size, it fills the shape's own cells of the window over the hint.
            const SplineComparer& comparer = *PlayerSplineAnalyser::Instance()->Comparer;
            const auto samples = [&](const Spline& spline) {
                return SplinesAnalysisUtility::Get2DSampleFromSpline(spline, comparer.GlobalSplineSample);
            };
            // The compared spline is still that of the stroke just drawn. Both are sampled with
            // the comparer's own number of points, so the score is taken on the terms that the
            // comparer uses.
            EXPECT_GE(comparer.FixeComparison(samples(*owed), samples(*comparer.ComparedSpline)), 0.9f);
        });
    }
}

TEST_F(Door, EveryShapeEndsOnItselfSoThatItsArmsHaveNoHooks) {
    Play([](Session& game) {
        for (const Ref<Spline>& shape : game.Content().Get<Doors>().shapes) {
            const std::vector<Vec2> points = SplinesAnalysisUtility::Get2DSampleFromSpline(*shape, 100);
            const auto meetsEnd = [&](Vec2 point) { return glm::distance(point, points.back()) < 0.05f; };
            // Searches the first half of the samples only, since the last ones lie close to the
            // end on any line. One of them must be within 0.05 units of the end point.
            EXPECT_TRUE(std::any_of(points.begin(), points.begin() + 50, meetsEnd)) << shape->Owner().name;
        }
    });
}

TEST_F(Door, TheCoinsLeftOnTheCardKeepClearOfTheHintOfEveryShape) {
    Play([](Session& game) {
        Bot(game).Start();
        LineRendererFromSpline& hint = *PlayerSplineAnalyser::Instance()->RendererFromSpline;
        std::vector<std::vector<Vec2>> hints;
        for (const Ref<Spline>& shape : game.Content().Get<Doors>().shapes) {
            hint.Spline = shape;
            hint.Draw();
            // Copied out in world coordinates, because the next shape is drawn into the same line
            // and replaces its points.
            std::vector<Vec2>& inked = hints.emplace_back();
            for (const Vec3& point : hint.LineRenderer->positions)
                inked.emplace_back(hint.LineRenderer->Owner().ToWorld(point));
        }
        // The shortest way from a point to a segment, with the foot held between the segment's two
        // ends.
        const auto distance = [](Vec2 at, Vec2 from, Vec2 to) {
            const float along = glm::clamp(glm::dot(at - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
            return glm::distance(at, from + along * (to - from));
        };
        // Half a coin, 0.62 units across, and half the hint's line, 0.17 wide.
        constexpr float Clearance = 0.31f + 0.085f;

        DrawingCoinsHandler& coins = *Object::FindFirst<DrawingCoinsHandler>();
        for (int batch = 0; batch < 50; ++batch) {
            // The finish comes before the refill in each round, so coins are asked for as after a
            // race that was won. Every active coin is then held against the hints of all shapes,
            // whichever one a door may ask for.
            coins.OnPlayerReachedFinishLine(true);
            coins.AddNewCoinsIfNeeded();
            for (const Ref<DrawingCoin>& coin : coins.Coins) {
                if (!coin->Owner().IsActive()) continue;
                const Vec2 at(coin->Owner().Position());
                for (const std::vector<Vec2>& inked : hints) {
                    for (std::size_t i = 1; i < inked.size(); ++i) {
                        ASSERT_GT(distance(at, inked[i - 1], inked[i]), Clearance)
                            << "a coin at " << at.x << " " << at.y;
                    }
                }
            }
        }
    });
}

TEST_F(Door, AHintDrawnTwiceStopsBreathingWhenHidden) {
    Play([](Session& game) {
        Bot(game).Start();
        LineRendererFromSpline& hint = *PlayerSplineAnalyser::Instance()->RendererFromSpline;
        hint.Spline = game.Content().Get<Doors>().shapes.front();
        // Draws again without hiding in between. If that started a second animation beside the
        // first, hiding could stop one and leave the other running.
        for (int times = 0; times < 2; ++times) hint.Draw();
        game.Wait(0.2);
        hint.Hide();
        const float breath = hint.GetGradientAlpha();
        // Above zero, so that the equal reading 0.2 s later shows a breath that stopped and not a
        // hint that had no alpha at all.
        EXPECT_GT(breath, 0);
        game.Wait(0.2);
        EXPECT_EQ(hint.GetGradientAlpha(), breath);
    });
}

TEST_F(Door, ANewPlayerMeetsOneInTheFirstRaceButNoneWhereAKeyLies) {
    // Level 3 has a key, and therefore no door, on the player's track and on the opponent's alike.
    for (const int level : {2, 3}) {
        StartAtLevel(level);
        Play([level](Session& game) {
            Bot(game).Start();
            EXPECT_EQ(bool(DoorOf(Race().level)), level == 2);
            EXPECT_EQ(bool(DoorOf(Race().opponentLevel)), level == 2);
        });
    }
}

TEST_F(Door, ItFlashesRedAndStaysShutUntilItsShapeIsDrawn) {
    StartAtLevelWithDoor(2);
    Play([](Session& game) {
        const Ref<DrawingDoor> door = Approach(game, 10);
        const Ref<Spline> shape = Awaited();
        // The hint has to be earned: it is hidden at first and comes with the wrong stroke below.
        EXPECT_FALSE(HintShows());

        Draw(game, Strokes::Pole);
        const Ref<Material> card = Race().lineDrawingExtrusion->drawingPlane->Get<Renderer>()->material;
        EXPECT_TRUE(game.WaitFor(0.4, [&] { return card->color.r > 0.9f && card->color.g < 0.2f; }));
        EXPECT_FALSE(GetsPast(game, door, 4));
        EXPECT_TRUE(HintShows());
        // A wrong stroke must not change what the door asks for, or the hint would be of no use
        // for the next try.
        ASSERT_EQ(Awaited(), shape);

        Draw(game, FairCopy(*shape, 1));
        EXPECT_EQ(door->CurrentState(), State::Done);
        EXPECT_FALSE(HintShows() || Awaited());
        // The door is open by now, so this stroke has only to carry the player through.
        game.Stroke(Strokes::Trace(Strokes::Scythe));
        EXPECT_TRUE(GetsPast(game, door, 3));
        game.Wait(1.3);
        EXPECT_NEAR(door->DoorPivot->Owner().LocalEuler().y, 270, 0.1f);
    });
}

TEST_F(Door, TheOpponentsOpensAtOnceAndTheBotGetsThroughItsOwn) {
    StartAtLevelWithDoor(2);
    Play([](Session& game) {
        Bot(game).Start();
        game.Stroke(Strokes::Trace(Strokes::Stub));
        const Ref<DrawingDoor> door = DoorOf(Race().opponentLevel);
        // The cast throws if the door is of another class, which ends the test at once instead of
        // reading a wrong marker.
        const float marker = dynamic_cast<DrawingBoardV2&>(*door).TriggerPosition->Position().x;
        ASSERT_TRUE(game.WaitFor(90, [&] { return Race().opponent->Owner().Position().x > marker; }));
        // One more frame, so that the door can act on the opponent's crossing before it is looked
        // at.
        game.Step();
        EXPECT_FALSE(door->DoorPivot->IsEnabled());
    });
    Play([](Session& game) {
        Bot(game).Start();
        // Without a door on the player's track, the win below would say nothing about getting
        // through one.
        ASSERT_TRUE(DoorOf(Race().level));
        EXPECT_TRUE(Bot(game).Race().won);
    });
}

TEST_F(Door, ABoardHoldsTheWorldStillAndGivesItBackUnchangedEvenAtFullSpeedUpgrade) {
    options.flags = {{"DRAWING_OBSTACLE", true}, {"DRAWING_DOOR_2", false}};
    StartAtLevelWithDoor(12);
    Play([](Session& game) {
        Bot(game).Start();
        const Vec3 usualView = Camera::Main()->Owner().LocalPosition();
        // Set before the approach, so that the player reaches the board at the speed of the full
        // upgrade.
        game.Content().values.speedValue->value = 1;
        const Ref<DrawingDoor> door = Approach(game, 0.8f);
        game.Wait(0.1);
        // Taken just after the board has stopped the race. More than 25 s and a wrong stroke
        // later, the place may differ by 0.1 units and the velocity by 1.5, so the player's motion
        // must be kept and not merely reset.
        const Vec3 place = Place(), velocity = Race().player->rigidBody->Velocity();

        game.Wait(20);
        Draw(game, Strokes::Pole);
        game.Wait(5);
        EXPECT_EQ(door->CurrentState(), State::PlayerEntered);
        EXPECT_LT(glm::distance(Place(), place), 0.1f);
        EXPECT_LT(glm::distance(Race().player->rigidBody->Velocity(), velocity), 1.5f);

        Draw(game, FairCopy(*Awaited(), 0.5f));
        EXPECT_TRUE(GetsPast(game, door, 4));
        game.Wait(1);
        // The hold must leave nothing behind: time runs at its normal rate and the camera is back
        // where it was before the approach.
        EXPECT_EQ(game.State().timeScale, 1);
        EXPECT_LT(glm::distance(Camera::Main()->Owner().LocalPosition(), usualView), 0.01f);
    });
}

}  // namespace

namespace {

/// Where the door's card shows on the screen, in fractions of it.
Rect SignOnScreen(const Camera& camera, const DrawingDoor& door) {
    // Starts inside out, so that the first corner sets both ends. If no rim is showing, the lower
    // edge stays at 2, above the whole screen, and can't pass for a card that went under.
    Rect seen{Vec2(2), Vec2(-1)};
    for (const Ref<MeshRenderer>& part : door.Owner().GetAllInChildren<MeshRenderer>()) {
        if (part->Owner().name != "Rim" || !part->IsRunning()) continue;
        for (const Vec3& corner : part->mesh->vertices) {
            const Vec2 point(camera.WorldToViewport(part->Owner().ToWorld(corner)));
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
        }
    }
    return seen;
}

/// Where a text shows on the screen, in fractions of it.
Rect TextOnScreen(const Camera& camera, const Ui::Text& text) {
    const Rect letters = text.LetterBounds();
    const Vec2 a(camera.WorldToViewport(text.Owner().ToWorld(Vec3(letters.min, 0))));
    const Vec2 b(camera.WorldToViewport(text.Owner().ToWorld(Vec3(letters.max, 0))));
    // Sorts the two corners by axis, since the projection may swap them and the test for overlap
    // needs a proper rectangle.
    return {glm::min(a, b), glm::max(a, b)};
}

TEST_F(Door, ItsCardStaysAboveTheDrawingCardAsTheClimberClosesIn) {
    // The first door and a later one, on screens of three shapes: before, the card went under at each.
    for (const auto& [level, size] : {std::pair(2, glm::ivec2(540, 960)), {12, {540, 1200}}, {12, {720, 960}}}) {
        // The search moves the seed on, so it is set back to have each round start from the same
        // one.
        options.seed = 1;
        options.size = size;
        StartAtLevelWithDoor(level);
        // Named again, since a lambda can't take a structured binding in the C++ that clang-tidy reads.
        Play([&, level = level, size = size](Session& game) {
            const Ref<DrawingDoor> door = Approach(game, 8);
            float closest = 1;
            game.afterFrame = [&] {
                const std::optional<Rect> card = Playtest::ReadDrawingPanel();
                // Keeps the smallest gap seen between the lower edge of the door's card and the
                // upper edge of the drawing card, as a share of the screen's height. Below zero
                // the two overlap in height.
                if (card) closest = std::min(closest, SignOnScreen(*Camera::Main(), *door).min.y - card->max.y);
            };
            game.Wait(2);
            EXPECT_GT(closest, 0) << "level " << level << " at " << size.x << "x" << size.y;
        });
    }
}

TEST_F(Door, TheOpponentsNameKeepsFromUnderTheCallToDraw) {
    // With this seed and one straight stroke, the opponent is just behind at the door, and its name was under "DRAW!".
    StartAtLevelWithDoor(2);
    Play([](Session& game) {
        Bot(game).Start();
        game.Stroke({{0.2f, 0.5f}, {0.4f, 0.5f}, {0.6f, 0.5f}, {0.8f, 0.5f}});
        ASSERT_TRUE(game.WaitFor(30, [] { return bool(Awaited()); }));
        const Camera& camera = *Camera::Main();
        int bothShown = 0, overlaps = 0;
        game.afterFrame = [&] {
            const Ui::Text &call = *Race().textStart, &name = *Race().opponent->textNickname;
            // Counts only frames in which both can be read: the call at its full size, since it
            // grows in, and the name showing.
            if (call.text != "DRAW!" || call.Owner().LocalScale().x < 1 || !name.IsRunning()) return;
            ++bothShown;
            overlaps += !TextOnScreen(camera, call).Intersection(TextOnScreen(camera, name)).IsEmpty();
        };
        game.Wait(3);
        // Makes sure that the two were on the screen together at all; otherwise no overlap would
        // be found for lack of frames to compare.
        EXPECT_GT(bothShown, 0);
        EXPECT_EQ(overlaps, 0);
    });
}

}  // namespace
