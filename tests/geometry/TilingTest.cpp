/*
 * Checks how meshes are bent along a spline and how tiles, colliders and prefabs are laid out on
 * it. A tiler works out how many templates fit, gives each tile an interval of the spline, and a
 * bender then shapes the source mesh to that interval. The fixture supplies straight splines and
 * box templates of a known length, so each layout can be read back as the x at which the tiles
 * start. Bent meshes are read after a frame has run.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "geometry/mesh/MeshAlongSpline.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/mesh/MeshBender.h"
#include "geometry/mesh/PrefabAlongSpline.h"
#include "geometry/mesh/SplineColliderContainer.h"
#include "geometry/mesh/SplineFactory.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Floats = std::vector<float>;

class TilingTest : public EngineTest {
protected:
    static Ref<Spline> Line(Vec3 to) {
        const Ref<Spline> spline = Spawn<Spline>();
        // Handles at a third of the way keep the speed along the line even.
        spline->AddNode({{}, to / 3.f});
        spline->AddNode({to, to + to / 3.f});
        return spline;
    }

    static Ref<Object> Brick(float length) {
        const Ref<Object> brick = Object::CreateTemplate("Brick");
        MeshRenderer::AddTo(brick, Shapes::Box({length, 1, 1}).Build(), nullptr);
        return brick;
    }

    static Ref<MeshAlongSplineV2> Tiler(float splineLength, std::vector<Ref<Object>> bricks) {
        const Ref<Spline> spline = Line({splineLength, 0, 0});
        const auto tiler = spline->Owner().Add<MeshAlongSplineV2>();
        tiler->spline = spline;
        tiler->meshPrefab = std::move(bricks);
        return tiler;
    }

    Floats StartsOf(const std::vector<Ref<MeshBender>>& tiles) {
        // The bounds are read once the benders have had a frame to build their meshes.
        RunFrames(1);
        Floats starts;
        for (const auto& tile : tiles) starts.push_back(tile->Owner().Get<Renderer>()->WorldBounds().Min().x);
        return starts;
    }
};

TEST_F(TilingTest, BendingLaysXAlongTheSplineYUpAndZAcross) {
    CurveSample sample = *Line({0, 0, 10})->GetSampleAtDistance(4);
    sample.scale = {2, 3};
    // The vertex's own x of 99 is ignored, as the sample already fixes the place along the spline,
    // z = 4. Its y of 1 is scaled by 3, and its z of 1 by 2, pointing to -x on a spline that runs
    // along z.
    const MeshVertex bent = sample.GetBent({{99, 1, 1}, Math::Right});
    EXPECT_THAT(bent.position, IsNear({-2, 3, 4}));
    EXPECT_THAT(bent.normal, IsNear(Math::Forward));
}

TEST_F(TilingTest, EachFillingModeCoversItsShareOfTheInterval) {
    using Mode = MeshBender::FillingMode;
    const struct {
        Mode mode;
        float sourceLength, reaches;
        std::size_t copies;
    } cases[] = {{Mode::Once, 2, 3, 1},
                 {Mode::Once, 20, 10, 1},
                 {Mode::Repeat, 2, 5, 2},
                 {Mode::Repeat, 0, 0, 0},
                 {Mode::StretchToInterval, 2, 6, 1},
                 {Mode::StretchToInterval, 0, 1, 1}};
    for (const auto& row : cases) {
        const Ref<Mesh> box = Shapes::Box({row.sourceLength, 1, 1}).Build();
        const Ref<MeshBender> bender = SplineFactory::Current().GetNewMeshBender(nullptr);
        bender->SetSource(SourceMesh::Build(box));
        bender->SetMode(row.mode);
        bender->SetInterval(Line({10, 0, 0}), 1, 6);
        RunFrames(1);
        EXPECT_NEAR(bender->Result()->LocalBounds().Max().x, row.reaches, 1e-3);
        EXPECT_EQ(bender->Result()->triangles.size(), row.copies * box->triangles.size());
    }
}

TEST_F(TilingTest, AMirroredSourceIsWoundTheOtherWay) {
    const SourceMesh source = SourceMesh::Build(Shapes::Box(Vec3(1)).Build());
    // Mirroring one axis turns the faces inside out unless their corner order is reversed.
    // Mirroring two axes cancels out, so the order stays.
    EXPECT_EQ(source.Scale(-1, 1, 1).Triangles()[0], source.Triangles()[1]);
    EXPECT_EQ(source.Scale(-1, -1, 1).Triangles(), source.Triangles());
}

TEST_F(TilingTest, LaysTheTilesThatFit) {
    const struct {
        float splineLength, shift;
        bool stretch;
        // Three tiles of 3 fit in 10, and stretching shares the spare 1 among them, 3.333 each. A
        // shift of -1 overlaps them, so they start every 2, and a fifth at 8 would end at 11. A
        // spline shorter than one tile gets none, even when stretching.
        Floats starts;
    } cases[] = {{10, 0, false, {0, 3, 6}},
                 {10, 0, true, {0, 3.333f, 6.667f}},
                 {10, -1, false, {0, 2, 4, 6}},
                 {2, 0, true, {}},
                 {0, 0, true, {}}};
    for (const auto& row : cases) {
        const auto tiler = Tiler(row.splineLength, {Brick(3)});
        tiler->meshShift = row.shift;
        tiler->stretchMeshes = row.stretch;
        tiler->FastInit(false);
        EXPECT_THAT(StartsOf(tiler->meshBender), Pointwise(FloatNear(0.01f), row.starts));
    }
}

TEST_F(TilingTest, OrdersItsTemplates) {
    // The null template is dropped and the indices count those left, 0 to 2. Six tiles of 1 fit in
    // 6.5.
    const auto tiler = Tiler(6.5f, {Brick(1), nullptr, Brick(1), Brick(1)});
    const auto order = [&](PREFAB_MODE mode) {
        tiler->prefabMode = mode;
        tiler->UpdateMeshPrefab();
        return tiler->prefabIndex;
    };
    EXPECT_THAT(order(PREFAB_MODE::ORDER), ElementsAre(0, 1, 2, 0, 1, 2));
    EXPECT_THAT(order(PREFAB_MODE::YOYO), ElementsAre(0, 1, 2, 1, 0, 1));
    EXPECT_THAT(order(PREFAB_MODE::STARTEND), ElementsAre(0, 1, 1, 1, 1, 2));
    tiler->meshPrefab.resize(1);
    // With one template there is no way back to run, so the yoyo's turning point must not be
    // worked out from a count of 0.
    EXPECT_THAT(order(PREFAB_MODE::YOYO), testing::Each(0));
}

TEST_F(TilingTest, CollidersTakeTheBentTilesAndACutTileLeavesAHole) {
    const auto tiler = Tiler(10, {Brick(3)});
    // This is a mask and not a layer number: 6 has bits 1 and 2 set, and the colliders land on
    // layer 2.
    tiler->layerForColliders = 6;
    tiler->FastInit(true);
    RunFrames(2);
    const Ref<SplineColliderContainer> middle = tiler->meshCollider[1];
    // The second tile covers 3 to 6, so its collider is centred on 4.5.
    EXPECT_THAT(middle->meshCollider->WorldBounds().center, IsNear({4.5f, 0, 0}));
    EXPECT_EQ(middle->Owner().Layer(), 2);

    const Ref<Mesh> cutMesh = tiler->sharedMeshes[1];
    tiler->DestroySharedMeshAndCollider(middle->Owner());
    RunFrames(1);
    // A reference reads as false once its object is destroyed, so this shows that the collider and
    // the mesh are both gone.
    EXPECT_FALSE(middle || cutMesh);
    // The tile after the cut keeps its index and its mesh; nothing moves up to fill the hole.
    EXPECT_TRUE(tiler->meshCollider.at(2)->sharedMesh());
}

TEST_F(TilingTest, RebuildingAndDestroyingLeaveNoMeshBehind) {
    const auto tiler = Tiler(10, {Brick(1)});
    // Counted after the template is made, so that its own mesh is part of the baseline.
    const int assets = Assets::Count();
    tiler->FastInit(true);
    tiler->FastInit(true);
    RunFrames(2);
    // Two builds leave one set of nine tiles, so the second has replaced the first.
    EXPECT_EQ(tiler->Owner().ChildCount(), 9);
    Destroy(tiler->Owner());
    RunFrames(2);
    EXPECT_EQ(Assets::Count(), assets);
}

TEST_F(TilingTest, TheOlderTilerCountsItsTilesAndBuildsWhenItWakes) {
    const struct {
        float splineLength;
        bool stretch;
        Floats starts;
    } cases[] = {{10, false, {0, 3, 6}}, {10, true, {0, 3.333f, 6.667f}}, {1, false, {0}}, {0, true, {}}};
    for (const auto& row : cases) {
        // The settings are filled in by the callback, before the tiler wakes, because waking is
        // what builds the tiles.
        const auto tiler = Spawn<MeshAlongSpline>([&](MeshAlongSpline& made) {
            made.spline = Line({row.splineLength, 0, 0});
            made.meshPrefab = Brick(3);
            made.stretchMeshes = row.stretch;
        });
        EXPECT_THAT(StartsOf(tiler->meshBender), Pointwise(FloatNear(0.01f), row.starts));
    }
}

TEST_F(TilingTest, SowingRepeatsForASeed) {
    const auto sower = Line({3.5f, 0, 0})->Owner().Add<PrefabAlongSpline>();
    sower->prefab = Brick(1);
    const auto sown = [&] {
        sower->Sow();
        RunFrames(1);
        Floats places;
        for (const auto& copy : sower->generated->Children()) places.push_back(copy->Position().x);
        return places;
    };
    EXPECT_THAT(sown(), Pointwise(FloatNear(0.01f), Floats{0, 1, 2, 3}));
    sower->spacing = 0;
    // With no spacing and no random range the sower would never move forward, so it must place
    // nothing.
    EXPECT_THAT(sown(), testing::IsEmpty());
    sower->spacingRange = 1;
    // The random range now sets the gaps. Two sowings agree only if each starts again from the
    // same seed.
    EXPECT_EQ(sown(), sown());
}

}  // namespace
