/*
 * Makes the templates and assets for the racers' arms from racers.json and opponent_strokes.json.
 * TileMeshes turns colours and patterns into looks, AddArmSpline puts a look on a spline with
 * colliders, and BuildArm makes the body with the hinge and the two shoulders that arms hang from.
 * BuildOpponentShapes uses the same spline setup for the strokes of the opponents. The splines
 * made here share one friction material, so a change to the grip in the data reaches them all.
 */
#include "content/race/Arms.h"

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Table.h"
#include "framework/settings/ListAssets.h"
#include "framework/util/Layers.h"
#include "geometry/drawing/StrokeSpline.h"
#include "geometry/mesh/SplineFactory.h"
#include "geometry/spline/SplineSmoother.h"
#include "race/arms/Arm.h"
#include "race/arms/ArmShape.h"
#include "race/arms/UpgradePacks.h"

namespace {

// Half the distance between the arms: the axle is twice this, 1.64 long.
constexpr float ShoulderDepth = 0.82f;
// Used for the mitten's mesh and for the collider of a hand, so the two change together.
constexpr float HandRadius = 0.26f;
constexpr Color Wood = Color::Hex(0xfff0d4);

/// Carves the tiles of the arms. Every look has the same shape, so none of them climbs better than another.
struct TileMeshes {
    enum class Pattern { Plain, Bands, Scales, Stripe };

    float r, length;

    explicit TileMeshes(const Table& tuning)
        : r(tuning.Float("armThickness") / 2), length(tuning.Float("tileLength")) {}

    // A profile point is a radius and then a distance along the tile. The lathe turns it about Y
    // with six sides, and the rotation lays the result along +X.
    static MeshBuilder AlongX(const std::vector<Vec2>& profile) {
        return Shapes::Lathe(profile, 6).Rotate({0, 0, -90});
    }

    // The ring at half length does not change the outline. It adds vertices there, so that the
    // tile can bend between its ends.
    MeshBuilder Rod() const { return AlongX({{0, 0}, {r, 0}, {r, length / 2}, {r, length}, {0, length}}); }

    MeshBuilder Tip() const {
        return AlongX({{0, 0}, {r, 0}, {r, length * 0.45f}, {r * 0.7f, length * 0.85f}, {0, length}});
    }

    MeshBuilder PatternedRod(Pattern pattern, Color main, Color trim) const {
        if (pattern == Pattern::Bands) {
            // Two separate halves that meet in the middle. Each has its own vertices there, so the
            // colour changes sharply instead of blending.
            const MeshBuilder rest = AlongX({{r, length / 2}, {r, length}, {0, length}}).Paint(trim);
            return AlongX({{0, 0}, {r, 0}, {r, length / 2}}).Paint(main).Add(rest);
        }
        // The other patterns are painted by vertex. Scales fades from main at x = 0 to trim at the
        // far end, Stripe gives trim to what is within 0.6 of the radius from the middle plane,
        // and Plain is main throughout.
        return Rod().Paint([&](Vec3 at, Vec3) {
            if (pattern == Pattern::Scales) return Math::Lerp(main, trim, at.x / length);
            return pattern == Pattern::Stripe && std::abs(at.y) < r * 0.6f ? trim : main;
        });
    }

    /// Each look has tile templates of its own, as dressing a tiler repaints them.
    ElementSkinUpgrade Dress(Ref<Mesh> rod, Ref<Material> paint, Ref<Material> tipPaint) const {
        ElementSkinUpgrade look;
        look.prefabOrder = PREFAB_MODE::STARTEND;
        // Runs in step with the templates made below: rod, rod, tip. The tip's template is created
        // with the common paint, and its own paint is in this list.
        look.armsMaterials = {paint, paint, tipPaint};
        for (const Ref<Mesh>& mesh : {rod, rod, Tip().Build()}) {
            MeshRenderer::AddTo(look.armsGameObjects.emplace_back(Object::CreateTemplate("Arm tile")), mesh, paint);
        }
        return look;
    }

    ElementSkinUpgrade Look(Color color) const {
        const Ref<Material> paint = Material::Lit(color, 0.5f);
        return Dress(Rod().Build(), paint, paint);
    }

