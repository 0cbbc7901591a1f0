/*
 * Drives the computer's racer so that it stays close to the player, and decides when it gets new
 * arms. In each update DecidePace turns the distance to the player into flags, and ApplyPace turns
 * those into an extra velocity, a motor factor or a teleport. New arms come from ChangeArms when
 * nextTimer has passed or the body has stopped moving. Other methods ask for arms by setting
 * nextTimer to the current time, so that field is shared by the timing, waiting and stuck checks.
 * Init needs a player already in the scene.
 */
#include "race/racer/Opponent.h"

#include <numeric>

#include "course/level/Level.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "geometry/spline/Spline.h"
#include "race/arms/Arm.h"
#include "race/arms/ArmShape.h"
#include "race/racer/Player.h"
#include "services/abtest/ABTestHandler.h"

namespace Quorvane::Tarnhollow {

namespace {

/// How far from the player the opponent is off the screen, which depends on the screen's shape.
struct Gaps {
    float behind, ahead;
    // Each of these is larger than behind for the same screen, so the opponent tries to catch up
    // by speed before it is far enough back to teleport.
    std::array<float, 5> tooFarBehind;  ///< by band of levels
};
constexpr Gaps NarrowScreen{3, 9, {6, 5, 5, 5, 5}};
constexpr Gaps UsualScreen{4, 10, {8, 7, 6, 6, 6}};
constexpr Gaps WideScreen{5, 15, {10, 9, 8, 7, 7}};
constexpr float ExtraLeadWhenWaiting = 2;

// The opponent eases off before the line, so that a close race goes to the player.
constexpr float xPositionBeforeTheEnd = 25;
constexpr float slowDowndistanceBeforeTheEnd = 20;
constexpr float PaceAtTheLine = 0.75f;

constexpr Vec3 CatchUpLimits{0, 1, 8};
constexpr float CatchUpMotorFactor = 1.5f;

constexpr Vec3 VelocityAfterTeleport{10, -0.25f, 0};
constexpr float TeleportSecondsPerUnit = 0.02f;
constexpr float SecondsBetweenTeleports = 2;

/// Below this motor factor it has as good as stopped, and keeps the arms it has.
constexpr float IdleMotorFactor = 0.1f;
constexpr int MostStillChecks = 15;

bool WaitsForPlayer() { return ABTestHandler::instance && ABTestHandler::instance->iAWaitForPlayer(); }
float Now() { return Time::SinceSceneLoad(); }
bool OnEvery(int frames) { return Time::FrameCount() % frames == 0; }
// Compares positions and factors without float noise: 0.004 becomes 0.4 and counts as zero.
int Hundredths(float value) { return Math::SaturateToInt(value * 100); }

// The list must not be empty, as there would be no index to return. Both callers refill theirs
// first.
template <class T>
int RandomIndexInto(const std::vector<T>& list) {
    return Random::Range(0, static_cast<int>(list.size()));
}

template <class T>
std::vector<int> IndicesOf(const std::vector<T>& list) {
    std::vector<int> indices(list.size());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

}  // namespace

void Opponent::OnWake() {
    PlayerBase::OnWake();
    isPlayer = false;
    // The smaller the constant, the harder the pull in ApplyPace. With a frame of 0.01 s the ratio
    // is 1, which takes the motor factor from 1 to 0 in a single update.
    if (WaitsForPlayer()) speedSlowDown = 0.01f;
}

void Opponent::Init(Ref<Level> course, Ref<DrawingManager> drawingManager, Ref<Object> body, Ref<Object> shoe) {
    PlayerBase::Init(course, drawingManager, body, shoe);
    if (UsesRecordedShapes()) ChooseRecordedShapes();
    // A copy to draw from, so that the prefabs stay whole for the next refill.
    armShapesRandomList = armShapesPrefabs;
    cam = Camera::Main();
    player = Object::FindFirst<Player>();
    SetDistances();
    waitBeforeTeleport = Now();
}

bool Opponent::UsesRecordedShapes() const {
    return ABTestHandler::instance && ABTestHandler::instance->ARMS_FOR_OPPONENT() && !armShapesList.empty();
}

// The unused indices live in a shared global list, so each recording comes up once before one
// repeats. Of {0, 1, 2}, drawing 1 leaves {0, 2} for the next call. The stored indices have to fit
// armShapesList, as at() throws on one outside it.
void Opponent::ChooseRecordedShapes() {
    std::vector<int>& unused = armRandomIndexList->value;
    if (unused.empty()) unused = IndicesOf(armShapesList);
    const auto chosen = unused.begin() + RandomIndexInto(unused);
    armShape = armShapesList.at(static_cast<std::size_t>(*chosen));
    unused.erase(chosen);
    armIndexList = IndicesOf(armShape->ArmList->armShapeList);
}

void Opponent::SetDistances() {
    const float ratio = screenRatioWidthHeight->value;
    // The ratio is width over height: 9 by 16 gives 0.56 and the usual gaps, 9 by 20 gives 0.45
    // and the narrow ones, and 3 by 4 gives 0.75 and the wide ones.
    const Gaps& gaps = ratio < 0.5f ? NarrowScreen : ratio < 0.7f ? UsualScreen : WideScreen;
    xPositionBeforePlayer = gaps.behind;
    xPositionAfterPlayer = gaps.ahead + (WaitsForPlayer() ? ExtraLeadWhenWaiting : 0);
    // GetInterval has to return 0 to 4, one for each band, or at() throws.
    xPositionTooFarBehind = gaps.tooFarBehind.at(static_cast<std::size_t>(GetInterval()));
}

void Opponent::SetNickname(const std::string& s) { textNickname->text = s; }

void Opponent::StartPlayer() {
    // Starting cuts a teleport short, and the arms must not be left frozen in the air.
    if (arm) arm->rigidBody->SetKinematic(false);
    PlayerBase::StartPlayer();
    nextTimer = Now() + randomTimerList.at(randomIndex);
}

void Opponent::RespawnPlayer() {
    // The tween and the routine are stopped first, so that neither a running teleport nor
    // half-made arms can act on the racer after it is put back.
    teleportTween.Kill();
    armShapeRoutine.Stop();
    PlayerBase::RespawnPlayer();
    randomIndex = 0;
    nbWaitFrames = 0;
    nextTimer = Now();
}

// Positive when the opponent is ahead along x, negative when it is behind.
float Opponent::Lead() const { return Owner().Position().x - player->Owner().Position().x; }

float Opponent::DistanceToFinish() const { return level->FinishLineX() - Owner().Position().x; }

bool Opponent::isVisible() const { return cam->IsInView(myRenderer->WorldBounds()); }

bool Opponent::isBeforePlayerAndInvisible() const { return Lead() < -xPositionBeforePlayer; }

bool Opponent::isAfterPlayerAndInvisible() const {
    if (!WaitsForPlayer()) return Lead() > xPositionAfterPlayer;
    // The distance here counts height and depth too, but has no sign, so the lead is tested as
    // well to leave out an opponent that is behind.
    return Lead() > 0 && glm::distance(Owner().Position(), player->Owner().Position()) > xPositionAfterPlayer;
}

// A kinematic body is already on its way in a teleport, so it does not ask for another.
bool Opponent::isTooFarBehind() const { return Lead() < -xPositionTooFarBehind && !rigidBody->IsKinematic(); }

// The flag is tested first, so the finish line is not asked for before the course is built.
bool Opponent::isNearTheEnd() const { return levelCreationDone->value && DistanceToFinish() < xPositionBeforeTheEnd; }

void Opponent::DoUpdate(bool gameIsStarted) {
    if (!gameIsStarted) return;

    // The order matters: ApplyPace reads the flags decided here and sets veloX, which is then
    // added as velocity before the base update.
    DecidePace();
    CheckIfStuck();
    if (OnEvery(20)) KeepInLane();
    ApplyPace();
    ChangeVelocity({veloX, 0, 0});
    PlayerBase::DoUpdate(true);

    if (!rigidBody->IsKinematic() && OnEvery(2)) CountStillFrames();
    // The still checks run every second frame, so more than 15 of them means roughly half a second
    // at 60 frames a second. An opponent that has been slowed almost to a stop is not taken for
    // stuck.
    const bool stuck = nbWaitFrames > MostStillChecks && speedRatioMultiplier > IdleMotorFactor;
    if (!doSlowDown && (Now() > nextTimer || stuck)) ChangeArms();
}

void Opponent::DecidePace() {
    if (OnEvery(2)) {
        doSpeedUp = isBeforePlayerAndInvisible();
        doSlowDown = isAfterPlayerAndInvisible();
        doSlowDownBeforeTheEnd = isNearTheEnd();
    }
    if (OnEvery(4)) doTeleport = isTooFarBehind();

    if (!levelCreationDone->value) return;
    // With 10 units to go the factor is halfway between 0.75 and 1, or 0.875, and it reaches 0.75
    // at the line. Away from the end it closes a tenth of the gap to 1 at each update, so 0.75
    // becomes 0.775.
    slowDownFactor = doSlowDownBeforeTheEnd
                         ? Math::Lerp(PaceAtTheLine, 1, DistanceToFinish() / slowDowndistanceBeforeTheEnd)
                         : Math::Lerp(slowDownFactor, 1, 0.1f);
}

void Opponent::KeepInLane() {
    const Vec3 position = Owner().LocalPosition();
    if (Hundredths(position.z) != 0) Owner().SetLocalPosition({position.x, position.y, 0});
}

// The motor factor restarts from 1 at every update, so a time constant here sets a strength, not a rate.
void Opponent::ApplyPace() {
    const auto approach = [](float& value, float target, float seconds) {
        value = Math::Lerp(value, target, Time::Delta() / seconds);
    };
    const bool teleports = doTeleport && Now() > waitBeforeTeleport && !rigidBody->IsKinematic();

    if (doSpeedUp && !teleports) {
        // The more losses in the balance, the gentler the chase: with no upgrade, a balance of 5
        // aims for 3.5, 0 for 4, and -5 for 4.5.
        const float wanted = (Getupgrade_speedValue() + 1) * (4 - 0.1f * static_cast<float>(totalLoseCount->value()));
        approach(veloX, wanted - rigidBody->Velocity().x, speedSpeedUp);
        ChangeVelocityLimits(CatchUpLimits);
        approach(speedRatioMultiplier, CatchUpMotorFactor, speedSpeedUp);
        return;
    }

    approach(veloX, 0, speedGoBackToNormal);
    if (teleports) {
        Teleport();
        approach(speedRatioMultiplier, 1, speedGoBackToNormal);
    } else if (doSlowDown) {
        approach(speedRatioMultiplier, 0, speedSlowDown);
        if (WaitsForPlayer() && Hundredths(speedRatioMultiplier) == 0) opponentIsWaiting = true;
    } else {
        // On the first normal update after a wait, new arms are made due at once, since none are
        // built while the motor factor is near zero.
        if (std::exchange(opponentIsWaiting, false)) nextTimer = Now();
        approach(speedRatioMultiplier, NormalPace(), speedGoBackToNormal);
    }
}

/// Also pulls the stored balance back within the lists, so that a long streak is soon undone.
float Opponent::NormalPace() {
    const int stored = totalLoseCount->value();
    const std::vector<float>& paces = (stored < 0 ? speedRatioWinList : speedRatioLoseList)->value;
    const int last = static_cast<int>(paces.size()) - 1;
    // With four entries in the list, a stored 7 becomes 3 and is saved as 3, so the next result
    // moves the pace straight away. Both lists need at least one entry.
    const int balance = Math::Clamp(stored, -last, last);
    if (balance != stored) totalLoseCount->set_value(balance);
    return paces.at(static_cast<std::size_t>(std::abs(balance))) * slowDownFactor;
}

void Opponent::Teleport() {
    const Vec3 here = Owner().Position();
    // The search for ground starts 100 above the top of the course, in the opponent's own lane and
    // a full teleport distance behind the player, so it lands off the screen.
    const Vec3 origin(player->Owner().Position().x - xPositionTooFarBehind, level->levelBounds.Max().y + 100, here.z);
    const std::optional<Vec3> target = FindFooting(origin, 100000);
    if (!target) return;

    // Kept before physics is switched off, so that DisableTeleport can give the arms their motor
    // back.
    if (arm) motorBeforeTeleport = arm->hingeJoint->motor;
    DisablePhysic();
    teleportTween.Kill();
    // The time grows with the distance, which gives a steady 50 units a second: 30 units take 0.6
    // s.
    teleportTween = Tween::Move(Owner(), *target, glm::distance(here, *target) * TeleportSecondsPerUnit)
                        .Ease(Ease::Linear)
                        .OnComplete([this] { DisableTeleport(); });
}

void Opponent::DisableTeleport() {
    teleportTween.Kill();
    doTeleport = false;
    ForBothBodies([](Rigidbody& body) {
        body.SetKinematic(false);
        body.SetVelocity(VelocityAfterTeleport);
    });
    if (arm) arm->hingeJoint->motor = motorBeforeTeleport;
    waitBeforeTeleport = Now() + SecondsBetweenTeleports;
}

/// When the player is stuck, the opponent probably is too, on its copy of the same ground.
void Opponent::CheckIfStuck() {
    const Vec3 position = player->Owner().Position();
    const int x = Hundredths(position.x), y = Hundredths(position.y);
    const auto restart = [&] {
        lastProgresProgressionX = x;
        lastProgresProgressionMinY = lastProgresProgressionMaxY = y;
        playerTimerProgression = 0;
    };

    if (!player->rigidBody->IsKinematic()) {
        if (x > lastProgresProgressionX) {
            // A new furthest x counts as progress and also shrinks the height band to the current
            // y. Leaving that band only clears the timer, and the lines at the end then widen the
            // band. Moving back over ground already covered keeps the timer running.
            restart();
        } else if (y < lastProgresProgressionMinY || y > lastProgresProgressionMaxY) {
            playerTimerProgression = 0;
        } else {
            playerTimerProgression += Time::Delta();
            if (playerTimerProgression > WaitBeforeChangingArms->value) {
                nextTimer = Now();
                restart();
            }
        }
    }
    lastProgresProgressionX = std::max(lastProgresProgressionX, x);
    lastProgresProgressionMinY = std::min(lastProgresProgressionMinY, y);
    lastProgresProgressionMaxY = std::max(lastProgresProgressionMaxY, y);
}

void Opponent::CountStillFrames() {
    const Vec3 position = rigidBody->Position();
    nbWaitFrames = glm::distance(position, LastPos) < 0.01f ? nbWaitFrames + 1 : 0;
    // Updated at each check, so a slow drift of less than 0.01 between two checks still counts as
    // standing still.
    LastPos = position;
}

std::string Opponent::FeatureUnderfoot() const { return level->GetPortionFeatureAt(Owner().Position())->value; }

void Opponent::ChangeArms() {
    nbWaitFrames = 0;
    // A body frozen by a teleport is started again, since new arms could not move it.
    if (rigidBody->IsKinematic()) StartPlayer();
    if (!creatingArms()) armShapeRoutine = StartRoutine(CreateArmShape());

    randomIndex = (randomIndex + 1) % randomTimerList.size();
    float wait = randomTimerList[randomIndex];
    wallInPortion = FeatureUnderfoot().find("MUR") != std::string::npos;
    // Walls get new arms sooner: a wait of 4 s becomes 2 to 4 s, or 1 to 2 s after a lost game.
    if (wallInPortion) wait *= lastGameLose->value ? Random::Range(0.25f, 0.5f) : Random::Range(0.5f, 1.f);
    nextTimer = Now() + wait;
}

Routine Opponent::CreateArmShape() {
    if (std::abs(speedRatioMultiplier) < IdleMotorFactor) co_return;

    const std::string portionFeature = FeatureUnderfoot();
    Ref<ArmShape> newArmShape;
    if (armShape) {
        newArmShape = Instantiate(armShape);
        newArmShape->Init(portionFeature, &armIndexList, totalLoseCount->value() < -2 && !doSlowDown);
        // Init receives the index list by pointer and can use it up, so an empty one is filled
        // again for the next arms.
        if (armIndexList.empty()) armIndexList = IndicesOf(armShape->ArmList->armShapeList);
    } else {
        const Ref<ArmShape> candidate = DrawTemplateFor(portionFeature);
        // The same template as last time would give the same arms, so the existing ones are kept.
        if (candidate == LastArmShape && isArmCreated) co_return;
        co_await NextFrame();
        newArmShape = Instantiate(candidate);
        newArmShape->Init("", nullptr, false);
        LastArmShape = candidate;
    }
    CreateNewArms(newArmShape->spline);
    // The shape is needed only for its spline, so it goes once the arms are built from it.
    Destroy(newArmShape->Owner());
}

Ref<ArmShape> Opponent::DrawTemplateFor(const std::string& portionFeature) {
    constexpr int MostTries = 10;
    std::vector<Ref<ArmShape>>& bag = armShapesRandomList;
    const auto isHere = [&](const Ref<GlobalString>& feature) { return feature->value == portionFeature; };

    for (int tries = 1;; ++tries) {
        const int drawn = RandomIndexInto(bag);
        bag.erase(bag.begin() + drawn);
        if (bag.empty()) bag = armShapesPrefabs;

        // The remainder keeps the index inside the shortened bag: drawing 2 from three entries
        // leaves two, and 2 % 2 gives 0.
        const Ref<ArmShape> candidate = bag.at(static_cast<std::size_t>(drawn) % bag.size());
        // The tenth try takes whatever comes, so the loop ends even when no template fits the
        // ground. After a lost game, at a wall, the first one will do.
        const bool anyWillDo = tries == MostTries || (lastGameLose->value && wallInPortion);
        if (anyWillDo || std::ranges::any_of(candidate->portionFeatures, isHere)) return candidate;
    }
}

}  // namespace Quorvane::Tarnhollow
