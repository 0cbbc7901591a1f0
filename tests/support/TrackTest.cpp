/*
 * Sets up a race scene without menus and drives it frame by frame. The constructor only registers
 * how the scene is built; `Lay` loads it, turns a text list of portions into a course and puts the
 * racers on it. `drawing` and `player` are filled in on the way, so `Lay` has to come before
 * `Touch` and `EndOf`, which follow them.
 */
#include "support/TrackTest.h"

#include "content/FrameworkObjects.h"
#include "content/GameSettings.h"
#include "content/Listen.h"
#include "content/course/Campaign.h"
#include "content/course/CollisionLayers.h"
#include "content/race/Arms.h"
#include "content/race/DrawingRig.h"
#include "content/race/Racers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Table.h"
#include "framework/levels/CurrentLevel.h"
#include "geometry/mesh/SplineFactory.h"
#include "geometry/spline/Spline.h"

using namespace Quorvane::Tarnhollow;

namespace {

/// Stands in for the pool manager.
struct ArmSplines : Component, SplineFactory {
    Ref<Spline> prefab;
    Ref<Spline> GetNewSpline(Ref<Object> parent) override { return Instantiate(prefab, parent); }
};

/// Stands in for the game manager, which passes the ticks on while a race runs.
template <class Tick, class Running>
void Relay(Ref<Object> host, const Tick& tick, Running running) {
    // A tick raised with false goes no further, so the running channel stays quiet until the race
    // is on. `running` is captured by value, as the listener outlives this call.
    AddListener(host, tick).Bind([running](bool started) {
        if (started) running->Raise();
    });
}

}  // namespace

TrackTest::TrackTest() {
    Time::SetFixedStep(0.005f);
    SetUpCollisionLayers();
    kit.Get<GameSettings>()._CurrentLevel->INIT();
    kit.values.screenRatioWidthHeight->value = Screen::Size().x / Screen::Size().y;
    Scenes::Add("Track", [this] {
        const Ref<ArmSplines> splines = Object::Create("Splines")->Add<ArmSplines>();
        splines->prefab = kit.Get<Arms>().splinePrefab;
        SplineFactory::Use(splines);
        AddTickManagers(kit);
        Relay(splines->Owner(), kit.channels.frameTick, kit.channels.runningFrame);
        Relay(splines->Owner(), kit.channels.stepTick, kit.channels.runningStep);
        drawing = AddDrawingRig(kit);
    });
}

void TrackTest::Lay(const std::string& portions, bool withOpponent) {
    // The scene's builder assigns `drawing`, which is used further down, so the load comes first
    // and gets its frames before anything is placed.
    Scenes::Load(0);
    RunFrames();

    // Two flat portions always follow the given ones: `"step"` becomes `["step", "flat", "flat"]`.
    // The argument needs at least one quoted name and no comma at its end, or the text is no valid
    // list.
    const std::string entry = R"({"name": "Track", "time": 10, "portions": [)" + portions + R"(, "flat", "flat"]})";
    const Ref<Level> course = BuildLevel(kit, Table::Parse(entry, "track"));
    int unbuilt = 0;
    const auto enter = [&](Ref<PlayerBase> racer, float lane) {
        const Ref<Level> level = Instantiate(course);
        ++unbuilt;
        // The callback counts down a local variable of `Lay`, so `Lay` must not return before the
        // count is back to zero. The loop below sees to that.
        level->Init(racer, {0, 0, lane}, kit.values.gameScale->value, 1, true, false, [&](Bounds) { --unbuilt; });
        racer->Init(level, drawing, nullptr, nullptr);
    };
    enter(player = Instantiate(kit.Get<Racers>().player), 0);
    if (withOpponent) enter(opponent = Instantiate(kit.Get<Racers>().opponent), 4);
    drawing->Init(player);
    drawing->StartDrawing();
    RunSeconds(0.3);
    while (unbuilt > 0) RunFrames();

    // The shared values are set before the channel is raised, so that its listeners find the game
    // already marked as started.
    kit.values.levelCreationDone->value = withOpponent;
    kit.values.gameHasStarted->value = true;
    kit.channels.raceStarted->Raise();
}

void TrackTest::Touch(const std::vector<Vec2>& points, bool lift) {
    const auto& card = *drawing->lineDrawingExtrusion;
    const Bounds area = card.planeCollider->WorldBounds();
    for (const Vec2& point : points) {
        // Fractions run from the collider's lowest corner: (0, 0) is that corner and (0.5, 0.5)
        // the middle in x and y, while z stays at its minimum.
        const Vec2 pixel(card.camera->WorldToScreen(area.Min() + area.Size() * Vec3(point, 0)));
        // Only a pointer that is up gets pressed. After a call with `lift` false, the next call
        // therefore goes on with the same touch.
        Input::PointerHeld() ? Input::Feed::Move(pixel) : Input::Feed::Press(pixel);
        RunFrames();
    }
    if (!lift) return;
    Input::Feed::Release();
    RunFrames();
}

bool TrackTest::RunUntil(double seconds, const std::function<bool()>& done) {
    // The condition is asked before each frame, so one that already holds costs no frames. It is
    // asked again after the loop, to count what the last frame brought, and so must bear being
    // asked twice.
    for (double spent = 0; spent < seconds && !done(); spent += FrameSeconds) RunFrames();
    return done();
}

float TrackTest::EndOf(int portion) const {
    // `at` throws for a portion beyond the course, and for a negative one too, which turns into a
    // huge index.
    return player->level->levelPortionsInSceneList.at(static_cast<std::size_t>(portion))->endPosition->Position().x;
}
