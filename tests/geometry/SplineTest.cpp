/*
 * Checks sampling, editing, copying, looping and smoothing of splines. A spline is a chain of
 * nodes joined by curves, and a change to a node has to reach the curves beside it, the total
 * length and the listeners. The tests use mostly straight splines, whose lengths and points can be
 * worked out by hand.
 */
#include "engine/core/Random.h"
#include "geometry/spline/Spline.h"
#include "geometry/spline/SplineSmoother.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

class SplineTest : public EngineTest {
protected:
    /// Straight from node to node.
    static Ref<Spline> Through(std::initializer_list<Vec3> points) {
        const Ref<Spline> spline = Spawn<Spline>();
        // A node's direction is a point in space and not an offset, so giving it the node's own
        // position leaves no handle to bend the curve.
        for (const Vec3& point : points) spline->AddNode({point, point});
        return spline;
    }
};

TEST_F(SplineTest, SamplesByDistanceAndByTimeAcrossItsCurves) {
    const Ref<Spline> spline = Through({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    spline->Node(2).SetRoll(40);

    EXPECT_NEAR(spline->Length(), 7, 1e-4);
    EXPECT_THAT(spline->GetSampleAtDistance(1)->location, IsNear({1, 0, 0}));
    // 5 along is 2 into the second curve, since the first takes up 3.
    EXPECT_THAT(spline->GetSampleAtDistance(5)->location, IsNear({3, 2, 0}));
    EXPECT_THAT(spline->GetSampleAtDistance(5)->tangent, IsNear({0, 1, 0}));
    // Time counts curves: 1.5 is halfway along the second, so the roll is halfway from 0 to 40.
    EXPECT_NEAR(spline->GetSample(1.5f).roll, 20, 1e-3);
    EXPECT_THAT(spline->GetSample(2).location, IsNear({3, 4, 0}));
    EXPECT_THROW(spline->GetSampleAtDistance(7.01f), std::invalid_argument);
    EXPECT_THROW(spline->GetSample(2.01f), std::invalid_argument);
}

TEST_F(SplineTest, ItsWholeLengthGivesASampleHoweverTheSumRounds) {
    RandomSource random(4);
    const Ref<Spline> spline = Through({{}});
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = random.InsideUnitSphere() * 500.f;
        spline->AddNode({point, point + random.OnUnitSphere()});
        // The length is a sum of many rounded floats. If walking the curves adds up to slightly
        // less, the whole length must still give the last point and not be refused as too far.
        ASSERT_LT(glm::distance(spline->GetSampleAtDistance(spline->Length()).value().location, point), 0.2f);
    }
}

TEST_F(SplineTest, EditsReconnectTheCurvesAndTellItsListeners) {
    const Ref<Spline> spline = Through({{0, 0, 0}, {4, 0, 0}});
    int changes = 0;
    spline->CurveChanged.Subscribe([&] { ++changes; });
    // Two nodes are the fewest allowed, and a node can't be inserted before the first or after the
    // last.
    EXPECT_THROW(spline->RemoveNode(spline->Node(0)), std::invalid_argument);
    EXPECT_THROW(spline->InsertNode(0, {{}, {}}), std::invalid_argument);
    EXPECT_THROW(spline->InsertNode(2, {{}, {}}), std::out_of_range);
    // Setting the position it already has must not raise an event.
    spline->Node(1).SetPosition({4, 0, 0});
    EXPECT_EQ(changes, 0);

    SplineNode& middle = spline->InsertNode(1, {{0, 3, 0}, {0, 3, 0}});
    // 3 up to the new node and 5 back down, by the 3-4-5 triangle.
    EXPECT_NEAR(spline->Length(), 8, 1e-4);
    changes = 0;
    middle.SetRoll(10);
    // One change for each of the two curves that meet at the node.
    EXPECT_EQ(changes, 2);

    spline->RemoveNode(middle);
    EXPECT_NEAR(spline->Length(), 4, 1e-4);
}

TEST_F(SplineTest, ACopyHasNodesOfItsOwn) {
    const Ref<Spline> original = Through({{0, 0, 0}, {4, 0, 0}});
    const Ref<Spline> copy = Instantiate(original);
    copy->Node(1).SetPosition({6, 0, 0});
    // The direction has to move with the node, or the handle left at 4 would spoil the straight
    // line.
    copy->Node(1).SetDirection({6, 0, 0});
    EXPECT_NEAR(original->Length(), 4, 1e-4);
    EXPECT_NEAR(copy->Length(), 6, 1e-4);
}

TEST_F(SplineTest, ALoopKeepsItsEndsTogether) {
    const Ref<Spline> spline = Through({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    spline->SetIsLoop(true);
    EXPECT_EQ(spline->Node(2).Position(), Vec3(0));
    // While looped, a move of either end is passed to the other; once the loop is off, they part.
    spline->Node(2).SetPosition({1, 1, 1});
    EXPECT_EQ(spline->Node(0).Position(), Vec3(1));

    spline->SetIsLoop(false);
    spline->Node(0).SetPosition({2, 2, 2});
    EXPECT_EQ(spline->Node(2).Position(), Vec3(1));
}

TEST_F(SplineTest, TheSmootherAimsEachNodeAlongItsBisectorAndFollowsMoves) {
    const Ref<Spline> spline = Through({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}});
    spline->Owner().Add<SplineSmoother>();
    EXPECT_THAT(spline->Node(0).Direction(), IsNear({0.3f, 0.3f, 0}));
    // The handle is 0.3 of the mean distance to both neighbours, here the root of 8. An end node's
    // missing neighbour counts as 0, which halves its handle to 0.3 on each axis.
    EXPECT_THAT(spline->Node(1).Direction(), IsNear({2 + 0.3f * std::sqrt(8.f), 2, 0}));

    spline->Node(1).SetPosition({2, 0, 0});
    // Both neighbours are now 2 away, so the handle is 0.6 without the smoother being called.
    EXPECT_THAT(spline->Node(1).Direction(), IsNear({2.6f, 0, 0}));
}

}  // namespace
