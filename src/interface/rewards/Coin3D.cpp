/*
 * Handles race coins from spawn to pickup, and the spawners that lay them out. A touch leads
 * through OnPicked and OnCollect to DestroyCoin, which raises the coin event and returns the coin
 * to its pool.
 */
#include "interface/rewards/Coin3D.h"

#include "engine/physics/Collider.h"
#include "framework/events/TimedEvents.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/util/Layers.h"
#include "framework/util/SUtil.h"
#include "interface/rewards/Coin3DSpawnablManager.h"
#include "race/effects/QvPoolManager.h"

using Quorvane::Tarnhollow::QvPoolManager;

void Coin3D::OnSpawned() {
    isCollected = false;
    Owner().SetActive(true);
    Owner().SetParent(nullptr);
}

void Coin3D::OnEnable() {
    // A pooled coin comes back with its old turn and scale, so both are reset before the endless
    // spin of one turn a second.
    Owner().SetRotation(Quat());
    Owner().SetLocalScale(Vec3(1));
    Tween::Rotate(Owner(), Math::Up * 360.f, 1, Turn::Beyond360)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever, Loop::Incremental);
    if (particlesGO) particlesGO->SetActive(false);
}

void Coin3D::OnDisable() {
    Tween::Kill(Owner());
    isCollected = false;
}

void Coin3D::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Owner().tag;
    // Only triggers are filtered by tag; a collision reaches OnPicked through the base class
    // without this test.
    if (!IsCollectable() || (tag != Tags::Player && tag != Tags::Spline)) return;
    if (HapticHelper::canHapticLONG()) SoundManager::PlayFX("SOUND COIN");
    OnPicked();
}

void Coin3D::OnCollect(int, const std::function<void()>&) {
    if (!IsCollectable()) return;
    // Read before DestroyCoin, which gives the coin back to the pool.
    const Vec3 position = Owner().Position();
    DestroyCoin();
    HapticHelper::MediumImpact();

    const auto events = TimedEvents::Current();
    const bool doubled = events && events->IsEventActif(TemporaryEventType::GOLD_BONUS);
    if (const auto pools = QvPoolManager::instance()) pools->SpawnTextInGame(doubled ? "+2" : "+1", position, Quat());
}

void Coin3D::DestroyCoin() {
    if (!IsCollectable()) return;
    // Set before the event, so a listener that reaches this coin again cannot count it twice.
    isCollected = true;
    onCollectCoinEvent->Raise();
    ReturnToPool();
}

// Spawners

Ref<Object> RacePoolParent() {
    const Ref<QvPoolManager> pools = QvPoolManager::instance();
    return pools ? Ref<Object>(pools->Owner()) : nullptr;
}

Ref<Coin3D> Coin3DSpawnable::Spawn(Vec3 localPosition) {
    const Ref<Coin3D> coin = Spawnable::Spawn(localPosition);
    // Has to follow the spawn, since OnEnable sets the scale to 1.
    coin->Owner().SetLocalScale(Vec3(CoinScale));
    return coin;
}

void Coin3DSelfSpawn::OnStart() {
    // Two coins stand 1.5 above and below the spawner, a single one on it.
    localPositions = doubleCoins ? std::vector<Vec3>{{0, 1.5f, 0}, {0, -1.5f, 0}} : std::vector{Vec3(0)};
    SpawnAll();
}

void Coin3DSpawnablManager::HideLayouts() {
    for (const Ref<Coin3DSpawnable>& layout : list) layout->SetActive(false);
}

void Coin3DSpawnablManager::DOSPAWN(int currentLevel) {
    HideLayouts();
    if (level1Only) level1Only->SetActive(false);

    Ref<Coin3DSpawnable> layout = currentLevel == 1 ? level1Only : nullptr;
    // Level 1 also comes here when it has no layout of its own.
    if (!layout && !list.empty()) layout = SUtil::Get(list, currentLevel);
    if (!layout) return;
    layout->SetActive(true);
    layout->SpawnAll();
}
