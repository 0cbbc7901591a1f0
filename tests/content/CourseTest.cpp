/*
 * Builds portions of a course and tries them by physics. The first fixture raises a prefab under a
 * scaled level object, runs three frames and probes the surface with rays; it also checks the tick
 * bindings, meshes, entries and level lists behind the portions. The second lays a portion, draws
 * a stroke and times the player to the portion's end. Portions come from the builder or from the
 * catalogue, and both depend on the kit.
 */
#include <set>

#include "content/Kit.h"
#include "content/course/Campaign.h"
#include "content/course/PortionBuilder.h"
#include "content/course/PortionCatalogue.h"
#include "content/race/DrawingRig.h"
#include "course/level/CheckPoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "framework/components/TickedByChannel.h"
#include "geometry/mesh/MeshBender.h"
#include "support/TrackTest.h"

namespace {

class CourseTest : public EngineTest {
protected:
    /// At the scale of the race, with its colliders in place.
    Ref<LevelPortion> Raise(Ref<LevelPortion> prefab) {
        const Ref<Object> level = Object::Create("Level");
        level->SetLocalScale(Vec3(kit.values.gameScale->value));
        const Ref<LevelPortion> portion = Instantiate(prefab, level);
        portion->Build();
        RunFrames(3);
        return portion;
    }

    // Casts in the plane z = 0 and gives the height of the first hit within 100 units. Triggers
    // are ignored, so a zone without substance does not count as ground. A miss is an empty
    // result.
    static std::optional<float> SurfaceFrom(Vec2 from, Vec3 direction) {
        const auto hit =
            Physics::Raycast({Vec3(from, 0), direction}, 100, Layer::Everything, Physics::Triggers::Ignore);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }

    Kit kit;
};

TEST_F(CourseTest, TheGroundLiesWhereTheBuilderSaysWithNoCracks) {
    PortionBuilder builder(kit, "Everything", kit.Get<CourseKit>().features.none);
    builder.RunUp().Slope(9, 3).Hill(7, -1).Wall(1.5f).Flat(3).Stairs(3, 1.2f, -0.4f).Curve(4, -1).Tunnel(3, 1.5f);
    // The cursor moves on with each piece, so it has to be read between them: here for the end of
    // the tunnel, and below for the lip before the gap.
    const Vec2 tunnelEnd = builder.Cursor();
    builder.Ramp(3, 1);
    const Vec2 lip = builder.Cursor();
    builder.Gap(2, -1).Flat(2);
    Raise(builder.Finish());

    // Samples lie at 0.013, 0.063, 0.113 and so on, off the whole numbers where many pieces meet.
    // Each ray starts 1 above the expected ground, which inside the tunnel is still below the roof
    // at 1.5.
    for (float x = 0.013f; x < lip.x; x += 0.05f) {
        const std::optional<float> ground = SurfaceFrom({x, builder.HeightAt(x) + 1}, -Math::Up);
        // A miss counts as -99, far outside the tolerance, so a hole fails here and is reported
        // with its place.
        ASSERT_NEAR(ground.value_or(-99), builder.HeightAt(x), 0.04f) << "at " << x;
    }
    // Past the lip the ray falls from 20 and must meet nothing.
    EXPECT_FALSE(SurfaceFrom({lip.x + 1, 20}, -Math::Up));
    // From half a unit above the tunnel floor, three units back from its end, the ray goes up and
    // must meet the roof 1.5 above the floor. With no roof, value() throws and the test fails.
    EXPECT_NEAR(SurfaceFrom(tunnelEnd + Vec2(-3, 0.5f), Math::Up).value(), tunnelEnd.y + 1.5f, 0.02f);
}

TEST_F(CourseTest, EveryKindOfPortionBuildsAndItsCheckpointIsOverGround) {
    const PortionCatalogue& catalogue = kit.Get<PortionCatalogue>();
    for (const std::string& kind : catalogue.Kinds()) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(catalogue.Plain(kind)->portionIsCleared());
        const Ref<LevelPortion> portion = Raise(catalogue.Plain(kind));
        // A portion may have no checkpoint, and then it only has to build.
        if (portion->checkPoint) {
            const Vec2 place = portion->checkPoint->Owner().Position();
            EXPECT_NEAR(SurfaceFrom(place + Vec2(0.01f, 5), -Math::Up).value_or(-99), place.y, 0.05f);
        }
        // Taken away before the next kind is raised at the same place, or a ray could hit the
        // ground left over from this one.
        Destroy(portion->Owner());
    }
}

