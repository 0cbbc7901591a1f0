/*
 * Builds the map shown between races: an island for each theme, with a marker for each level.
 * Islands makes the themes from data/world_map.json as templates and data for WorldLevelManager,
 * and is fetched from the kit. BuildWorldMapScene then adds the camera, copies the current level
 * into the shared value, veils the level's menus and sets up the play button. The level must be
 * copied before the title is written, since the title reads it from there.
 */
#include <fmt/core.h>

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/race/Climber.h"
#include "content/scenes/GameScenes.h"
#include "content/ui/Motion.h"
#include "content/ui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Table.h"
#include "framework/flow/SceneNames.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/levels/WorldMap.h"
#include "interface/menu/IMenuManager.h"
#include "interface/results/Confetti.h"

using namespace Quorvane::Tarnhollow::WorldMap;
using namespace Widgets;

namespace {

constexpr Vec2 IslandSize{60, 116};
/// The current column swells by 2 in scale, whatever its size.
constexpr float ColumnWidth = 11;

// The outline is extruded upright, so it is turned to lie flat and then lowered by half its
// thickness, which puts its upper face at top. The shore, with top -1.6 and thickness 6, is
// centred on -4.6 and reaches down to -7.6.
MeshBuilder Slab(Vec2 size, float top, float thickness, Color color) {
    return Shapes::Extrude(Shapes::RoundedOutline(size, size.x * 0.36f, 10), thickness, thickness / 5)
        .Rotate({90, 0, 0})
        .Move({0, top - thickness / 2, 0})
        .Paint(color);
}

MeshBuilder Tree(Color leaves, bool pointed) {
    MeshBuilder crown = pointed ? Shapes::Cone(2.6f, 7, 10) : Shapes::Sphere(2.6f, 12);
    return Shapes::Cylinder(0.7f, 10, 6)
        .Paint(Color::Hex(0xc98f55))
        .Add(crown.Paint(leaves).Move({0, pointed ? 8.f : 6.5f, 0}));
}

/// An island in a rippled sea, with trees wherever they hide neither a marker nor the path.
MeshBuilder Landscape(const Table& row, const std::vector<Vec3>& stops) {
    const Color sea = row.Colour("sea"), foam = Math::Lerp(sea, Color::White, 0.4f);
    // The sea is 1 thick around -7, so its surface lies at -6.5. The foam rim rises just above
    // that, to -6, and the shore goes down through it.
    MeshBuilder land = Shapes::Box({900, 1, 600}).Move({0, -7, 0}).Paint(sea);
    land.Add(Slab(IslandSize + Vec2(9), -6, 1, foam));
    land.Add(Slab(IslandSize + Vec2(3), -1.6f, 6, row.Colour("shore")));
    land.Add(Slab(IslandSize, 0, 3, row.Colour("land")));

    // Places that trees must keep away from, sampled at both ends of each leg of the path and at
    // two points between. With fewer than two stops there is no leg, and nothing is kept clear.
    std::vector<Vec3> taken;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        for (const float along : {0.f, 0.33f, 0.67f, 1.f}) taken.push_back(Math::Lerp(stops[i - 1], stops[i], along));
    }
    // The fixed seed gives a theme the same trees each time it is built. An accepted tree draws
    // two more numbers than a refused one, so moving a stop can change all the trees after it.
    RandomSource random(7);
    for (int attempt = 0; attempt < 160; ++attempt) {
        // Braces make the two draws happen in order, x before z. As arguments in parentheses their
        // order would be up to the compiler.
        const Vec3 at{random.Range(-26.f, 26.f), 0, random.Range(-52.f, 49.f)};
        // Cuts off the corners, where the island is rounded: (26, 39) adds up to 65 and stays,
        // (26, 45) adds up to 71 and is dropped.
        const bool inland = std::abs(at.x) + std::abs(at.z) < 66;
        // Measured from a point 3 ahead of the tree, because the tilted camera sees its crown over
        // the ground behind it. A marker 12 ahead is 9 from that point and rules the place out,
        // while one 7 behind is 10 away and does not.
        const auto isNear = [&](Vec3 other) { return glm::distance(at + Math::Forward * 3.f, other) < 9.5f; };
        if (!inland || std::ranges::any_of(taken, isNear)) continue;
        const Color leaves = row.Colour("trees").Shaded(random.Range(0.85f, 1.05f));
        land.Add(Tree(leaves, attempt % 2 == 0).Scale(Vec3(random.Range(0.8f, 1.15f))).Move(at));
        // Later trees keep their distance from this one too.
        taken.push_back(at);
    }
    // Scattered without a check against the island: the ones that fall within it are buried in the
    // land.
    for (int ripple = 0; ripple < 90; ++ripple) {
        const Vec3 at{random.Range(-110.f, 110.f), -6.4f, random.Range(-100.f, 110.f)};
        land.Add(Shapes::Capsule(0.4f, random.Range(4.f, 8.f), 6).Rotate({0, 0, 90}).Move(at).Paint(foam));
    }
    return land;
}