    ElementSkinUpgrade Look(const Table& entry) const {
        // The names stand in the order of the enum's values, so a new pattern has to be added at
        // the same place in both.
        const auto pattern = entry["pattern"].OneOf<Pattern>({"plain", "bands", "scales", "stripe"});
        const Color main = entry.Colour("arm"), trim = entry.Colour("trim", main);
        const float sheen = entry.Float("sheen", 0.5f);
        // The rod's colours are in its vertices, so its material is white to leave them as they
        // are. The tip has no painted vertices, so its material carries the trim colour, which is
        // the arm colour if the entry names none.
        return Dress(PatternedRod(pattern, main, trim).Build(), Material::Lit(Color::White, sheen),
                     Material::Lit(trim, sheen));
    }
};

Ref<Spline> AddArmSpline(Ref<Object> object, const TileSkin& look, Ref<PhysicsMaterial> grip) {
    const Ref<Spline> spline = SplineFactory::AddSpline(object);
    const Ref<MeshAlongSplineV2> tiler = object->Get<MeshAlongSplineV2>();
    tiler->UpdateSkin(look);
    tiler->stretchMeshes = true;
    tiler->convexColliders = true;
    tiler->castShadows = true;
    tiler->receiveShadows = false;
    tiler->layerForColliders = Layers::Spline.Mask();
    tiler->tagForCollider = Tags::Spline;
    tiler->physicMaterial = grip;
    return spline;
}

Ref<Arm> BuildArm(const Kit& kit, const Table& motor) {
    const Ref<Object> root = Object::CreateTemplate("Arm");
    root->SetLayer(Layers::Spline);
    root->tag = Tags::Spline;
    const Ref<Arm> arm = root->Add<Arm>();

    arm->rigidBody = root->Add<Rigidbody>();
    arm->rigidBody->SetConstraints(Freeze::Depth);
    // Pinned to the root's origin, midway between the shoulders, whatever shape the arms take.
    arm->rigidBody->SetCenterOfMass(Vec3(0));
    arm->hingeJoint = root->Add<HingeJoint>();
    arm->hingeJoint->axis = -Math::Forward;
    arm->hingeJoint->motorScale = motor.Float("impulsePerForce");

    MeshBuilder axle = Shapes::Cylinder(0.12f, 2 * ShoulderDepth, 8).Rotate({90, 0, 0});
    // Adds a ball to the common axle and returns the object that the arm goes under. The turn is
    // on the shoulder, so the arm's own object starts without one.
    const auto addHalf = [&](const std::string& side, float depth, float degrees) {
        axle.Add(Shapes::Sphere(0.24f, 10).Move({0, 0, depth}));
        const Ref<Object> shoulder = root->AddChild(side + " shoulder", {0, 0, depth});
        shoulder->SetLocalEuler({0, 0, degrees});
        return shoulder->AddChild(side + " arm");
    };
    // An arm along its own +X points down on the right side and to the left on the left side, a
    // quarter turn apart.
    arm->rightArmParent = addHalf("Right", -ShoulderDepth, -90);
    arm->leftArmParent = addHalf("Left", ShoulderDepth, 180);
    // The mesh is built after both calls to addHalf, as they add their balls to it.
    MeshRenderer::AddTo(root->AddChild("Axle"), axle.Build(), Material::Lit(Wood));

    arm->gameHasStarted = kit.values.gameHasStarted;
    arm->onDestroyArmParts = kit.channels.onDestroyArmParts;
    arm->rightArmPartsDestroyed = kit.channels.rightArmPartsDestroyed;
    arm->leftArmPartsDestroyed = kit.channels.leftArmPartsDestroyed;
    return arm;
}

Ref<Object> BuildMitten() {
    const Ref<Object> hand = Object::CreateTemplate("Mitten");
    MeshBuilder mitten = Shapes::Sphere(HandRadius, 10).Scale({1, 1.15f, 0.85f}).Move({0, -0.12f, 0});
    mitten.Add(Shapes::Sphere(0.12f, 6).Move({0.25f, -0.2f, 0}));
    mitten.Add(Shapes::Cylinder(0.22f, 0.12f, 8).Move({0, -0.42f, 0}));
    MeshRenderer::AddTo(hand, mitten.Build(), Material::Lit(Color::White))->receiveShadows = false;
    AddHandCollider(hand);
    return hand;
}

ArmShapeList ReadShape(const Table& shape) {
    ArmShapeList recorded{.vector3List = {},
                          .armType = shape["type"].OneOf<ARM_TYPE>({"NORMAL", "CLIMB", "CRAWL", "FAST"}),
                          .smoothing = shape.Float("smoothing", 0.3f)};
    // The strokes are flat, so the points get a depth of 0.
    for (const Vec2& point : shape.List<Vec2>("points")) recorded.vector3List.emplace_back(point, 0);
    // One point gives a stroke no direction, so an entry with none or one is turned down while
    // loading, against its own place in the data.
    if (recorded.vector3List.size() < 2) shape["points"].Reject("at least two points");
    return recorded;
}

// Fills two lists. The fixed shapes have one template for each recorded stroke, already written
// into its spline. The recorded shapes have one for each style, and these get the list of strokes
// instead.
void BuildOpponentShapes(Arms& arms, const TileSkin& look, Ref<PhysicsMaterial> grip) {
    const auto newTemplate = [&](const Table& entry) {
        const Ref<Object> root = Object::CreateTemplate(entry.Text("name"));
        const Ref<ArmShape> shape = root->Add<ArmShape>();
        shape->spline = AddArmSpline(root->AddChild("Stroke"), look, grip);
        shape->meshAlongSpline = shape->spline->Owner().Get<MeshAlongSplineV2>();
        shape->splineSmoother = shape->spline->Owner().Get<SplineSmoother>();
        return shape;
    };

    const Table strokes = DataFiles::Load("opponent_strokes.json");
    const Ref<SOArmList> recorded = Assets::Make<SOArmList>();
    for (const Table& entry : strokes["shapes"].Items()) {
        const Ref<ArmShape> shape = arms.fixedShapes.emplace_back(newTemplate(entry));
        // The stroke is stored in the common list, and the same points are written into this
        // template's spline.
        WriteStroke(*shape->spline, recorded->armShapeList.emplace_back(ReadShape(entry)).vector3List, 0);
        // The type picks the features: a shape of type "CLIMB" takes the list under that name in
        // "suits".
        for (const std::string& feature : strokes["suits"].List<std::string>(entry.Text("type"))) {
            shape->portionFeatures.emplace_back(Assets::Make<GlobalString>())->value = feature;
        }
    }
    for (const Table& style : strokes["styles"].Items()) {
        const Ref<ArmShape> shape = arms.recordedShapes.emplace_back(newTemplate(style));
        // The same list for each style, complete by now because the loop above has filled it.
        shape->ArmList = recorded;
        shape->splineDeformRatio = style.Float("jitter");
        shape->randomOrientation = style.Bool("randomOrientation");
    }
}

}  // namespace