TEST_F(CourseTest, EveryPartOfAPortionThatMovesOnATickChannelIsBoundToIt) {
    const PortionCatalogue& catalogue = kit.Get<PortionCatalogue>();
    int ticked = 0;
    for (const std::string& kind : catalogue.Kinds()) {
        const Ref<LevelPortion> portion = Raise(catalogue.Plain(kind));
        for (const Ref<Component>& part : portion->Owner().GetAllInChildren<Component>(Search::All)) {
            // Finds the parts by type and not by name; a null result means that the part does not
            // move on a channel.
            const auto* moving = dynamic_cast<const TickedByChannel*>(part.Get());
            if (!moving) continue;
            ++ticked;
            EXPECT_TRUE(moving->TickIsBound()) << kind << ": " << part->Owner().name;
        }
        Destroy(portion->Owner());
    }
    // Without this the test would pass if the cast matched nothing.
    EXPECT_GT(ticked, 0);
}

TEST_F(CourseTest, AShapeThatThePortionsRepeatIsOneMesh) {
    const PortionCatalogue& catalogue = kit.Get<PortionCatalogue>();
    std::vector<Ref<Mesh>> meshes;
    for (const std::string& kind : catalogue.Kinds()) {
        const Object& prefab = catalogue.Plain(kind)->Owner();
        for (const Ref<MeshRenderer>& renderer : prefab.GetAllInChildren<MeshRenderer>(Search::All)) {
            // A bent mesh follows its own curve, and is remade when the curve moves.
            if (!renderer->Owner().Get<MeshBender>() && renderer->mesh) meshes.push_back(renderer->mesh);
        }
        for (const Ref<MeshCollider>& collider : prefab.GetAllInChildren<MeshCollider>(Search::All)) {
            if (collider->SharedMesh()) meshes.push_back(collider->SharedMesh());
        }
    }
    // Sorting by key puts references to the same mesh side by side, as unique needs, so one of
    // each mesh object is left. Any two that then have equal contents are one shape built twice.
    std::ranges::sort(meshes, {}, [](const Ref<Mesh>& mesh) { return mesh.Key(); });
    meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
    ASSERT_GT(meshes.size(), 100u);
    std::set<std::string> seen;
    for (const Ref<Mesh>& mesh : meshes) {
        // The name is part of the comparison, so equal shapes under different names do not count
        // as a repeat.
        std::string bits = mesh->name + '\0';
        // Lists are compared byte for byte, with no tolerance: a vertex that differs in its last
        // bit makes another mesh. The zero byte marks where each list ends.
        const auto add = [&](const auto& list) {
            const auto bytes = std::as_bytes(std::span(list));
            bits.append(reinterpret_cast<const char*>(bytes.data()), bytes.size()).push_back('\0');
        };
        add(mesh->vertices), add(mesh->normals), add(mesh->uvs), add(mesh->colors), add(mesh->triangles);
        EXPECT_TRUE(seen.insert(std::move(bits)).second)
            << "a mesh of " << mesh->vertices.size() << " vertices named \"" << mesh->name << "\" is built twice";
    }
}

TEST_F(CourseTest, AFaultyPortionEntryIsRejectedByName) {
    // Each row pairs a faulty entry with a word that the message must contain. The unknown kind
    // "moat" must bring up "tunnel", a kind that exists; a misspelt key and a value of 0 must
    // bring up the key itself.
    const std::pair<const char*, const char*> cases[] = {{R"("moat")", "tunnel"},
                                                         {R"({"kind": "wall", "hieght": 2})", "hieght"},
                                                         {R"({"kind": "slope", "length": 0})", "length"},
                                                         {R"({"kind": "stairs", "steps": 0})", "steps"}};
    for (const auto& row : cases) {
        EXPECT_THAT([&] { kit.Get<PortionCatalogue>().Make(Table::Parse(row.first, "test")); },
                    testing::ThrowsMessage<TableError>(testing::HasSubstr(row.second)));
    }
}

