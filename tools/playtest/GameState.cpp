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
    if (racer.level->nbLevelPortions() == 0) return {};
    const Ref<GlobalString> feature = racer.level->GetPortionFeatureAt(racer.rigidBody->Position());
    return feature ? feature->value : "";
}

}  // namespace

GameState GameState::Read(const Kit& kit) {
    const Ref<Player> player = Object::FindFirst<Player>();
    const bool onCourse = player && player->level;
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
        .texts = Ui::VisibleTexts(),
        .buttons = ReadButtons(),
        .objects = World::ObjectCount(),
        .errors = Log::ErrorCount(),
    };
}

std::string_view ReadPhase(const Kit& kit) {
    const Ref<GameManager> manager = GameManager::instance;
    if (!manager || !manager->player) return "loading";
    if (kit.values.gameHasStarted->value) return manager->player->raceIsStarted ? "racing" : "ready";
    if (manager->wasSuccess) return "won";
    return manager->player->raceIsStarted ? "lost" : "home";
}

std::vector<ButtonState> ReadButtons() {
    std::vector<ButtonState> buttons;
    for (const Ui::Reachable& control : Ui::ReachableControls()) {
        buttons.push_back({control.name, control.label, control.point / Screen::Size()});
    }
    return buttons;
}

std::optional<Rect> ReadDrawingPanel() {
    // The bot asks on every frame, and the search takes longer than the frame.
    static Ref<Quorvane::Internal::QvLineDrawingExtrusion> drawing;
    if (!drawing || !drawing->Owner().IsActive())
        drawing = Object::FindFirst<Quorvane::Internal::QvLineDrawingExtrusion>();
    if (!drawing || drawing->drawingPlane->LocalScale().z < drawing->drawingPlaneScale.z) return std::nullopt;
    const Bounds plane = drawing->planeCollider->WorldBounds();
    const Vec3 toCorner(plane.extents.x, plane.extents.y, 0);
    const Rect panel{drawing->camera->WorldToViewport(plane.center - toCorner),
                     drawing->camera->WorldToViewport(plane.center + toCorner)};
    return panel.IsEmpty() ? std::nullopt : std::optional(panel);
}

}  // namespace Playtest