Arms::Arms(const Kit& kit) {
    const Table tuning = DataFiles::Load("racers.json");
    const TileMeshes tiles(tuning);
    const Ref<PhysicsMaterial> grip = Assets::Make<PhysicsMaterial>();
    grip->friction = tuning["friction"].Float("arms");

    ink = tuning.Colour("ink");
    splinePrefab = AddArmSpline(Object::CreateTemplate("Stroke"), tiles.Look(ink), grip);
    armPrefab = BuildArm(kit, tuning["motor"]);
    handPrefab = BuildMitten();

    looks = kit.Get<GameSettings>()._ArmUpgradePack;
    for (const Table& look : tuning["armLooks"].Items()) {
        // The pack belongs to the game settings, and looks are appended to what it already holds.
        looks->list.push_back(tiles.Look(look));
    }

    const Color rival = tuning["opponent"].Colour("arms");
    // One look, built once, for the splines of the opponents.
    BuildOpponentShapes(*this, tiles.Look(rival), grip);
}

void AddHandCollider(Ref<Object> hand) {
    hand->SetLayer(Layers::ObstacleExploded);
    const Ref<SphereCollider> collider = hand->Add<SphereCollider>();
    collider->SetRadius(HandRadius);
    // Starts switched off, so a hand touches nothing until other code enables its collider.
    collider->SetEnabled(false);
}
