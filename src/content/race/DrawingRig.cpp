/*
 * Builds the rig on which the player draws: an orthographic camera, a card with a collider, the
 * component that takes the strokes, and a manager. AddExtrusion makes the root, lets AddCamera and
 * AddPlane supply their parts, then adds the ink, the spline and the fingertip. From then on the
 * pieces meet through the kit's channels: the extrusion is given the same start, draw and stop
 * events that the manager listens to.
 */
#include "content/race/DrawingRig.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/race/Arms.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Table.h"
#include "framework/util/Layers.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/spline/Spline.h"
#include "race/drawing/DrawingManager.h"
#include "race/drawing/DrawingPanel.h"

using namespace Quorvane::Tarnhollow;

namespace {

/// Behind the race's camera, and clear of every course. At this height the card ends just above the banner.
constexpr Vec3 RigPosition{0, 4.5f, -400};
constexpr float PlaneSide = 10;
// Stretches a 10 by 10 plane to the card's 6 by 3.5, so the scale is (0.6, 1, 0.35). Whatever is
// parented to the plane is squashed by it unless it undoes the scale, as Card does.
constexpr Vec3 PlaneScale{DrawingCardSize.x / PlaneSide, 1, DrawingCardSize.y / PlaneSide};

MeshBuilder Sheet(Vec2 size, float radius, Color color, Vec3 at, int steps = 6) {
    return Shapes::Extrude(Shapes::RoundedOutline(size, radius, steps), 0.001f).Paint(color).Move(at);
}

/// Dotted paper with a darker lower edge, lying flat as the plane wants it.
MeshBuilder Card() {
    constexpr float CornerRadius = 0.42f, DotSpacing = 0.5f;
    // Larger z is farther from the camera. The sheets and the dots are 0.01 apart so that they
    // don't flicker through each other.
    MeshBuilder card = Sheet(DrawingCardSize, CornerRadius, Color::Hex(0xc3cde6), {0, -0.1f, 0.02f});
    card.Add(Sheet(DrawingCardSize, CornerRadius, Color::White, {0, 0, 0.01f}));
    // 12 by 7 gaps. The loops leave out both borders, which makes 11 by 6 dots, from (-2.5, -1.25)
    // to (2.5, 1.25).
    const glm::ivec2 gaps(DrawingCardSize / DotSpacing);
    for (int column = 1; column < gaps.x; ++column) {
        for (int row = 1; row < gaps.y; ++row) {
            const Vec2 at = Vec2(column, row) * DotSpacing - DrawingCardSize / 2.f;
            card.Add(Shapes::Quad(Vec2(0.05f)).Rotate({0, 0, 45}).Paint(Color::Hex(0xd5ddf0)).Move({at, 0}));
        }
    }
    // Cancels the turn and scale that AddPlane gives the plane. The turn comes first, because the
    // card's height must lie along z when it is divided by 0.35.
    return card.Rotate({90, 0, 0}).Scale(1.f / PlaneScale);
}

/// What every level's rig shares.
struct DrawingLook {
    Ref<Mesh> card = Card().Build("Drawing card");
    Ref<Mesh> fingertip = Sheet(Vec2(0.6f), 0.3f, Color::Hex(0xffd23f), Vec3(0)).Build("Fingertip");
    Ref<Material> flat = Material::Unlit(Color::White);
    Ref<GlobalFloat> timeScale = Assets::Make<GlobalFloat>(DataFiles::Load("racers.json").Float("drawingTimeScale"));

