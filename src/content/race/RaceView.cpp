#include "content/race/RaceView.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/course/Palettes.h"
#include "content/ui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/render/Constraints.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sun.h"
#include "engine/storage/Table.h"
#include "engine/tween/Tween.h"
#include "framework/components/CanvasBackground.h"
#include "framework/util/Layers.h"
#include "race/camera/MainCameraParent.h"
#include "race/camera/Panorama.h"
#include "race/flow/GameManager.h"
#include "services/studio/OldDeviceDetection.h"

using namespace Quorvane::Tarnhollow;

namespace {

constexpr float RigScale = 0.3f;
/// World units to a unit of the camera's local position. It makes the far camera's place a little farther than ours.
constexpr float BoomScale = 1.5f;
constexpr float SkyDistance = 280;

/// At `distance` from the eye, that many degrees round from +z and down from the horizon.
Vec3 InSky(float round, float down, float distance) { return Math::Euler(down, round, 0) * Math::Forward * distance; }

/// One face, toward -z.
MeshBuilder Pill(Vec2 size, Vec2 at) {
    MeshBuilder pill;
    for (const Vec2& point : Shapes::RoundedOutline(size, size.y / 2.01f, 6)) {
        const std::uint32_t corner = pill.Vertex({point + at, 0}, -Math::Forward);
        if (corner >= 2) pill.Triangle(0, corner, corner - 1);
    }
    return pill;
}

/// A flat cut-out with a shaded lower edge, about 4 wide.
MeshBuilder Cloud(RandomSource& random) {
    const float big = random.Range(1.7f, 2.1f), small = random.Range(1.1f, 1.4f);
    const float side = random.Value() < 0.5f ? -1.f : 1.f;
    MeshBuilder cloud = Pill({random.Range(3.8f, 4.6f), 1}, {0, 0});
    cloud.Add(Pill(Vec2(big), {0.35f * side, big / 2 - 0.4f})).Add(Pill(Vec2(small), {-0.8f * side, 0.45f}));
    return MeshBuilder(cloud).Paint(Color::Hex(0xe3edfa)).Move({0, -0.16f, 0.05f}).Add(cloud);
}

/// A band right round the eye, from a rolling ridge `below` the horizon down to the nadir, with a few round trees.
/// It comes in sectors, so that those out of view cost nothing.
std::vector<MeshBuilder> Hills(float below, float distance, RandomSource& random) {
    constexpr float Sector = 15;
    const float foot = below + 2.5f;
    const Vec2 phase{random.Range(0.f, 7.f), random.Range(0.f, 7.f)};
    const auto ridge = [&](float round) {
        const float angle = round * Math::DegToRad;
        return below + 1.5f * std::sin(13 * angle + phase.x) + 0.8f * std::sin(23 * angle + phase.y);
    };

    std::vector<MeshBuilder> sectors(static_cast<std::size_t>(360 / Sector));
    const auto sectorAt = [&](float round) -> MeshBuilder& {
        return sectors[static_cast<std::size_t>(round / Sector)];
    };
    for (float round = 0; round < 360; ++round) {
        MeshBuilder& hills = sectorAt(round);
        const auto corner = [&](float at, float down) { return hills.Vertex(InSky(at, down, distance), Math::Up); };
        hills.Quad(corner(round, foot + 1), corner(round, ridge(round)), corner(round + 1, ridge(round + 1)),
                   corner(round + 1, foot + 1));
        // One broad wedge fills the rest: without a graphics card, slivers cost several times as much.
        if (std::fmod(round, Sector) == 0)
            hills.Triangle(corner(round, foot), corner(round + Sector, foot), corner(0, 90));
    }
    for (float round = 0; round < 355; round += random.Value() < 0.55f ? 1.8f : random.Range(9.f, 20.f)) {
        const float size = random.Range(0.00045f, 0.00062f) * below * distance;
        MeshBuilder tree = Pill({1, 1.5f}, {0, 1.05f}).Add(Shapes::Quad({0.18f, 1}));
        sectorAt(round).Add(
            tree.Scale(Vec3(size)).Rotate({below, round, 0}).Move(InSky(round, ridge(round), distance)));
    }
    return sectors;
}

void Show(Ref<Object> object, const MeshBuilder& shape, Ref<Material> material) {
    const Ref<MeshRenderer> renderer = MeshRenderer::AddTo(object, shape.Build(object->name), material);
    renderer->castShadows = renderer->receiveShadows = false;
}

/// Each cloud is an object of its own, so that those out of view cost nothing.
Ref<Object> AddClouds(Ref<Object> parent, Ref<Material> material, RandomSource& random) {
    constexpr int Count = 36;
    constexpr float Distance = 200;
    const Ref<Object> ring = parent->AddChild("Clouds");
    for (int i = 0; i < Count; ++i) {
        const float round = 360.f * static_cast<float>(i) / Count + random.Range(-3.f, 3.f);
        const float down = 6 + 4.5f * static_cast<float>(i * 2 % 3) + random.Range(-1.5f, 1.5f);
        const Ref<Object> cloud = ring->AddChild("Cloud", InSky(round, down, Distance));
        cloud->SetLocalEuler({down, round, 0});
        cloud->SetLocalScale(Vec3(random.Range(3.4f, 5.8f)));
        Show(cloud, Cloud(random), material);
    }
    return ring;
}

/// What every race's view shares.
struct View {
    Table table = DataFiles::Load("view.json");
    Table lens = table["camera"];
    Vec3 eye = lens.Vector("eye");  ///< from the player
    Vec3 aim{lens.Float("pitch"), lens.Float("yaw"), 0};
    float fieldOfView = lens.Float("fieldOfView");
    float following = lens.Float("following");
    float lead = lens.Float("lead");  ///< seconds of the climber's run along x that the rig aims ahead
    float homeZoom = table["home"].Float("zoom"), homeLift = table["home"].Float("lift");
    Vec3 sunAim{table["sun"].Float("pitch"), table["sun"].Float("yaw"), 0};
    float haze = table.Float("haze");

