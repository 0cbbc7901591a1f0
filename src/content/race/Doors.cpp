#include "content/race/Doors.h"

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/PortionCatalogue.h"
#include "content/course/portions/Toybox.h"
#include "content/race/DrawingRig.h"
#include "content/race/RaceEffects.h"
#include "content/ui/Theme.h"
#include "course/level/LevelManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Animator.h"
#include "framework/util/Layers.h"
#include "geometry/drawing/StrokeSpline.h"
#include "geometry/spline/SplineSmoother.h"
#include "race/door/DoorSign.h"
#include "race/door/DrawingBoard.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/door/SplineComparer.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/effects/QvPoolManager.h"

using namespace Quorvane::Tarnhollow;

namespace {

/// Where the middle of the card lies among a stroke's own coordinates.
constexpr Vec2 CardCentre{0, -4.5f};
/// Half the side of the window in which a stroke counts as traced over the hint. In one as wide as the card the cells
/// would be so coarse that any scribble covered a shape.
constexpr float TracingWindow = 0.6f;

constexpr float DoorHeight = 3.9f;  ///< clears the longest arms
constexpr float PostZ = Ribbon::Width / 2 + 0.2f;
constexpr float LeafWidth = Ribbon::Width - 0.05f;
/// On the near side of the ribbon, where neither the arms nor the call to draw cover it. It is lifted where the drawing
/// card would.
constexpr Vec3 BesideDoor{-1.3f, 0.2f, -2.9f};
constexpr Vec2 SignSize{2.05f, 1.9f};
constexpr float RimMargin = 0.22f;
constexpr Vec3 SignAim{18, 33, 0};  ///< squarely at the race's camera

Ref<Spline> BuildShape(const std::string& name, const Table& entry, float length) {
    const std::vector<Vec2> outline = entry.AsList<Vec2>();
    const auto bounds = SplinesAnalysisUtility::GetExtremsFromArray(outline);
    float drawn = 0;
    for (std::size_t i = 1; i < outline.size(); ++i) drawn += glm::distance(outline[i - 1], outline[i]);
    if (outline.size() < 3 || drawn <= 1.1f * glm::distance(outline.front(), outline.back())) {
        entry.Reject("the points of a curve, not of a straight line");
    }

    std::vector<Vec3> points;
    for (const Vec2& point : outline) points.emplace_back(CardCentre + (point - bounds.Center()) * length / drawn, 0);
    const Ref<Object> object = Object::CreateTemplate(name);
    const Ref<Spline> spline = object->Add<Spline>();
    object->Add<SplineSmoother>();
    WriteStroke(*spline, points, 0);
    return spline;
}

Ref<LineRendererFromSpline> AddShapeDisplay(const Prop& parent, Vec3 position, Color ink, float width) {
    const Prop place = parent.Child("Shape", position);
    const auto display = place.Add<LineRendererFromSpline>();
    display->LineRenderer = place.Child("Line").Add<LineRenderer>();
    display->LineRenderer->useWorldSpace = false;
    display->LineRenderer->width = width;
    display->LineRenderer->SetColors(ink, ink);
    return display;
}

MeshBuilder Plate(Vec2 size) { return Shapes::Extrude(Shapes::RoundedOutline(size, 0.25f), 0.05f); }

/// A white card in a coloured rim, like the one that the player draws on. It appears along with its shape.
struct Sign {
    Ref<LineRendererFromSpline> display;
    Ref<Object> card, alarm;
    Ref<Renderer> rim;

