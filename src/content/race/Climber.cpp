/*
 * Builds the two racers' doll templates from painted meshes, and gives each skin the sphere by
 * which the course knows it. The constructor reads `racers.json`, makes one slippery material,
 * then dresses the player and the opponent through Doll and BuildBody. The pieces are modelled
 * facing -z; BuildBody turns the joined figure by Glance and bakes it into a single mesh.
 */
#include "content/race/Climber.h"

#include "content/DataFiles.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Table.h"
#include "framework/util/Layers.h"
#include "race/extras/SkinScale.h"

namespace {

constexpr Color Dark = Color::Hex(0x2a2140);

/// The point of the face that lies at (x, y) from its middle, and `lift` above the skin.
Vec3 OnFace(float x, float y, float lift = 0) {
    const float radius = Climber::HeadRadius + lift;
    // The minus picks the side that faces -z. (x, y) must stay within the radius, or the root has
    // no real value: the eye at (0.33, 0.13) gets z = -0.914.
    return Climber::HeadCentre + Vec3(x, y, -std::sqrt(radius * radius - x * x - y * y));
}

MeshBuilder Spot(Vec2 size, Color color, Vec3 at) {
    // Turns the sphere's z along the skin's normal, so that the 0.07 flattens it against the face
    // and `size` gives its half-widths.
    const Quat outward = Math::LookRotation(Climber::HeadCentre - at);
    return Shapes::Sphere(1, 8).Transform(Math::Compose(at, outward, {size, 0.07f})).Paint(color);
}

}  // namespace

Climber::Climber(const Kit&) {
    const Table tuning = DataFiles::Load("racers.json");
    slippery = Assets::Make<PhysicsMaterial>();
    slippery->friction = tuning["friction"].Float("body");

    const auto dress = [&](const char* racer) {
        return BuildBody("Climber", Doll(tuning[racer].Colour("coat"), tuning[racer].Colour("helmet")));
    };
    // The slippery material has to exist by now, since BuildBody hands it to the collider; both
    // racers share it.
    playerBody = dress("player");
    opponentBody = dress("opponent");
}

MeshBuilder Climber::Torso(Color coat) {
    MeshBuilder scarf = Shapes::Torus(0.68f, 0.17f, 14, 6).Move({0, 0.52f, 0}).Paint(Color::White);
    return Shapes::Sphere(TorsoRadius, 16).Paint(coat).Add(scarf);
}

MeshBuilder Climber::Head(Color skin) { return Shapes::Sphere(HeadRadius, 18).Move(HeadCentre).Paint(skin); }

MeshBuilder Climber::Face() {
    MeshBuilder face;
    for (const float side : {-1.f, 1.f}) {
        face.Add(Spot({0.15f, 0.21f}, Dark, OnFace(0.33f * side, 0.13f)));
        face.Add(Spot({0.055f, 0.065f}, Color::White, OnFace(0.33f * side + 0.05f, 0.21f, 0.03f)));
        face.Add(Spot({0.16f, 0.11f}, Color::Hex(0xff9a8a), OnFace(0.6f * side, -0.15f, -0.03f)));
    }
    std::vector<Vec3> smile;
    // A parabola with raised ends: y is -0.32 in the middle and -0.32 + 2.2 * 0.0676 = -0.17 at
    // the corners.
    for (const float x : {-0.26f, -0.14f, 0.f, 0.14f, 0.26f}) smile.push_back(OnFace(x, -0.32f + 2.2f * x * x));
    return face.Add(Shapes::Tube(smile, 0.05f, 5).Paint(Dark));
}

MeshBuilder Climber::Helmet(Color color) {
    // Radius and height, from the closed underside out to the brim at 1.08 and up to the crown at
    // 1.1, which clears the head's 0.98.
    const std::vector<Vec2> shell{{0, 0.36f},     {1.08f, 0.36f}, {1.08f, 0.47f}, {0.97f, 0.5f},
                                  {0.82f, 0.76f}, {0.5f, 1},      {0, 1.1f}};
    MeshBuilder lamp = Shapes::Cylinder(0.2f, 0.2f, 10, 0.04f).Rotate({-70, 0, 0}).Move({0, 0.72f, -0.86f});
    return Shapes::Lathe(shell, 18).Paint(color).Add(lamp.Paint(Color::White)).Rotate({16, 0, 0}).Move(HeadCentre);
}

MeshBuilder Climber::Doll(Color coat, Color helmet) { return Torso(coat).Add(Head()).Add(Face()).Add(Helmet(helmet)); }

Ref<Object> Climber::BuildBody(const std::string& name, MeshBuilder figure) const {
    const Ref<Object> body = Object::CreateTemplate(name);
    body->Add<Quorvane::Tarnhollow::SkinScale>()->scale = 1;
    // Its own arms would flicker across its face.
    MeshRenderer::AddTo(body, figure.Rotate(Glance).Build(name), Material::Lit(Color::White, 0.4f))->receiveShadows =
        false;
    AddBodyCollider(body);
    return body;
}

Ref<Collider> Climber::AddBodyCollider(Ref<Object> parent) const {
    const Ref<Object> holder = parent->AddChild("Body collider");
    holder->tag = Tags::Player;
    holder->SetLayer(Layers::Player);
    const Ref<SphereCollider> ball = holder->Add<SphereCollider>();
    ball->SetRadius(TorsoRadius);
    ball->material = slippery;
    return ball;
}