    Ref<GlobalVector3> laneShift = NewValue("OpponentLevelShift", Math::Forward* table.Float("opponentLane"));
    Ref<GlobalVector3> rigPosition = NewValue("CameraPosition", Math::Up * 2.f);
    Ref<GlobalVector3> rigRotation = NewAsset("CameraRotation");
    Ref<GlobalFloat> rigScale = NewValue("CameraScale", RigScale);
    Ref<Panorama> panorama = Object::CreateTemplate("Panorama")->Add<Panorama>();
    Ref<Mesh> spark = Shapes::Extrude(Shapes::StarOutline(4, 0.5f, 0.17f), 0.05f).Build("Spark");
    Ref<Material> flat = Material::Unlit(Color::White);

    explicit View(const Kit& kit) {
        RandomSource random(11);
        const Ref<Object> root = panorama->Owner();
        panorama->rings.push_back({AddClouds(root, flat, random), 0.06f, 0.25f, std::nullopt});
        float distance = 190;
        for (const Table& row : table["hills"].Items()) {
            const Ref<Object> ring = root->AddChild("Hills");
            for (const MeshBuilder& sector : Hills(row.Float("below"), distance *= 0.8f, random)) {
                Show(ring->AddChild("Sector"), sector, flat);
            }
            panorama->rings.push_back({ring, row.Float("parallax"), 0, row.Float("nearness")});
        }
        panorama->sky = kit.values.colorBackgroundBottom;
        panorama->land = kit.Get<Palettes>().hills;
        Listen(panorama, kit.channels.managerStarted, &Panorama::Recolor);
    }
};

/// A screen narrower than 9:16 sees more above and below, so that it sees as far ahead.
float FieldOfView(float usual) {
    const float narrowing = std::max(9 * Screen::Size().y / (16 * Screen::Size().x), 1.f);
    return 2 * std::atan(std::tan(usual / 2 * Math::DegToRad) * narrowing) * Math::RadToDeg;
}

/// Holds the camera near the climber, with the climber in the middle, until the start is pressed.
Ref<Object> AddCloseUp(const Kit& kit, const View& view, Ref<Object> rig) {
    constexpr float SecondsToPullBack = 0.7f;
    const Vec3 right = Math::Euler(view.aim.x, view.aim.y, 0) * Math::Right;
    const Vec3 shift = Math::Up * view.homeLift - right * glm::dot(view.eye, right) * view.homeZoom;
    const Ref<Object> closeUp = rig->AddChild("Close-up", shift / RigScale);
    closeUp->SetLocalScale(Vec3(view.homeZoom));
    AddListener(closeUp, kit.channels.gameHasStarted).Bind([closeUp](bool started) {
        if (!started) return;
        Tween::LocalMove(closeUp, Vec3(0), SecondsToPullBack).Ease(Ease::InOutSine).Unscaled();
        Tween::Scale(closeUp, Vec3(1), SecondsToPullBack).Ease(Ease::InOutSine).Unscaled();
    });
    return closeUp;
}

Ref<Camera> AddCamera(const View& view, Ref<Object> parent) {
    const Ref<Object> boom = parent->AddChild("Boom");
    boom->SetLocalScale(Vec3(BoomScale / RigScale));
    const Ref<Object> object = boom->AddChild("Main camera", view.eye / BoomScale);
    object->tag = Tags::MainCamera;
    object->SetLocalEuler(view.aim);

    const Ref<Camera> camera = object->Add<Camera>();
    camera->fieldOfView = FieldOfView(view.fieldOfView);
    camera->nearClip = 1;
    camera->shadowDistance = 34;
    camera->clear = Camera::Clear::Color;
    camera->background = Color::White;
    camera->cullingMask =
        ~Layer::Mask({Layers::DrawingPlane, Layers::UI, Layers::UIObject3D, Layers::UI_FEATURE_3D_REVIEW});
    return camera;
}

Ref<MainCameraParent> AddRig(const Kit& kit, const View& view) {
    const Ref<Object> root = Object::Create("Camera rig");
    const Ref<MainCameraParent> rig = root->Add<MainCameraParent>();
    rig->cam = rig->mainCamera = AddCamera(view, AddCloseUp(kit, view, root));
    rig->smoothLookat = rig->cam->Owner().Add<SmoothLookAtConstraint>();
    rig->smoothLookat->speed = 3;
    rig->smoothTransform = root->Add<SmoothTransformConstraint>();
    rig->smoothTransform->positionSpeed = view.following;
    rig->smoothTransform->lead = {view.lead, 0, 0};

    rig->cameraPosition = view.rigPosition;
    rig->cameraRotation = view.rigRotation;
    rig->cameraScale = view.rigScale;
    rig->screenWidth = kit.values.screenWidth;
    rig->screenHeight = kit.values.screenHeight;
    rig->screenRatioWidthHeight = kit.values.screenRatioWidthHeight;
    rig->screenRatioHeightWidth = kit.values.screenRatioHeightWidth;
    rig->OnAnimCamUpgradeUICompleted = kit.channels.upgradeCameraDone;
    Listen(rig, kit.channels.levelCompleted, &MainCameraParent::OnLevelCompleted);
    Listen(rig, kit.channels.upgradeBought, &MainCameraParent::OnUpgradeCompetence);
    Listen(rig, kit.channels.respawn, &MainCameraParent::OnRespawn);
    return rig;
}

Ref<CanvasBackground> AddGradient(Ui::Canvas& canvas) {
    const Ref<CanvasBackground> background = canvas.Owner().Add<CanvasBackground>();
    const auto sheet = Widgets::Shape(canvas.Owner(), Vec2(1), Color::White, 0).Named("Gradient");
    background->gradientEffect = sheet.Stretch(Ui::Padding::All(-20)).Add<Ui::GradientEffect>();
    return background;
}

Ref<CanvasBackground> AddSky(Ref<Camera> camera) {
    const Ref<Ui::Canvas> canvas = Object::Create("Sky")->Add<Ui::Canvas>();
    canvas->mode = Ui::CanvasMode::Camera;
    canvas->worldCamera = camera;
    canvas->planeDistance = SkyDistance;
    canvas->sortingOrder = -100;
    const Ref<CanvasBackground> sky = AddGradient(*canvas);
    // It is palest where the hills begin.
    sky->gradientEffect->Frame().SetAnchors({0, 0.38f}, {1, 1});
    return sky;
}

/// A veil of sky between the two courses, so that the player's own stands out.
Ref<CanvasBackground> AddHaze(const View& view) {
    const Ref<Ui::Canvas> canvas = Object::Create("Haze")->Add<Ui::Canvas>();
    canvas->mode = Ui::CanvasMode::World;
    canvas->sortingOrder = -50;
    canvas->Frame().SetSize({400, 200});
    const auto following = canvas->Owner().Add<SmoothTransformConstraint>();
    following->axes = {1, 1, 0};
    // Its pale end covers the course. The sky's deep end would muddy the ground's colour.
    following->offset = Math::Up * 72.f;
    const Ref<CanvasBackground> haze = AddGradient(*canvas);
    // Its group is also what marks it as fog for the test panel, so the sky has none.
    haze->canvasGroup = canvas->Owner().Add<Ui::Group>();
    haze->canvasGroup->blocksRaycasts = false;
    haze->canvasGroup->alpha = view.haze;
    return haze;
}

/// Specks that drift in the air round the player. A device set to the lighter picture goes without them.
Ref<Object> AddMotes(const Kit& kit, const View& view, Ref<Object> rig, std::string name, Color color) {
    const Ref<Object> object = rig->AddChild(std::move(name), Vec3(9, 1, 3) / RigScale);
    object->SetLocalScale(Vec3(1 / RigScale));
    object->Add<SpecialEffect>()->isOldDevice = kit.values.isOldDevice;
    const Ref<ParticleSystem> motes = object->Add<ParticleSystem>();
    motes->mesh = view.spark;
    motes->material = view.flat;
    motes->startColor = color;
    motes->looping = true;
    motes->rate = 5;
    motes->box = {30, 14, 8};
    motes->spread = 180;
    motes->speed = {0.1f, 0.4f};
    motes->lifetime = {2.5f, 4};
    motes->size = {0.15f, 0.3f};
    motes->spin = {20, 70};
    motes->sizeOverLife = AnimationCurve::Smooth({{0, 0}, {0.3f, 1}, {1, 0}});
    return object;
}

}  // namespace