    Sign(const Prop& door, float scale) : display(AddShapeDisplay(door, BesideDoor, Theme::Ink, 0.13f)) {
        const auto plate = [&](std::string name, float margin, Color color) {
            const float behind = 0.15f + margin / 5;
            return Prop(card)
                .Child(std::move(name), {0, 0, behind})
                .Look(Plate(SignSize + margin), Material::Unlit(color));
        };
        display->Owner().SetLocalEuler(SignAim);
        display->Owner().SetLocalScale(Vec3(scale));
        card = display->LineRenderer->Owner();
        plate("Paper", 0, Color::White);
        rim = plate("Rim", RimMargin, Theme::Gold)->Get<Renderer>();
        alarm = plate("Alarm", 0.5f, Color::Hex(0xff2e43));
        for (const Ref<Renderer>& part : card->GetAllInChildren<Renderer>()) part->castShadows = false;
        alarm->SetActive(false);
        card->SetActive(false);
        const Ref<DoorSign> lift = display->Owner().Add<DoorSign>();
        lift->card = card;
        lift->half = (SignSize + RimMargin) / 2.f;
    }
};

MeshBuilder DoorFrame() {
    MeshBuilder frame = Shapes::RoundedBox({0.6f, 0.45f, 2 * PostZ + 0.7f}, 0.12f).Move({0, DoorHeight + 0.2f, 0});
    for (const float z : {-PostZ, PostZ}) {
        frame.Add(Shapes::RoundedBox({0.42f, DoorHeight + 1, 0.38f}, 0.08f, 1).Move({0, DoorHeight / 2 - 0.5f, z}));
    }
    return frame.Paint(Color::Hex(0xfff3dc));
}

/// Planks and two bands. The hinge is at the origin, and the leaf reaches along -z.
MeshBuilder DoorLeaf() {
    constexpr int Planks = 4;
    MeshBuilder leaf;
    for (int i = 0; i < Planks; ++i) {
        leaf.Add(Shapes::RoundedBox({0.2f, DoorHeight - 0.1f, LeafWidth / Planks}, 0.05f, 1)
                     .Paint(Theme::Blue.Shaded(i % 2 == 0 ? 1 : 0.9f))
                     .Move({0, DoorHeight / 2, -LeafWidth * (static_cast<float>(i) + 0.5f) / Planks}));
    }
    for (const float y : {0.6f, DoorHeight - 0.6f}) {
        leaf.Add(Shapes::RoundedBox({0.3f, 0.28f, LeafWidth}, 0.06f, 1).Move({0, y, -LeafWidth / 2}));
    }
    return leaf;
}

/// It faces -x, where the racer comes from. The shackle is a U whose long leg never leaves the body: an open one is
/// raised until its short leg stands clear of the body, and swung aside about the long one.
MeshBuilder Padlock(bool open = false) {
    constexpr float Span = 0.3f;      ///< from the middle of the shackle to either leg
    constexpr float Shoulder = 0.4f;  ///< where the legs bend into the arch: the body's top
    constexpr int ArchSteps = 12;
    std::vector<Vec3> shackle{{0, 0.15f, -Span}};
    for (int i = 0; i <= ArchSteps; ++i) {
        const float turn = Math::Pi * (1 - static_cast<float>(i) / ArchSteps);
        shackle.push_back({0, Shoulder + Span * std::sin(turn), Span * std::cos(turn)});
    }
    shackle.push_back({0, -0.3f, Span});
    MeshBuilder lock = Shapes::Tube(shackle, 0.08f, 8);
    if (open) lock.Move({0, 0.55f, -Span}).Rotate({0, 25, 0}).Move({0, 0, Span});
    lock.Add(Shapes::RoundedBox({0.34f, 0.8f, 0.95f}, 0.13f).Paint(Theme::Gold));
    return lock.Add(Shapes::Capsule(0.09f, 0.38f, 8).Paint(Theme::Ink).Move({-0.12f, 0, 0}));
}

void Animate(Animator& animator, Ref<Object> padlock, const std::vector<Sign>& signs) {
    const auto eachSign = [&](const char* state, const auto& key) -> AnimationClip& {
        AnimationClip& clip = animator.AddState(state);
        for (const Sign& sign : signs) key(clip, sign.card, sign.alarm);
        return clip;
    };
    const auto swell = [](float size) {
        return [size](AnimationClip& clip, Ref<Object> card, Ref<Object>) {
            clip.UniformScale(card, {{0, 1}, {0.15f, size}, {0.45f, 1, Ease::OutBack}});
        };
    };
    const auto shudder = [](AnimationClip& clip, Ref<Object> card, Ref<Object> alarm) {
        clip.Euler(card, {{0, Vec3(0)}, {0.08f, {0, 0, 8}}, {0.2f, {0, 0, -8}}, {0.32f, {0, 0, 5}}, {0.45f, Vec3(0)}});
        clip.Active(alarm, {{0, true}, {0.2f, false}, {0.3f, true}, {0.55f, false}});
    };
    const Keyframes<float> pop{{0, 1}, {0.12f, 1.5f}, {0.35f, 0, Ease::InBack}};

    animator.unscaledTime = true;
    animator.AddState("Idle");
    eachSign("Start", swell(1.3f));
    eachSign("Draw", swell(1.06f));
    eachSign("Fail", shudder);
    eachSign("Done", swell(1.2f)).UniformScale(padlock, pop);
    animator.AddState("DrawingComplete").UniformScale(padlock, pop);
}

/// Builds the door itself at `place`, and wires what both kinds share.
void FitDoor(const Kit& kit, const Ref<DrawingDoor>& door, const Prop& place, const std::vector<Sign>& signs) {
    constexpr float Unclimbable = 30;
    const Ref<Material> painted = kit.Get<CourseKit>().materials.painted;
    // Arms slide on it, where they would otherwise jam and break.
    const auto smooth = Assets::Make<PhysicsMaterial>();
    smooth->friction = 0;

    place.Child("Frame").Look(DoorFrame(), painted);
    const Prop leaf = place.Child("Leaf", {0, 0, LeafWidth / 2}).OnLayer(Layers::GroundNoTeleport);
    leaf.Look(DoorLeaf(), painted)
        .Solid({1.2f, Unclimbable, LeafWidth}, {0.2f, Unclimbable / 2, -LeafWidth / 2}, smooth);
    door->DoorPivot = leaf->Get<Collider>();
    door->DoorAnim = place.Add<Animator>();
    Animate(*door->DoorAnim, leaf.Child("Padlock", {-0.22f, 1.8f, -LeafWidth / 2}).Look(Padlock(), painted), signs);

    door->OnPlayerReachedDrawingBoard = kit.channels.reachedDrawingBoard;
    Listen(door, kit.channels.startDrawing, &DrawingDoor::OnDrawStarted);
    Listen(door, kit.channels.comparisonDone, &DrawingDoor::OnDrawingDone);
}

Ref<LevelPortion> DoorPortion(const Kit& kit, const PortionParams& params) {
    constexpr float AskX = 4, DoorX = 12;
    ObstacleBuilder portion(kit, params, "Door", &PortionFeatures::none);
    portion.RunUp().Flat(DoorX);
    const Prop place = portion.At(DoorX, 0, "Door");
    const auto door = place.Add<DrawingBoardV2>();
    door->TriggerPosition = portion.At(AskX, 0, "Asks from here");
    Listen(door, kit.channels.raceStarted, &DrawingBoardV2::OnRaceStarted);

    const Sign board(place, 1.2f), panel(place, 1.02f);
    door->BoardLineRenderer = board.display;
    door->WarningLineRenderer = panel.display;
    door->InformationPanel = panel.display->Owner();
    door->InformationPanelOutline = panel.rim;
    FitDoor(kit, door, place, {board, panel});

    // What the player is shown when doors start to come: one that has just been unlocked.
    MeshBuilder model =
        DoorLeaf().Move({0, 0, LeafWidth / 2}).Add(Padlock(true).Move({-0.22f, 1.8f, 0})).Add(DoorFrame());
    return portion.FinishAs(ITEM_TYPE::DOOR, model.Rotate({0, -90, 0}));
}

/// Its origin is a checkpoint, beyond which every portion has a few units of flat ground.
Ref<DrawingBoard> BuildBoard(const Kit& kit) {
    const Prop root = Prop::Template("Drawing board").Scale(Vec3(1 / kit.values.gameScale->value));
    const auto door = root.OnLayer(Layers::FinishingLine).Trigger({0.5f, 24, 2}, {0, 11, 0}).Add<DrawingBoard>();
    door->PlayerPos = root;

    const Prop place = root.Child("Door", {3, 0, 0});
    const Sign board(place, 1.02f);
    door->LineRenderer = board.display;
    door->CameraTargetPoint = root.Child("Camera target", {1.1f, -0.9f, -1});
    door->CameraPosition = root.Child("Camera place", {-6.5f, 4.5f, -13.5f});
    FitDoor(kit, door, place, {board});
    return door;
}

}  // namespace

