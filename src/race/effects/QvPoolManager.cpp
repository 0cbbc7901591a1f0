/*
 * Hands out the race's effects and building pieces in two ways. Effects and score texts come from
 * pools reached through their templates, and are set up by their own initialiser on each spawn.
 * Benders, colliders, splines, keys and boards are fresh copies, which `DespawnAll` here does not
 * collect. On waking, the manager publishes itself as the instance and as the spline factory, then
 * fills the pools.
 */
#include "race/effects/QvPoolManager.h"

#include "geometry/mesh/MeshBender.h"
#include "geometry/mesh/SplineColliderContainer.h"
#include "geometry/spline/Spline.h"
#include "race/door/DrawingBoard.h"
#include "race/effects/TextScoreInGame.h"
#include "race/keys/KeyCollectable.h"

namespace Quorvane::Tarnhollow {

void QvPoolManager::OnWake() {
    IQvPoolManager::OnWake();
    _instance = this;
    // From here on, spline code that asks the factory for pieces gets them from this manager's
    // prefabs.
    SplineFactory::Use(this);
    InitPools();
}

std::vector<Ref<PooledPrefabMonobehavior>> QvPoolManager::PooledTemplates() const {
    // The single list behind both `InitPools` and `DespawnAll`. A new pooled prefab belongs here,
    // or it would be neither set up nor cleared with the others. Each entry must be assigned, as
    // both loops call through it unchecked.
    return {textScoreInGamePrefab, deathFXPrefab, boostFXPrefab, CoinCollectedFXPrefab};
}

void QvPoolManager::InitPools() {
    for (const auto& pooled : PooledTemplates()) pooled->InitPool(Owner());
}

void QvPoolManager::DespawnAll() {
    IQvPoolManager::DespawnAll();
    for (const auto& pooled : PooledTemplates()) pooled->DespawnAll();
}

Ref<MeshBender> QvPoolManager::GetNewMeshBender(Ref<Object> parent) {
    const Ref<MeshBender> bender = Instantiate(meshBenderPrefab, parent);
    // Clears whatever transform the prefab was saved with, so the bender's space coincides with
    // its parent's.
    bender->Owner().SetLocalPosition(Vec3(0));
    bender->Owner().SetLocalRotation({});
    bender->Owner().SetLocalScale(Vec3(1));
    return bender;
}

Ref<::SplineColliderContainer> QvPoolManager::GetNewMeshCollider(Ref<Object> parent) {
    return Instantiate(SplineColliderContainer, parent);
}

Ref<Spline> QvPoolManager::GetNewSpline(Ref<Object> parent) { return Instantiate(splinePrefab, parent); }

Ref<TimedFXPoolObject> QvPoolManager::SpawnDeathFX(Ref<Object> parent, Vec3 position, float duration) {
    // The template is asked for an instance, and `Init` then places it and starts its timer.
    return deathFXPrefab->GetPooledInstance<TimedFXPoolObject>()->Init(parent, position, duration);
}

Ref<TimedFXPoolObject> QvPoolManager::SpawnBoostFX(Ref<Object> parent, Vec3 position, float duration) {
    return boostFXPrefab->GetPooledInstance<TimedFXPoolObject>()->Init(parent, position, duration);
}

Ref<TimedFXPoolObject> QvPoolManager::SpawnCoinCollectedFX(Ref<Object> parent, Vec3 position, float duration) {
    return CoinCollectedFXPrefab->GetPooledInstance<TimedFXPoolObject>()->Init(parent, position, duration);
}

// The rotation is accepted but unused: the text takes only its string and position.
Ref<ITextScoreInGame> QvPoolManager::SpawnTextInGame(const std::string& text, Vec3 position, const Quat&) {
    return textScoreInGamePrefab->GetPooledInstance<ITextScoreInGame>()->INIT(text, position);
}

Ref<ITextScoreInGame> QvPoolManager::SpawnTextInGame(const std::string& prefix, int number, Vec3 position,
                                                     const Quat& rotation) {
    // Joins the two parts, so "+" and 5 show as "+5", and leaves the rest to the other overload.
    return SpawnTextInGame(prefix + std::to_string(number), position, rotation);
}

Ref<KeyCollectable> QvPoolManager::SpawnKeyCollectable(Ref<Object> parent, Vec3 position) {
    // Copied without a parent; the parent is handed to the key's own `Init`.
    return Instantiate(keyCollectablePrefab)->Init(parent, position);
}

Ref<DrawingBoard> QvPoolManager::SpawnDrawingBoard(Ref<Object> parent, Vec3 position) {
    const Ref<DrawingBoard> board = Instantiate(DrawingBoardPrefab, parent);
    // Set after parenting and in world space, so the parent's own placement does not shift the
    // board.
    board->Owner().SetPosition(position);
    return board;
}

}  // namespace Quorvane::Tarnhollow
