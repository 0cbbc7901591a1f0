/*
 * Builds the two racers as object templates and keeps them in the Racers struct. The constructor
 * loads one tuning table, sets the gravity, then passes the table down through BuildPlayer and
 * BuildOpponent. Both call BuildRacer for what the racers have in common: the body, the arms, the
 * tuned numbers and the channels they listen to. Each then adds its own parts: sparkles,
 * splinters, a snapshot canvas and a cloud for the player, a name tag and pacing for the opponent.
 * The racers work on the same shared values from the kit, while their tuned values are made
 * separately for each.
 */
#include "content/race/Racers.h"

#include <fmt/core.h>

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/Listen.h"
#include "content/race/Arms.h"
#include "content/race/Climber.h"
#include "content/race/Perks.h"
#include "content/ui/Widgets.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Table.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Layers.h"
#include "interface/widgets/NameTag.h"
#include "race/arms/ArmParts.h"
#include "race/racer/Opponent.h"
#include "race/racer/Player.h"

using namespace Quorvane::Tarnhollow;

namespace {

// Wraps a plain number, list or curve in a new asset, because the racers' fields take references
// to global values. Each call makes its own, so a change to one racer's value does not reach the
// other.
template <class T>
Ref<IGlobalValue<T>> Tuned(T value) {
    return Assets::Make<IGlobalValue<T>>(std::move(value));
}

// Checks the length before converting, so a short list is reported against its place in the table.
// Only the count is checked: the order and the range of the numbers are up to the data.
Ref<GlobalListFloat> TunedList(const Table& list, std::size_t leastEntries) {
    if (list.Items().size() < leastEntries) list.Reject(fmt::format("at least {} numbers", leastEntries));
    return Tuned(list.AsList<float>());
}

// Reads the tuning that both racers have in common. The turning speeds differ between them, so
// BuildPlayer and BuildOpponent set those.
void Tune(PlayerBase& racer, const Table& tuning) {
    const Table motor = tuning["motor"], limits = tuning["limits"];
    racer.minMaxRotForce = TunedList(motor["force"], 2);
    racer.armLerpRotation = Tuned(motor.Float("smoothingSeconds"));
    racer.waitBeforArmBreaks = Tuned(motor.Float("stallSecondsToBreak"));
    racer.speedUpArmDisplay = Tuned(tuning.Int("tilesRevealedPerFrame"));
    // Packed by direction: x holds the backward limit, y the upward and z the forward one.
    racer.velocityLimits = Tuned(Vec3(limits.Float("backward"), limits.Float("upward"), limits.Float("forward")));
}

// Ties a racer to the kit. The values and channels taken from it are the same for both racers, so
// an event such as the start of the race reaches both through one channel.
void Wire(const Kit& kit, const Ref<PlayerBase>& racer) {
    racer->addHands = kit.values.addHands;
    racer->lastGameLose = kit.values.lastGameLose;
    racer->upgrade_speedValue = kit.values.speedValue;
    racer->totalLoseCount = kit.values.winLossBalance;
    racer->_level = kit.values.currentLevel;
    // A value of its own, unlike the shared ones above, so that one racer's checkpoint does not
    // become the other's.
    racer->lastCheckPoint = Tuned(Vec3(0));

    const SharedChannels& channels = kit.channels;
    racer->onRespawn = channels.respawn;
    racer->onSkinUpdated = channels.skinUpdated;
    racer->onPlayerSplineReady = channels.playerSplineReady;
    racer->OnHandsCreated = channels.handsCreated;
    ListenTick(racer, channels.frameTick, &PlayerBase::DoUpdate);
    Listen(racer, channels.raceStarted, &PlayerBase::OnRaceStarted);
    Listen(racer, channels.sceneWillReload, &PlayerBase::OnMainSceneWillBeReloaded);
    Listen(racer, channels.leftArmPartsDestroyed, &PlayerBase::KillLeftShoe);
    Listen(racer, channels.rightArmPartsDestroyed, &PlayerBase::KillRightShoe);
}

// Racer is Player or Opponent; only members of their common base are set here. The body is copied
// in under the new root, which leaves the one held by Climber as it was.
template <class Racer>
Ref<Racer> BuildRacer(const Kit& kit, const Table& tuning, const std::string& name, Ref<Object> body) {
    const Ref<Object> root = Object::CreateTemplate(name);
    root->SetLayer(Layers::Player);
    const Ref<Racer> racer = root->Add<Racer>();
    racer->rigidBody = root->Add<Rigidbody>();
    // The motor needs something to push against.
    racer->rigidBody->SetConstraints(Freeze::PositionZ | Freeze::Rotation);
    racer->rigidBody->SetCenterOfMass(Vec3(0));
    racer->playerBody = Instantiate(body, root);
    racer->armParent = root->AddChild("Arms");
    // Divides the game scale out again, so that a racer later scaled by it carries arms of the
    // tuned size: an armSize of 2 at a game scale of 0.5 gives a local scale of 4, which comes to
    // 2 in the world. The game scale must be set, and not zero, before this runs.
    racer->armParent->SetLocalScale(Vec3(tuning.Float("armSize") / kit.values.gameScale->value));
    // The two masks differ: ground of the GroundNoTeleport layer counts in the first but is passed
    // over by the sphere cast's.
    racer->layerMaskForGround = Layer::Mask({Layers::Ground, Layers::GroundNoTeleport});
    racer->sphereCastLayerMask = Layers::Ground.Mask();

    const Arms& arms = kit.Get<Arms>();
    racer->armPrefab = arms.armPrefab;
    racer->handPrefab = arms.handPrefab;
    racer->armStrengthUpgradePack = arms.looks;
    Tune(*racer, tuning);
    Wire(kit, racer);
    return racer;
}

/// A ring of sparks that goes off whenever its object is switched on.
Ref<ParticleSystem> AddSparkle(Ref<Object> racer, const std::string& name, Color color) {
    const Ref<ParticleSystem> sparks = racer->AddChild(name, {0, 0.6f, 0})->Add<ParticleSystem>();
    sparks->mesh = Shapes::Extrude(Shapes::StarOutline(4, 0.5f, 0.2f), 0.15f).Build();
    sparks->material = Material::Unlit(Color::White);
    sparks->palette = {color, color, Color::White};
    sparks->burst = 26;
    sparks->spread = 180;
    sparks->radius = 1;
    sparks->speed = {5, 9};
    sparks->drag = 3;
    sparks->size = {0.6f, 1.1f};
    sparks->spin = {90, 300};
    sparks->lifetime = {0.5f, 0.9f};
    // A spark starts at 0.4 of its size, is full after a fifth of its life and then shrinks to
    // nothing: one that lives 0.8 seconds peaks at 0.16.
    sparks->sizeOverLife = AnimationCurve::Linear({{0, 0.4f}, {0.2f, 1}, {1, 0}});
    // Keeps the burst at normal speed while the game's time is slowed or stopped.
    sparks->unscaledTime = true;
    // Left off in the template, or the burst would go off as soon as the racer appears.
    sparks->Owner().SetActive(false);
    return sparks;
}

// Adds the chips that fly when arm parts break. The particle system waits, and the component
// beside it answers the channel.
void AddSplinters(const Kit& kit, Ref<Object> racer) {
    const Ref<Object> object = racer->AddChild("Splinters");
    const Ref<ParticleSystem> splinters = object->Add<ParticleSystem>();
    // Without this the chips would fly whenever the racer is switched on, with nothing broken.
    splinters->playOnEnable = false;
    splinters->mesh = Shapes::Box({1, 0.55f, 0.55f}).Build();
    // The ink alone would vanish against the arm it broke from; the pale chips show the break.
    splinters->palette = {kit.Get<Arms>().ink, Color::White, Color::Hex(0xfff0d4)};
    splinters->spread = 180;
    splinters->speed = {4, 12};
    // The racer is scaled to about a third, and a chip smaller than a unit is lost at the camera's distance.
    splinters->size = {0.8f, 1.4f};
    splinters->spin = {200, 600};
    splinters->lifetime = {0.5f, 0.9f};
    splinters->gravityModifier = 0.7f;
    splinters->sizeOverLife = AnimationCurve::Linear({{0.6f, 1}, {1, 0}});

    const Ref<ParticleArmPartDestroyed> debris = object->Add<ParticleArmPartDestroyed>();
    debris->particle = splinters;
    debris->gameHasStaretd = kit.values.gameHasStarted;
    Listen(debris, kit.channels.onDestroyArmParts, &ParticleArmPartDestroyed::OnDestryArmPart);
}

// Both the canvas and the extra collider are left switched off here, so neither takes part until
// something turns it on.
void AddSnapshot(const Kit& kit, Player& player) {
    player.canvasTransform = player.Owner().AddChild("Snapshot");
    player.canvasTransform->Add<Ui::Canvas>()->mode = Ui::CanvasMode::World;
    player.canvasTransform->SetActive(false);
    player.ImageToScale = player.canvasTransform->AddChild("Face");
    player.rawImage = player.ImageToScale->Add<Ui::Image>();
    player.rawImage->Frame().SetSize(Vec2(2.5f));
    player.emptyCollider = kit.Get<Climber>().AddBodyCollider(player.Owner());
    // This switches off the whole object that holds the collider, so AddBodyCollider has to put it
    // on a child: on the player's own object it would take the racer with it.
    player.emptyCollider->Owner().SetActive(false);
}

/// Swells while its racer hovers and waits for arms, and is gone otherwise.
class Perch : public Component {
public:
    Ref<PlayerBase> racer;
    Ref<Object> cloud;

private:
    // Size is the progress of the swelling, from 0 to 1. It rises by 5 a second and falls by 7, so
    // the cloud is full after 0.2 seconds and gone after about 0.14, even in slow motion. The
    // scale eases out: half way through it is already 0.5 * 1.5 = 0.75.
    void OnLate() override {
        const bool waiting = racer->rigidBody->IsKinematic() && !racer->isArmCreated && !racer->hasEnteredFinishingLine;
        size = Math::Clamp01(size + (waiting ? 5.f : -7.f) * Time::UnscaledDelta());
        // The cloud is a child and this component sits on the racer, so hiding the cloud does not
        // stop the updates that bring it back.
        cloud->SetActive(size > 0);
        if (size > 0) cloud->SetLocalScale(Vec3(size * (2 - size)));
    }

