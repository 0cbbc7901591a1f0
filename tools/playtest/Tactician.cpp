#include "playtest/Tactician.h"

#include "course/level/Level.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/util/Layers.h"
#include "race/racer/PlayerBase.h"

using Quorvane::Tarnhollow::PlayerBase;

namespace Playtest {

namespace {

/// New arms need this long to grow before they can be judged.
constexpr float SettlingSeconds = 0.5f;
constexpr float PatienceSeconds = 1.2f;
/// Less ground or height than this is no progress.
constexpr float Stride = 0.5f;
/// An obstacle is behind it after this much ground.
constexpr float ObstacleLength = 4;
constexpr float MostTilesLost = 0.3f;

constexpr float LookAhead = 4;
/// Long arms need this much room between floor and roof.
constexpr float RoomForLongArms = 3.6f;

bool HasLowRoofAhead(const PlayerBase& climber) {
    const auto cast = [&](Vec3 from, Vec3 direction, float reach) {
        return Physics::Raycast({from, direction}, reach, climber.layerMaskForGround, Physics::Triggers::Ignore);
    };
    // The eye follows the floor, so that it sees under a roof that is lower than the climber is now.
    Vec3 eye = climber.Owner().Position();
    for (float ahead = 0; ahead <= LookAhead; ahead += 0.5f, eye.x += 0.5f) {
        const auto floor = cast(eye, -Math::Up, RoomForLongArms);
        if (!floor) continue;
        eye.y = floor->point.y + 0.7f;
        const auto roof = cast(eye, Math::Up, RoomForLongArms - 0.7f);
        if (roof && roof->normal.y < 0) return true;
    }
    return false;
}

/// Presses, bumpers and ropes hang where a roof would be.
bool HasHazardOverhead(const PlayerBase& climber) {
    const Vec3 ahead = climber.Owner().Position() + Vec3(LookAhead / 2, 2, 0);
    return climber.level->GetPortionFeatureAt(ahead)->value == "TUNNEL" &&
           !Physics::OverlapSphere(ahead, LookAhead * 0.8f, Layer::Mask({Layers::SPIKE, Layers::ROPE})).empty();
}

}  // namespace

const Tactician::Plan& Tactician::PlanFor(const PlayerBase& climber) {
    using namespace Strokes;
    static const Plan crawl{&Curl, &Curl, &Stub, &Bow};
    static const Plan climb{&Sabre, &Pole, &Sabre, &Scythe, &Bow, &Curl};
    static const Plan run{&Scythe, &Sabre, &Pole, &Bow, &Curl};
    if (HasLowRoofAhead(climber) || HasHazardOverhead(climber)) return crawl;

    const std::string& feature = climber.level->GetPortionFeatureAt(climber.Owner().Position())->value;
    const bool wantsReach = feature == "WALL" || feature == "STAIR" || feature == "MOUNTAIN" || feature == "WATER";
    return wantsReach ? climb : run;
}

bool Tactician::IsStuck(const PlayerBase& climber) {
    const Vec2 position(climber.Owner().Position());
    if (position.x > anchor.x + Stride || position.y > anchor.y + Stride || climber.rigidBody->IsKinematic()) {
        anchor = {std::max(anchor.x, position.x), position.y};
        anchoredAt = Time::Now();
    }
    return Time::Now() - anchoredAt > PatienceSeconds;
}

const Shape* Tactician::NextStroke(const PlayerBase& climber) {
    const Vec2 position(climber.Owner().Position());
    fullTiles = std::max(fullTiles, climber.GetArmsLength());
    if (Time::Now() - drawnAt < SettlingSeconds) return nullptr;
    if (onlyStroke) {
        if (climber.isArmCreated && std::isfinite(drawnAt)) return nullptr;
        drawnAt = Time::Now();
        return onlyStroke;
    }

    const Plan& wanted = PlanFor(climber);
    const bool worn =
        static_cast<float>(climber.GetArmsLength()) <= static_cast<float>(fullTiles) * (1 - MostTilesLost);
    if (IsStuck(climber) || (plan && !climber.isArmCreated)) {
        ++attempt;
        troubleX = std::max(troubleX, anchor.x);
    } else if (&wanted != plan || (attempt % wanted.size() > 0 && position.x > troubleX + ObstacleLength)) {
        if (position.x > troubleX) attempt = 0;
    } else if (!worn) {
        return nullptr;
    }

    plan = &wanted;
    fullTiles = 0;
    anchor = position;
    drawnAt = Time::Now();
    anchoredAt = drawnAt + SettlingSeconds;
    return wanted[attempt % wanted.size()];
}

}  // namespace Playtest