/// Hides, while it lives, the layers of the menu that belong to a level. The coins and the prompts stay.
class VeilMenus : public Component {
    void OnStart() override {
        IMenuManager& menu = *IMenuManager::instance;
        menu.uiConfettis->Hide();
        for (const char* layer : {"Hud", "Home", "Results"}) {
            // A group is added instead of switching the layer off, so the layer's own active state
            // is left alone. The menu must already exist and have a layer of each of these names.
            const Ref<Ui::Group> veil = veils.emplace_back(menu.Owner().Find(layer)->Add<Ui::Group>());
            veil->alpha = 0;
            // Transparent buttons would otherwise still take the taps meant for the map.
            veil->blocksRaycasts = false;
        }
    }
    // Removing the added groups is what brings the layers back. The confetti is not shown again
    // here.
    void OnDestroy() override {
        for (const Ref<Ui::Group>& veil : veils) Destroy(veil);
    }

    std::vector<Ref<Ui::Group>> veils;
};

/// The themes of data/world_map.json.
struct Islands {
    Ref<WorldMapData> data = NewAsset("WorldMap");
    Ref<GlobalInt> level = NewAsset("WorldMapLevel");

    Ref<Material> painted = Material::Lit(Color::White, 0);
    Ref<Mesh> column = Shapes::Lathe({{0.5f, -1.65f}, {0.5f, 1.1f}, {0.45f, 1.65f}, {0, 1.65f}}, 32).Build("Column");
    Ref<Mesh> path = Shapes::Box({1, 1, 3.2f}).Build("Path");
    Ref<Mesh> star = Shapes::Extrude(Shapes::StarOutline(5, 0.5f, 0.24f), 0.15f).Build("Star");
    Ref<Mesh> climber = Climber::Doll(Theme::Red, Theme::Gold).Scale(Vec3(2.7f)).Rotate({25, 0, 0}).Build("Climber");

    explicit Islands(const Kit&) {
        const Table table = DataFiles::Load("world_map.json");
        // One level for each stop, so every theme has the same number of levels.
        data->levelsByTheme = static_cast<int>(table["stops"].Items().size());
        std::vector<Vec3> stops = table.List<Vec3>("stops");
        for (const Table& row : table["themes"].Items()) {
            data->themeDatas.emplace_back(NewTheme(row, stops));
            // Mirrors the path for the next theme, so neighbouring islands differ: a stop at x =
            // 12 is at -12 on the second island and at 12 again on the third.
            for (Vec3& stop : stops) stop.x = -stop.x;
        }
    }

    Ref<WorldMapThemeData> NewTheme(const Table& row, const std::vector<Vec3>& stops) const {
        const Ref<Object> root = Object::CreateTemplate(row.Text("name"));
        MeshRenderer::AddTo(root->AddChild("Island"), Landscape(row, stops).Build("Island"), painted);
        for (const Vec3& stop : stops) AddMarker(root->AddChild("Marker", stop));

        const Ref<WorldMapTheme> theme = root->Add<WorldMapTheme>();
        theme->matLocked = Material::Lit(Theme::Disabled.face);
        theme->matCompleted = Material::Lit(Theme::Blue);
        theme->matCurrent = Material::Lit(Theme::Gold);
        theme->matGround = Material::Lit(Theme::Paper);

        const auto themeData = Assets::Make<WorldMapThemeData>();
        themeData->prefab = theme;
        // One entry for each marker, in step with the loop above.
        themeData->datas.resize(stops.size(), ThemeData());
        theme->datas = themeData;
        return themeData;
    }