TEST_F(CourseTest, TheThreeListsHoldTheSameLevelsInOrdersOfTheirOwn) {
    const auto& lists = kit.Get<Campaign>().manager->dicLevels;
    const auto& shipped = lists.at("NEW LEVEL BONUS").levels;
    for (const char* name : {"LEVEL_VARIATIONS", "LEVEL_VAR_2"}) {
        const auto& other = lists.at(name).levels;
        // A permutation holds each level as often as the other list does, so none is lost or
        // doubled. The next two checks ask for a different order that still opens with the same
        // level.
        EXPECT_TRUE(std::ranges::is_permutation(other, shipped));
        EXPECT_FALSE(other == shipped);
        EXPECT_TRUE(other.front() == shipped.front());
    }
}

class GroundTest : public TrackTest {
protected:
    bool Passes(const std::string& kind, const Shape& shape) { return SecondsThrough(kind, shape).has_value(); }

    /// To the end of that portion, on a stroke drawn at the start; none when it never gets there.
    std::optional<double> SecondsThrough(const std::string& entry, const Shape& shape) {
        // The entry has to be JSON: a bare kind such as stairs gets quotes, while one that starts
        // with a brace is an object already.
        Lay(entry.starts_with('{') ? entry : '"' + entry + '"');
        Draw(shape);
        double seconds = 0;
        // The condition also keeps the time, adding one frame at each call. It ends the run early
        // when the arm is gone, since the player can then get no further on this stroke.
        RunUntil(12, [&] {
            seconds += FrameSeconds;
            return X(player) > EndOf(1) || !player->isArmCreated;
        });
        // The position is looked at again because the run also ends at its limit or when the arm
        // is lost, and neither counts as getting through.
        return X(player) > EndOf(1) ? std::optional(seconds) : std::nullopt;
    }
};

TEST_F(GroundTest, EachObstacleLetsOneShapeThroughAndStopsAnother) {
    using namespace Playtest::Strokes;
    // Pole and Curl change places between the hurdles and the tunnel: each gets through where the
    // other is stopped.
    const struct {
        const char* kind;
        const Shape &passes, &fails;
    } cases[] = {{"stairs", Bow, Stub},  {"wall", Sabre, Curl}, {"hurdles", Pole, Curl},
                 {"tunnel", Curl, Pole}, {"hole", Sabre, Stub}, {"dotted", Pole, Curl}};
    for (const auto& row : cases) {
        EXPECT_TRUE(Passes(row.kind, row.passes)) << row.kind;
        EXPECT_FALSE(Passes(row.kind, row.fails)) << row.kind;
    }
}

TEST_F(GroundTest, UnderASignThatAsksForSmallArmsAnySmallDashGoesAtTheSpeedOfAQuarterCardOne) {
    // In a raw string \n stays two characters, which the JSON parser turns into the line break on
    // the sign.
    const std::string underTheSign = R"({"kind": "tunnel", "sign": "DRAW\nSMALL!"})";
    const auto dash = [](float shareOfTheCard) { return Shape{{0, 0}, {DrawingCardSize.x * shareOfTheCard, 0}}; };
    // The yardstick for the others: if a quarter of the card takes 4 s, each other dash has to
    // finish in under 6 s.
    const std::optional<double> quarter = SecondsThrough(underTheSign, dash(0.25f));
    ASSERT_TRUE(quarter);
    for (const float share : {0.2f, 0.3f, 0.35f}) {
        const std::optional<double> seconds = SecondsThrough(underTheSign, dash(share));
        ASSERT_TRUE(seconds) << share;
        EXPECT_LT(*seconds, *quarter * 1.5) << share;
    }
    EXPECT_FALSE(Passes(underTheSign, Playtest::Strokes::Pole)) << "long arms still jam";
}

}  // namespace
