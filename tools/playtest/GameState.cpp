/*
 * Reads the running game into plain values, either all at once through `GameState::Read` or piece
 * by piece through the narrower readers that it shares with other callers. What isn't there, such
 * as a racer without a level or a closed panel, comes back as an empty value and not as an error.
 * The readers of the panel and of the awaited shape rely on one cached handle to the drawing.
 */
#include "playtest/GameState.h"

#include "content/Kit.h"
#include "content/shop/Economy.h"
#include "course/level/Level.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"
#include "geometry/spline/Spline.h"
#include "race/door/PlayerSplineAnalyser.h"
#include "race/door/SplineComparer.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"

namespace Playtest {
namespace {

using Quorvane::Tarnhollow::GameManager;
using Quorvane::Tarnhollow::Opponent;
using Quorvane::Tarnhollow::Player;
using Quorvane::Tarnhollow::PlayerBase;

std::optional<RacerState> ReadRacer(const Ref<PlayerBase>& racer) {
    // A racer can exist before it has a level, and its progress can't be worked out without one.
    if (!racer || !racer->level) return std::nullopt;
    const Rigidbody& body = *racer->rigidBody;
    return RacerState{
        .x = body.Position().x,
        .y = body.Position().y,
        .vx = body.Velocity().x,
        .progress = racer->level->GetPositionRatio(body.Owner()),
        .frozen = body.IsKinematic(),
        .tiles = racer->GetArmsLength(),
    };
}

std::string FeatureUnder(const PlayerBase& racer) {
    // A level with no portions has none to look up, so this test has to come before the lookup.
    if (racer.level->nbLevelPortions() == 0) return {};
    const Ref<GlobalString> feature = racer.level->GetPortionFeatureAt(racer.rigidBody->Position());
    return feature ? feature->value : "";
}

}  // namespace

GameState GameState::Read(const Kit& kit) {
    const Ref<Player> player = Object::FindFirst<Player>();
    const bool onCourse = player && player->level;
    // The saved level is raised to at least 1, so a stored 0 reads as level 1. The level's name
    // and feature stay empty until the player has a level.
    return {
        .frame = Time::FrameCount(),
        .scene = Scenes::ActiveIndex(),
        .phase = std::string(ReadPhase(kit)),
        .level = std::max(kit.values.currentLevel->value(), 1),
        .levelName = onCourse ? player->level->Owner().name : "",
        .feature = onCourse ? FeatureUnder(*player) : "",
        .coins = kit.Get<Economy>().coins->currentAmount,
        .timeScale = Time::Scale(),
        .player = ReadRacer(player),
        .opponent = ReadRacer(Object::FindFirst<Opponent>()),
        .door = ReadAwaitedShape(),
        .texts = Ui::VisibleTexts(),
        .buttons = ReadButtons(),
        .objects = World::ObjectCount(),
        .errors = Log::ErrorCount(),
    };
}

std::string_view ReadPhase(const Kit& kit) {
    const Ref<GameManager> manager = GameManager::instance;
    if (!manager || !manager->player) return "loading";
    // The order of the tests matters. While the game runs, `wasSuccess` is not looked at, so a
    // race under way is never "won". Once it has stopped without success, a `raceIsStarted` that
    // is still set means a race was run and lost, and otherwise none has begun. The results are
    // views of literals, so they stay valid after the call.
    if (kit.values.gameHasStarted->value) return manager->player->raceIsStarted ? "racing" : "ready";
    if (manager->wasSuccess) return "won";
    return manager->player->raceIsStarted ? "lost" : "home";
}

std::vector<ButtonState> ReadButtons(ButtonsIn state) {
    std::vector<ButtonState> buttons;
    for (const Ui::Reachable& control : state == ButtonsIn::Reach ? Ui::ReachableControls() : Ui::ArrivingControls()) {
        // Pixels become fractions of the screen: x = 540 on a screen 1080 wide gives 0.5.
        buttons.push_back({control.name, control.label, control.point / Screen::Size()});
    }
    return buttons;
}

namespace {

Ref<Quorvane::Internal::QvLineDrawingExtrusion> FindDrawing() {
    // The bot asks on every frame, and the search takes longer than the frame.
    static Ref<Quorvane::Internal::QvLineDrawingExtrusion> drawing;
    // An empty or inactive handle is looked up again, so an old drawing isn't kept once another
    // has taken its place. While there is none, every call repeats the search.
    if (!drawing || !drawing->Owner().IsActive())
        drawing = Object::FindFirst<Quorvane::Internal::QvLineDrawingExtrusion>();
    return drawing;
}

}  // namespace

std::optional<Rect> ReadDrawingPanel() {
    const Ref<Quorvane::Internal::QvLineDrawingExtrusion> drawing = FindDrawing();
    // The plane unfolds along its z scale, and anything short of the full value counts as closed:
    // with a full scale of 1, 0.6 still gives none.
    if (!drawing || drawing->drawingPlane->LocalScale().z < drawing->drawingPlaneScale.z) return std::nullopt;
    const Bounds plane = drawing->planeCollider->WorldBounds();
    // Depth is left at 0, so both corners are projected from the depth of the plane's centre.
    const Vec3 toCorner(plane.extents.x, plane.extents.y, 0);
    const Rect panel{drawing->camera->WorldToViewport(plane.center - toCorner),
                     drawing->camera->WorldToViewport(plane.center + toCorner)};
    return panel.IsEmpty() ? std::nullopt : std::optional(panel);
}

std::optional<std::vector<Vec2>> ReadAwaitedShape() {
    constexpr int Steps = 48;
    const Ref<Spline> awaited = PlayerSplineAnalyser::Awaited();
    const Ref<Quorvane::Internal::QvLineDrawingExtrusion> drawing = FindDrawing();
    if (!awaited || !drawing) return std::nullopt;

    // A stroke lies in the x-y plane of the drawing's object, and so do the shapes; the unfolded plane spans the
    // panel, whether it is open now or not.
    const Vec2 centre(drawing->drawingPlane->LocalPosition());
    // Taken from the collider's own size and the full scale, not from its present bounds, which
    // would shrink with a folded plane.
    const Vec3 side = drawing->planeCollider->Size() * drawing->drawingPlaneScale;
    // The plane's own z side is the panel's height, so it is what the y of a shape is divided by.
    const Vec2 panel(side.x, side.z);
    // A point at the centre becomes (0.5, 0.5). On a panel 6 wide, one that lies 1.5 to the right
    // of it gets x = 1.5 / 6 + 0.5 = 0.75.
    std::vector<Vec2> shape;
    for (const Vec2& point : SplinesAnalysisUtility::Get2DSampleFromSpline(*awaited, Steps))
        shape.push_back((point - centre) / panel + 0.5f);
    return shape;
}

}  // namespace Playtest