void BuildRaceView(const Kit& kit) { kit.Get<View>(); }

void AddRaceView(const Kit& kit, GameManager& manager) {
    const View& view = kit.Get<View>();
    const Ref<MainCameraParent> rig = AddRig(kit, view);
    manager.cameraSmoothTransform = rig->smoothTransform;
    manager.smoothLookAt = rig->smoothLookat;
    manager.opponentLevelShiftPosition = view.laneShift;

    Object::Create("Sun")->Add<Sun>()->Owner().SetEuler(view.sunAim);
    Instantiate(view.panorama)->camera = rig->cam->Owner();
    manager.canvasBackgroundHideOpponent = AddHaze(view);
    manager.canvasBackgrounds = {AddSky(rig->cam), manager.canvasBackgroundHideOpponent};
    manager._colorBackgroundTop = kit.values.colorBackgroundTop;
    manager._colorBackgroundBottom = kit.values.colorBackgroundBottom;

    manager.particleLevel = AddMotes(kit, view, rig->Owner(), "Motes", Color::White);
    manager.particleLevelBonus = AddMotes(kit, view, rig->Owner(), "Bonus motes", Theme::Gold);
    manager.particleLevelCHRONO = AddMotes(kit, view, rig->Owner(), "Time attack motes", Theme::Purple);
}