    // Starts full, so a racer that waits from its first frame has its cloud at once.
    float size = 1;
};

void AddPerch(Ref<PlayerBase> racer) {
    MeshBuilder puffs;
    // In each entry x, y and z place a ball and w is its size.
    for (const Vec4& puff : {Vec4(0, -0.2f, 0, 0.85f), Vec4(-0.95f, -0.1f, -0.1f, 0.66f), Vec4(0.95f, -0.05f, 0, 0.7f),
                             Vec4(-0.35f, -0.2f, -0.7f, 0.56f), Vec4(0.45f, -0.25f, -0.65f, 0.5f),
                             Vec4(-1.6f, -0.2f, 0, 0.42f), Vec4(1.65f, -0.2f, 0, 0.42f)}) {
        puffs.Add(Shapes::Sphere(puff.w, 14).Move(Vec3(puff)));
    }
    const Ref<Perch> perch = racer->Owner().Add<Perch>();
    perch->racer = racer;
    perch->cloud = racer->Owner().AddChild("Perch", {0, -1.1f, 0});
    const Ref<Mesh> mesh = puffs.Scale({1, 0.8f, 1}).Rotate({0, 20, 0}).Build("Perch");
    MeshRenderer::AddTo(perch->cloud, mesh, Material::Lit(Color{1.1f, 1.13f, 1.17f}, 0))->receiveShadows = false;
}

// The sparkles must be in place before the racer can show them, and BuildRacer must come first,
// since everything else hangs on its root.
Ref<Player> BuildPlayer(const Kit& kit, const Table& tuning) {
    const Ref<Player> player = BuildRacer<Player>(kit, tuning, "Player", kit.Get<Climber>().playerBody);
    const Ref<Object> root = player->Owner();
    player->isPlayer = true;
    player->minMaxRotVelocity = TunedList(tuning["motor"]["degreesPerSecond"]["player"], 2);
    player->onReachedCheckpoint = kit.channels.playerReachedCheckpoint;

    player->particleSpeedUpgrade = AddSparkle(root, "Speed upgrade", Color::Hex(0x35c4ff));
    player->particleArmsUpgrade = AddSparkle(root, "Arms upgrade", Color::Hex(0xff7a45));
    player->particleOfflineEarningsUpgrade = AddSparkle(root, "Offline upgrade", Color::Hex(0xffd23f));
    // This field holds the object, where the three above hold the particle system.
    player->particleInkUpgrade = AddSparkle(root, "Ink upgrade", Color::Hex(0x8f6bff))->Owner();
    Listen(player, kit.channels.upgradeBought, &Player::OnUpgradeCompetence);
    AddSplinters(kit, root);
    AddSnapshot(kit, *player);
    AddPerch(player);
    AddWheelsAndRotor(kit, tuning, root);
    return player;
}

/// Under the start label, which shares the race's camera, and below the progress bar.
Ref<Ui::Text> AddNameTag(Ref<Object> racer) {
    using namespace Widgets;
    constexpr int Order = 9;
    constexpr float ProgressBarDepth = 330;  ///< from the top of the screen, to below an icon that sinks under the bar
    const auto canvas = Canvas(racer->AddChild("Nickname"), Order);
    canvas->mode = Ui::CanvasMode::Camera;
    canvas->planeDistance = 2.5f;
    const auto name = Label(canvas, "", Theme::Hud.Sized(50).Edged(Color::Hex(0x3b2a78)));
    // With rich text off, a nickname that contains markup is shown as it was typed.
    name->richText = name->shrinkToFit = false;

    const Ref<NameTag> tag = canvas.Add<NameTag>();
    tag->racer = racer;
    tag->above = {0, 6, 0};
    tag->canvas = canvas;
    tag->text = name;
    tag->top = ProgressBarDepth;
    return name;
}

Ref<Opponent> BuildOpponent(const Kit& kit, const Table& tuning) {
    // A racer is told from the player by this name.
    const Ref<Opponent> opponent = BuildRacer<Opponent>(kit, tuning, "Opponent", kit.Get<Climber>().opponentBody);
    opponent->minMaxRotVelocity = TunedList(tuning["motor"]["degreesPerSecond"]["opponent"], 2);
    opponent->onReachedCheckpoint = kit.channels.opponentReachedCheckpoint;
    opponent->textNickname = AddNameTag(opponent->Owner());
    opponent->myRenderer = opponent->playerBody->Get<Renderer>();
    opponent->levelCreationDone = kit.values.levelCreationDone;
    opponent->screenRatioWidthHeight = kit.values.screenRatioWidthHeight;

    const Table rival = tuning["opponent"];
    opponent->speedRatioWinList = TunedList(rival["paceAfterWins"], 4);
    // One entry is enough here, where the paces after wins need four.
    opponent->speedRatioLoseList = TunedList(rival["paceAfterLosses"], 1);
    // Each pair is a key on the curve, and levels between two keys are interpolated: keys at (1,
    // 0) and (11, 5) would give 2.5 at level 6.
    opponent->animCurved = Tuned(AnimationCurve::Linear(rival.List<Vec2>("speedUpgradeByLevel")));
    opponent->WaitBeforeChangingArms = Tuned(rival.Float("secondsPlayerStuckBeforeNewArms"));
    // Shorter than any frame, even in slow motion, so that the paces apply in full.
    opponent->speedGoBackToNormal = 0.002f;

    opponent->armShapesPrefabs = kit.Get<Arms>().fixedShapes;
    opponent->armShapesList = kit.Get<Arms>().recordedShapes;
    opponent->armRandomIndexList = Tuned(std::vector<int>());

    // The written-out type settles which StopPlayer is bound, should the name have several
    // overloads. BuildPlayer makes no such link to levelCompleted.
    void (PlayerBase::*const stopAtLevelEnd)(int, bool, int) = &PlayerBase::StopPlayer;
    Listen(opponent, kit.channels.levelCompleted, stopAtLevelEnd);
    return opponent;
}

}  // namespace

// Gravity is set for the whole physics world, not for the racers alone. The file gives it as a
// positive amount, so 20 means a pull of 20 downwards.
Racers::Racers(const Kit& kit) {
    const Table tuning = DataFiles::Load("racers.json");
    // The motors are tuned against this.
    Physics::SetGravity(-Math::Up * tuning.Float("gravity"));
    player = BuildPlayer(kit, tuning);
    opponent = BuildOpponent(kit, tuning);
}