    void AddMarker(Ref<Object> root) const {
        WorldMapLevel& marker = *root->Add<WorldMapLevel>();
        marker.cylinderRenderer = MeshRenderer::AddTo(root->AddChild("Column"), column, painted);
        // The mesh is 1 across, so the scale is the width itself.
        marker.cylinderRenderer->Owner().SetLocalScale({ColumnWidth, 1, ColumnWidth});
        marker.betweenLevel = root->AddChild("Way on");
        marker.rendererBetweenObstacle = MeshRenderer::AddTo(marker.betweenLevel->AddChild("Path"), path, painted);

        marker.textLevel = Box(root, "Number", Vec2(8)).Add<Ui::WorldText>();
        marker.textLevel->Owner().SetLocalPosition({0.24f, 3.4f, -0.6f});
        ApplyStyle(*marker.textLevel, Theme::Hud.Sized(6.5f));
        marker.textLevel->shrinkToFit = true;
        marker.textLevel->minFontSize = 2;

        const Ref<Object> glow = root->AddChild("Current", {0, 3.3f, 0});
        ParticleSystem& sparks = *(marker.particleCurrentLevel = glow->Add<ParticleSystem>());
        sparks.mesh = star;
        sparks.looping = true;
        sparks.rate = 9;
        sparks.spread = 180;
        sparks.speed = {7, 10};
        sparks.lifetime = {1.2f, 1.6f};
        sparks.size = {1.6f, 2.6f};
        sparks.spin = {60, 160};
        // A spark stays unseen for the first 0.4 of its life, so it appears away from the climber
        // instead of inside it: at speed 10 and a life of 1.5 seconds it has gone 6 units by then.
        sparks.sizeOverLife = AnimationCurve::Smooth({{0, 0}, {0.4f, 0}, {0.65f, 1}, {1, 0}});
        // Placed under the glow, so the climber is shown and hidden together with the sparks.
        MeshRenderer::AddTo(glow->AddChild("Climber", {0.24f, 3.2f, 4.6f}), climber, painted);
    }
};

void AddCamera() {
    const Ref<Object> object = Object::Create("Map camera");
    object->SetEuler({55, 0, 0});
    object->SetPosition(Vec3(0, 0, -7) - object->Forward() * 110.f);

    Camera& camera = *object->Add<Camera>();
    camera.orthographic = true;
    // The size is half the height of the view, and the second term keeps at least 38 units visible
    // to each side, enough for the foam rim at 34.5. At an aspect of 0.5 it gives 76 and wins; at
    // 9:16 it gives about 67.6, and 68 holds.
    camera.orthographicSize = std::max(68.f, 38 / camera.Aspect());
    // The camera stands 110 from the point it looks at, so a shorter distance than that would lose
    // the island's shadows.
    camera.shadowDistance = 170;
}

}  // namespace

// The result is dropped on purpose: the call is made so that the kit has the islands.
void BuildWorldMapSections(const Kit& kit) { kit.Get<Islands>(); }

void BuildWorldMapScene(const Kit& kit) {
    AddCamera();
    const Islands& islands = kit.Get<Islands>();
    islands.level->value = kit.Get<GameSettings>()._CurrentLevel->currentLevel();

    const Ref<Object> root = Object::Create("World map");
    root->Add<VeilMenus>();
    const auto manager = root->Add<WorldLevelManager>();
    manager->worldMapData = islands.data;
    manager->currentLevel = islands.level;
    manager->raceSceneIndex = Scenes::IndexOf(SceneNames::Race);
    // Dips to -0.12 before it rises to 1 at 0.3, and stays there for the rest.
    manager->animCurveClickPlay = AnimationCurve::Smooth({{0, 0}, {0.08f, -0.12f}, {0.3f, 1}, {1, 1}});

    // In the menu camera's space, so that the prompts lie over it.
    const auto canvas = Canvas(Object::Create("Map screen"), 0, IMenuManager::instance->UI_CAM);
    Label(canvas, fmt::format("LEVEL {}", islands.level->value), Theme::Title.Sized(88), 440).At(Anchor::Top, 0, -96);
    const auto holder = Box(canvas, "Play").At(Anchor::Bottom, 0, 290);
    const auto play = Button(holder, "PLAY", Theme::Main, Theme::LargeButton, "play").Named("Next race");
    play.Add<Pulse>();
    play->onClick.Bind(manager, &WorldLevelManager::OnClickedButtonPlay);
    // The manager gets the box around the button, while the pulse sits on the button itself, so
    // the two work on different objects.
    manager->buttonPlay = holder.Root();
}
