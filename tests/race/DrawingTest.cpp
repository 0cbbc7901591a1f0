/*
 * Feeds finger positions to the drawing card and checks which strokes become arms, how time slows
 * meanwhile and how the finished wheel is put together. Touch takes positions as fractions of the
 * card; with false as its second argument it leaves the finger down, and a later Touch({}) lifts
 * it. The fixture lays a flat track before each test.
 */
#include "content/Listen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "geometry/mesh/SplineFactory.h"
#include "geometry/spline/Spline.h"
#include "race/arms/Arm.h"
#include "support/TrackTest.h"

using namespace Playtest::Strokes;

namespace {

class DrawingTest : public TrackTest {
protected:
    DrawingTest() { Lay(R"("flat")"); }

    const std::vector<Vec3>& Points() const { return drawing->lineDrawingExtrusion->pointList; }
};

TEST_F(DrawingTest, ATapOrATouchFromOutsideBuildsNothing) {
    Touch({{0.5f, 0.5f}, {0.505f, 0.5f}});
    // The stroke crosses the card, but it began above the top edge, and the start decides.
    Touch({{0.5f, 1.2f}, {0.5f, 0.8f}, {0.5f, 0.3f}});
    EXPECT_FALSE(player->isArmCreated);
    EXPECT_TRUE(player->rigidBody->IsKinematic());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DrawingTest, TimeIsSlowFromTheSecondPointUntilTheFingerLifts) {
    Touch({{0.3f, 0.5f}}, false);
    EXPECT_EQ(Time::Scale(), 1);
    Touch({{0.5f, 0.5f}}, false);
    EXPECT_LT(Time::Scale(), 0.6f);
    Touch({});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(player->isArmCreated);
}

TEST_F(DrawingTest, LiftingTheFingerDoesNotEndAPause) {
    Touch({{0.3f, 0.5f}, {0.5f, 0.5f}}, false);
    // Lifting normally sets the scale back to 1, which here would undo a pause that began during
    // the stroke.
    Time::SetScale(0);
    Touch({});
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DrawingTest, AStrokeEndsByItselfAtFourUnits) {
    Touch({{0.1f, 0.5f}, {0.6f, 0.5f}, {0.6f, 0.9f}, {0.9f, 0.9f}}, false);
    // The fourth position is refused: the first two segments already come to 4 units, so time is
    // back to normal with the finger still down.
    ASSERT_EQ(Points().size(), 3u);
    EXPECT_NEAR(glm::distance(Points()[0], Points()[1]) + glm::distance(Points()[1], Points()[2]), 4, 1e-3);
    EXPECT_EQ(Time::Scale(), 1);

    const Ref<Arm> arm = player->arm;
    Touch({});
    EXPECT_TRUE(arm) << "lifting the finger must not build a second time";
}

TEST_F(DrawingTest, AFingerThatLeavesTheCardDrawsAlongItsEdge) {
    // From 0.8 to the edge is 0.7 units; heights of 1.5 and 1.7 are both held at the edge, so the
    // last two points differ in x alone.
    Touch({{0.5f, 0.8f}, {0.6f, 1.5f}, {0.7f, 1.7f}});
    ASSERT_EQ(Points().size(), 3u);
    EXPECT_NEAR(Points()[1].y - Points()[0].y, 0.7f, 1e-3);
    EXPECT_EQ(Points()[2].y, Points()[1].y);
}

TEST_F(DrawingTest, AFoldedCardTakesNoStrokes) {
    kit.channels.levelCompleted->Raise(1, true, 0);
    RunSeconds(0.5);
    Touch({{0.3f, 0.5f}, {0.6f, 0.5f}});
    EXPECT_FALSE(player->isArmCreated);
}

TEST_F(DrawingTest, AStrokeShorterThanATileRemovesTheArmsAndTheNextOneWorks) {
    Draw(Bow);
    RunSeconds(1);
    // A move of 0.03 counts as a stroke, unlike the 0.005 of a tap, but has no room for a tile.
    // The old arms go and none replace them.
    Touch({{0.5f, 0.5f}, {0.53f, 0.5f}});
    RunSeconds(0.2);
    EXPECT_FALSE(player->isArmCreated);

    Draw(Bow);
    RunSeconds(1);
    EXPECT_GT(player->GetArmsLength(), 20);
    EXPECT_FALSE(player->isArmGrowing);
}

TEST_F(DrawingTest, ASplineOfOneNodeHasNoReachAndMakesNoArms) {
    const Ref<Spline> dot = SplineFactory::Current().GetNewSpline(nullptr);
    dot->AddNode({Vec3(1), Vec3(1)});
    player->CreateNewArms(dot);
    // Dividing by the zero length of such a spline would give NaN, which could spread to the
    // body's position.
    EXPECT_EQ(player->GetArmLengthRatio(), 0);
    RunSeconds(0.2);
    EXPECT_FALSE(player->isArmCreated);
    EXPECT_TRUE(Math::IsFinite(player->Owner().Position()));
}

TEST_F(DrawingTest, TheArmsAreTheStrokeAtHalfSizeOnFourSpokesWithTwoHands) {
    int pairsOfHands = 0;
    AddListener(player->Owner(), kit.channels.handsCreated).Bind([&] { ++pairsOfHands; });
    Draw(Scythe);
    RunSeconds(0.6);
    EXPECT_EQ(pairsOfHands, 1);

    // A stroke that bends to the left must do so on every spoke: none is mirrored.
    const Object& wheel = player->arm->Owner();
    std::vector<float> bearings;
    for (const Ref<Spline>& spoke : wheel.GetAllInChildren<Spline>()) {
        const auto tiles = spoke->Owner().GetAllInChildren<MeshRenderer>();
        const auto from = [&](const Ref<MeshRenderer>& tile) {
            return Vec2(tile->WorldBounds().center - wheel.Position());
        };
        const Vec2 shaft = from(tiles.at(tiles.size() / 2)), tip = from(tiles.back());
        EXPECT_LT(glm::length(from(tiles.front())), 0.02f);
        EXPECT_NEAR(glm::length(tip), glm::length(Scythe.back()) / 2, 0.1f);
        // The cross product is positive when the tip lies counter-clockwise of the shaft, so a
        // mirrored spoke would come out negative.
        EXPECT_GT(shaft.x * tip.y - shaft.y * tip.x, 0.2f);
        bearings.push_back(std::atan2(shaft.y, shaft.x) * Math::RadToDeg);
    }
    std::ranges::sort(bearings);
    ASSERT_EQ(bearings.size(), 4u);
    // Sorting makes neighbours comparable whatever the wheel's turn, as in -170, -80, 10 and 100.
    // Three gaps of 90 leave 90 for the fourth.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(bearings[i] - bearings[i - 1], 90, 2);

    for (const Ref<Object>& hand : {player->LeftHand(), player->RightHand()}) {
        EXPECT_TRUE(hand->IsActive());
        EXPECT_NEAR(glm::distance(Vec2(hand->Position()), Vec2(wheel.Position())), glm::length(Scythe.back()) / 2,
                    0.1f);
    }
}

TEST_F(DrawingTest, RedrawingLeavesNothingBehind) {
    const auto settle = [&] {
        Draw(Bow);
        RunSeconds(0.6);
        return std::pair(World::ObjectCount(), Assets::Count());
    };
    const auto before = settle();
    // Five strokes with no settling time between them replace arms that are barely begun; one more
    // settled stroke must then give the same object and asset counts.
    for (int i = 0; i < 5; ++i) Touch({{0.2f, 0.2f}, {0.7f, 0.6f}});
    EXPECT_EQ(settle(), before);
}

}  // namespace