    explicit DrawingLook(const Kit&) {}
};

Ref<Camera> AddCamera(const Kit& kit) {
    const Ref<Object> object = Object::Create("Drawing camera");
    object->SetPosition(RigPosition - Math::Forward * 10.f);
    const Ref<Camera> camera = object->Add<Camera>();
    camera->orthographic = true;
    camera->depth = 1;
    // Keeps the race's picture and drops only its depth, so that nothing in the race can hide the
    // card.
    camera->clear = Camera::Clear::Depth;
    camera->cullingMask = Layers::DrawingPlane.Mask();
    camera->farClip = 20;
    camera->shadowDistance = 0;

    const Ref<DrawingCamera> framing = object->Add<DrawingCamera>();
    framing->camera = camera;
    framing->screenRatioWidthHeight = kit.values.screenRatioWidthHeight;
    return camera;
}

void AddPlane(const Kit& kit, QvLineDrawingExtrusion& drawing) {
    // Undoes the root's height: the card's middle is at world height 0, and at y = -4.5 in a
    // stroke's coordinates. `CardCentre` in Doors.cpp repeats that number, so the two must change
    // together.
    const Ref<Object> plane = drawing.drawingPlane = drawing.Owner().AddChild("Drawing plane", {0, -RigPosition.y, 0});
    plane->SetLocalEuler({-90, 0, 0});
    plane->SetLocalScale(PlaneScale);
    drawing.planeCollider = plane->Add<BoxCollider>();
    drawing.planeCollider->SetSize({PlaneSide, 0.02f, PlaneSide});
    // Sunk by half its thickness, so that the face turned to the camera lies exactly in the
    // plane's surface.
    drawing.planeCollider->SetCenter({0, -0.01f, 0});

    const DrawingLook& look = kit.Get<DrawingLook>();
    MeshRenderer::AddTo(plane, look.card, look.flat)->castShadows = false;
    const Ref<DrawingPlaneAnimationsHandler> flashes = plane->Add<DrawingPlaneAnimationsHandler>();
    flashes->PlaneMat = look.flat;
    Listen(flashes, kit.channels.comparisonDone, &DrawingPlaneAnimationsHandler::OnDrawingDone);
}

Ref<QvLineDrawingExtrusion> AddExtrusion(const Kit& kit) {
    const Ref<Object> root = Object::Create("Drawing");
    root->SetPosition(RigPosition);
    const Ref<QvLineDrawingExtrusion> drawing = root->Add<QvLineDrawingExtrusion>();
    drawing->camera = AddCamera(kit);
    AddPlane(kit, *drawing);

    const Arms& arms = kit.Get<Arms>();
    drawing->lineRenderer = root->AddChild("Ink")->Add<LineRenderer>();
    drawing->lineRenderer->width = 0.17f;
    drawing->lineRenderer->SetColors(arms.ink, arms.ink);
    drawing->spline = Instantiate(arms.splinePrefab, root);
    drawing->meshAlongSpline = drawing->spline->Owner().Get<MeshAlongSplineV2>();
    drawing->armUpgradePack = arms.looks;
    // A hand at rest trembles within 0.06 units (1 % of the card's width), so two frames can lie 0.12 apart: a shorter
    // step would count the tremble as length and end a slow copy at the cap before it is done. A longer one would cut
    // the corners of a door's shape drawn at half size.
    drawing->minLineLength = 0.17f;
    drawing->duplicateSpline = true;
    drawing->stopDrawingOnOtherLayer = false;
    drawing->ink_value_to_use = kit.values.inkValue;

    drawing->trackingPoint = root->AddChild("Fingertip");
    drawing->trackingPoint->SetActive(false);
    MeshRenderer::AddTo(drawing->trackingPoint, kit.Get<DrawingLook>().fingertip, kit.Get<DrawingLook>().flat);
    // Has to follow the last child added above, because the camera skips every other layer.
    // Children that come later, such as the card's extras, set the layer themselves.
    root->SetLayerRecursively(Layers::DrawingPlane);

    drawing->startDrawingEvent = kit.channels.startDrawing;
    drawing->drawingEvent = kit.channels.drawing;
    drawing->stopDrawingEvent = kit.channels.stopDrawing;
    drawing->meshCreatedEvent = kit.channels.meshCreated;
    drawing->drawingPointWithoutInkEvent = kit.channels.drawingPointWithoutInk;
    Listen(drawing, kit.channels.levelCompleted, &QvLineDrawingExtrusion::OnLevelCompleted);
    return drawing;
}

}  // namespace

Ref<DrawingManager> AddDrawingRig(const Kit& kit) {
    const Ref<DrawingManager> manager = Object::Create("Drawing manager")->Add<DrawingManager>();
    manager->lineDrawingExtrusion = AddExtrusion(kit);
    manager->drawingTimeScale = kit.Get<DrawingLook>().timeScale;
    manager->tutoShiftPosition = -Math::Forward;

    const SharedChannels& channels = kit.channels;
    Listen(manager, channels.startDrawing, &DrawingManager::OnStartDrawing);
    Listen(manager, channels.drawing, &DrawingManager::OnDrawing);
    Listen(manager, channels.stopDrawing, &DrawingManager::OnStopDrawing);
    // StopDrawing is overloaded, so its bare name would not tell Listen which one is meant; the
    // typed pointers choose by parameter list.
    void (DrawingManager::*const stopAtGameOver)(std::string_view) = &DrawingManager::StopDrawing;
    void (DrawingManager::*const stopAtLevelEnd)(int, bool, int) = &DrawingManager::StopDrawing;
    Listen(manager, channels.gameOverWhy, stopAtGameOver);
    Listen(manager, channels.levelCompleted, stopAtLevelEnd);
    return manager;
}