void AddDoorPortion(PortionCatalogue& catalogue) { catalogue.Add("door", DoorPortion); }

Doors::Doors(const Kit& kit) {
    const Table table = DataFiles::Load("doors.json"), entries = table["shapes"];
    for (const std::string& name : entries.Keys())
        shapes.push_back(BuildShape(name, entries[name], table.Float("length")));
    if (shapes.empty()) entries.Reject("at least one shape");

    dynamic_cast<LevelManager&>(*kit.Get<GameSettings>()._LevelManager).ABT_160_drawingDoorV2Portion =
        kit.Get<PortionCatalogue>().Plain("door");
    kit.Get<RaceEffects>().poolManager->DrawingBoardPrefab = BuildBoard(kit);
}

void AddShapeAnalyser(const Kit& kit, QvLineDrawingExtrusion& drawing) {
    const Prop root = Prop(drawing.Owner().AddChild("Shape analyser")).OnLayer(Layers::DrawingPlane);
    const auto comparer = root.Add<SplineComparer>();
    comparer->OnComparisonDone = kit.channels.comparisonDone;
    comparer->_fixeGridMinX = CardCentre.x - TracingWindow;
    comparer->_fixeGridMaxX = CardCentre.x + TracingWindow;
    comparer->_fixeGridMinY = CardCentre.y - TracingWindow;
    comparer->_fixeGridMaxY = CardCentre.y + TracingWindow;

    const auto analyser = root.Add<PlayerSplineAnalyser>();
    analyser->SplinesToAnalysis = analyser->SplinesToAnalysisV2 = kit.Get<Doors>().shapes;
    analyser->Comparer = comparer;
    analyser->RendererFromSpline = AddShapeDisplay(root, {CardCentre, -0.05f}, Theme::Blue, 0.17f);
    analyser->RendererFromSpline->Animated = true;
    Listen(analyser, kit.channels.reachedDrawingBoard, &PlayerSplineAnalyser::OnReachedDrawingBoard);
    Listen(analyser, kit.channels.playerSplineReady, &PlayerSplineAnalyser::CompareDrawings);
    Listen(analyser, kit.channels.raceStarted, &PlayerSplineAnalyser::OnRaceStarted);
    // The card folds away when the level ends, and the hint with it.
    Listen(analyser->RendererFromSpline, kit.channels.levelCompleted, &LineRendererFromSpline::Hide);
}
