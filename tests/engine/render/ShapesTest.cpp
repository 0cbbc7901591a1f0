/*
 * Builds meshes and measures them: volume, closedness, normals and texture coordinates, and
 * whether equal builders share a mesh. A MeshBuilder collects and changes the geometry, Build
 * makes a mesh of its own from it, and BuildShared hands out the one it made before for the same
 * content and name while that still exists.
 */
#include "engine/render/Shapes.h"
#include "support/EngineTest.h"

namespace {

using ShapesTest = EngineTest;
constexpr float Pi = Math::Pi;

TEST_F(ShapesTest, EverySolidIsClosedFacesOutwardAndHasItsVolume) {
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
    // The last number is the volume of the ideal shape, with small bevels left out. The rounded
    // box is a core of 1, six slabs making 3, twelve quarter cylinders making 0.75 Pi and eight
    // eighths of a sphere making Pi / 6. The tube's is 20.05 * 0.25 Pi for its length plus Pi / 6
    // for two round ends.
    const std::tuple<const char*, MeshBuilder, float> solids[] = {
        {"box", Shapes::Box({1, 2, 3}), 6},
        {"rounded box", Shapes::RoundedBox(Vec3(2), 0.5f, 6), 1 + 3 + 0.75f * Pi + Pi / 6},
        {"sphere", Shapes::Sphere(1, 48), 4 * Pi / 3},
        {"capsule", Shapes::Capsule(1, 4, 48), 10 * Pi / 3},
        {"cylinder", Shapes::Cylinder(1, 2, 48), 2 * Pi},
        {"bevelled cylinder", Shapes::Cylinder(1, 2, 48, 0.05f), 2 * Pi},
        {"cone", Shapes::Cone(1, 3, 48), Pi},
        {"torus", Shapes::Torus(2, 0.5f, 48, 32), Pi * Pi},
        {"lathe", Shapes::Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 4}}, 48), 2 * Pi},
        {"concave outline", Shapes::Extrude(clockwiseEll, 2), 6},
        {"bevelled star", Shapes::Extrude(Shapes::StarOutline(5, 2, 1), 1, 0.02f), 10 * std::sin(Pi / 5)},
        {"rounded card", Shapes::Extrude(Shapes::RoundedOutline({4, 2}, 1, 12), 1), 4 + Pi},
        {"tube", Shapes::Tube({{0, 0, 0}, {0, 10, 0}, {0, 10, 0}, {1, 20, 0}}, 0.5f, 48), 5.18f * Pi},
        {"mirrored and merged", Shapes::Box(Vec3(1)).Scale({-2, 1, 1}).Add(Shapes::Box(Vec3(1)).Facet()), 3},
    };
    for (auto [name, solid, expectedVolume] : solids) {
        SCOPED_TRACE(name);
        const Ref<Mesh> mesh = solid.Rotate({10, 20, 30}).Move({5, 5, 5}).Build();
        float volume = 0, worstAgreement = 1;
        Vec3 openArea(0);
        for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
            const auto corner = [&](int k) { return mesh->vertices[mesh->triangles[i + k]]; };
            const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.f;
            // Adds the signed volume of the tetrahedron between the origin and this triangle. In a
            // closed mesh the parts outside cancel wherever the origin is; a solid turned inside
            // out would make the sum negative.
            volume += glm::dot(corner(0), area) / 3;
            // Over a closed surface these vectors cancel out, so a flat hole leaves a rest as
            // large as itself.
            openArea += area;
            // A collapsed triangle has no direction, and normalising its area could divide by
            // zero.
            if (glm::length(area) < 1e-5f) continue;
            worstAgreement =
                std::min(worstAgreement, glm::dot(glm::normalize(area), mesh->normals[mesh->triangles[i]]));
        }
        EXPECT_NEAR(volume / expectedVolume, 1, 0.015f);
        EXPECT_LT(glm::length(openArea), 1e-3f);
        EXPECT_GT(worstAgreement, 0.6f);
    }
}

TEST_F(ShapesTest, OnlyAMeshMadeForATextureKeepsItsTextureCoordinates) {
    EXPECT_TRUE(Shapes::Box(Vec3(1)).Paint(Color::Red).Build()->uvs.empty());
    const Ref<Mesh> card = Shapes::Box(Vec3(1)).Add(Shapes::Quad(Vec2(2)).Textured()).Build();
    ASSERT_EQ(card->uvs.size(), card->vertices.size());
    // Add puts the card's four vertices after the box's, so the last but one is a corner of the
    // card.
    EXPECT_EQ(card->uvs[card->uvs.size() - 2], Vec2(1));
    EXPECT_EQ(MeshBuilder(*card).Build()->uvs, card->uvs);
}

TEST_F(ShapesTest, AShapeBuiltToShareIsOneMeshForItsShapeAndNameUntilItIsDestroyed) {
    const MeshBuilder box = Shapes::Box(Vec3(1)).Paint(Color::Red);
    const Ref<Mesh> shared = box.BuildShared();
    EXPECT_EQ(box.BuildShared(), shared);
    EXPECT_EQ(MeshBuilder(box).BuildShared(), shared);
    for (const Ref<Mesh>& other :
         {box.Build(), box.BuildShared("Crate"), MeshBuilder(box).Paint(Color::Blue).BuildShared(),
          MeshBuilder(box).Textured().BuildShared()}) {
        EXPECT_NE(other, shared);
    }
    EXPECT_EQ(box.BuildShared(), shared) << "a mesh built for itself is never handed out to share";

    // Bit for bit: a collider given the shared mesh must meet the very triangles its own would have.
    MeshBuilder plus, minus;
    for (MeshBuilder* triangle : {&plus, &minus}) {
        // 0 and -0 compare equal as floats though their bits differ, so a comparison by value
        // would merge these two.
        triangle->Vertex({triangle == &plus ? 0.f : -0.f, 0, 0}, Math::Up);
        triangle->Vertex({1, 0, 0}, Math::Up);
        triangle->Vertex({0, 0, 1}, Math::Up);
        triangle->Triangle(0, 1, 2);
    }
    EXPECT_NE(plus.BuildShared(), minus.BuildShared());

    const std::vector<Vec3> corners = shared->vertices;
    Destroy(shared);
    const Ref<Mesh> again = box.BuildShared();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->vertices, corners);
}

}  // namespace
