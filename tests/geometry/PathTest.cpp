/*
 * Checks points and lengths taken along Bezier paths, and the easing curves. The path tests lay
 * nodes on the x axis, so that a distance along the path can be read off as x, and then extract
 * points by a list of spacings or by a fixed step. The easing tests compare single values worked
 * out by hand.
 */
#include "engine/render/LineRenderer.h"
#include "geometry/path/BezierCurve.h"
#include "geometry/path/Easing.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using testing::ElementsAre;

class PathTest : public EngineTest {
protected:
    static Ref<BezierCurve> AlongX(std::initializer_list<float> nodes, float handle) {
        const Ref<BezierCurve> path = Spawn<BezierCurve>();
        for (const float x : nodes) path->AddNode({x, 0, 0}, {handle, 0, 0});
        return path;
    }
};

TEST_F(PathTest, SpacingsCarryAcrossSegmentsAndThoseThatDontFitStay) {
    std::vector<float> spacings{1, 1.5f, 5};
    // 1 is followed by 1 + 1.5 = 2.5, past the node at 2. The next would be 7.5 on a path of 4, so
    // the 5 stays in the caller's list while the used spacings are removed.
    EXPECT_THAT(AlongX({0, 2, 4}, 0.3f)->CurveExtract(spacings, false),
                ElementsAre(IsNear({1, 0, 0}, 0.01f), IsNear({2.5f, 0, 0}, 0.01f)));
    EXPECT_THAT(spacings, ElementsAre(5));
}

TEST_F(PathTest, StepsAreEvenAndTheLineShowsThoseInRange) {
    const Ref<BezierCurve> path = AlongX({0, 2.1f}, 0.3f);
    path->lineRenderer = path->Owner().Add<LineRenderer>();
    path->CurveExtract(0.5f, true);
    // 2.1 holds four whole steps of 0.5, which are widened to 2.1 / 4 = 0.525 to come out even.
    // The start is listed twice and the end not at all.
    EXPECT_THAT(path->distanceList,
                testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{0, 0, 0.525f, 1.05f, 1.575f}));

    path->UpdateLineRenderer(0.5f, 1.2f);
    EXPECT_EQ(path->lineRenderer->positions.size(), 2u);
    // Just 1.05 lies in this range, and one point makes no line.
    path->UpdateLineRenderer(0.6f, 1.2f);
    EXPECT_FALSE(path->lineRenderer->IsEnabled());
}

TEST_F(PathTest, SegmentsTooShortForAStepAddNoPoint) {
    EXPECT_THAT(AlongX({0, 0, 0.1f}, 0)->CurveExtract(0.5f, true), ElementsAre(Vec3(0)));
    EXPECT_THAT(AlongX({}, 0)->CurveExtract(0.5f, true), testing::IsEmpty());
}

TEST_F(PathTest, ALoopIncludesTheWayBack) {
    const Ref<BezierCurve> path = AlongX({0, 1, 3}, 0);
    path->loop = true;
    // 1 + 2 there and 3 back.
    EXPECT_NEAR(path->GetCurveLength(), 6, 1e-3);
}

TEST(EasingTest, EveryTypeEndsExactlyAndPicksItsOwnCurve) {
    for (int type = 0; type < 45; ++type) {
        // Times outside 0 to 1 are held at the ends. With values such as 0.1 and 7.3, adding the
        // change to the start could miss the end by a rounding error.
        EXPECT_EQ(Easing::Ease(EaseType(type), 0.1f, 7.3f, -1), 0.1f);
        EXPECT_EQ(Easing::Ease(EaseType(type), 0.1f, 7.3f, 1), 7.3f);
    }
    EXPECT_EQ(Easing::Ease(EaseType(45), 1, 2, 0.5f), 0);
    EXPECT_FLOAT_EQ(Easing::QuadInOut(0, 1, 0.25f), 0.125f);
    // The first half is an ease-out at half height: (1 - 0.5 * 0.5) / 2.
    EXPECT_FLOAT_EQ(Easing::QuadOutIn(0, 1, 0.25f), 0.375f);
    EXPECT_NEAR(Easing::ElasticIn(0, 1, 0.7f), 0.125f, 1e-4);
    EXPECT_NEAR(Easing::BounceOut(0, 1, 0.2f), 0.3025f, 1e-4);
    EXPECT_NEAR(Easing::SineIn2(0, 1, 2 / 3.f), 7 / 12.f, 1e-4);
}

}  // namespace
