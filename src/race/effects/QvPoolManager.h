/*
 * Declares the one place where race code asks for effects, pickups and spline pieces. Callers
 * reach it through `instance()`, while geometry code sees it only as a `SplineFactory`. The prefab
 * fields must be assigned before the object wakes, because waking sets up the pools from them.
 */
#pragma once

#include <string>

#include "framework/pools/IQvPoolManager.h"
#include "geometry/mesh/SplineFactory.h"
#include "race/effects/Effects.h"

// Declared outside the namespace because these two classes are global; inside it, the names would
// stand for different types.
class ITextScoreInGame;
class KeyCollectable;

namespace Quorvane::Tarnhollow {

class DrawingBoard;

/// Spawns the race's effects, its pickups, and the pieces that arms and ground are made of.
class QvPoolManager : public Internal::IQvPoolManager, public SplineFactory {
public:
    // Pooled
    Ref<ITextScoreInGame> textScoreInGamePrefab;
    Ref<TimedFXPoolObject> deathFXPrefab, boostFXPrefab, CoinCollectedFXPrefab;

    // Copied each time
    Ref<KeyCollectable> keyCollectablePrefab;
    Ref<DrawingBoard> DrawingBoardPrefab;
    Ref<MeshBender> meshBenderPrefab;
    // The field has the same name as its class, so within this class the type must be written with
    // a leading `::`.
    Ref<::SplineColliderContainer> SplineColliderContainer;
    Ref<Spline> splinePrefab;

    // Null until the manager has woken, so callers must not use it earlier than that.
    static Ref<QvPoolManager> instance() { return _instance; }

    // These three serve the spline code through `SplineFactory`; each call makes a new copy under
    // `parent`.
    Ref<MeshBender> GetNewMeshBender(Ref<Object> parent) override;
    Ref<::SplineColliderContainer> GetNewMeshCollider(Ref<Object> parent) override;
    Ref<Spline> GetNewSpline(Ref<Object> parent) override;

    /// With a negative duration, an effect stays until `DespawnAll`.
    Ref<TimedFXPoolObject> SpawnDeathFX(Ref<Object> parent, Vec3 position, float duration);
    Ref<TimedFXPoolObject> SpawnBoostFX(Ref<Object> parent, Vec3 position, float duration);
    Ref<TimedFXPoolObject> SpawnCoinCollectedFX(Ref<Object> parent, Vec3 position, float duration);
    // `rotation` has no effect in either overload.
    Ref<ITextScoreInGame> SpawnTextInGame(const std::string& text, Vec3 position, const Quat& rotation);
    Ref<ITextScoreInGame> SpawnTextInGame(const std::string& prefix, int number, Vec3 position, const Quat& rotation);
    Ref<KeyCollectable> SpawnKeyCollectable(Ref<Object> parent, Vec3 position);
    Ref<DrawingBoard> SpawnDrawingBoard(Ref<Object> parent, Vec3 position);

    // Returns the pooled effects and texts; pieces that were copied stay where they are.
    void DespawnAll() override;

private:
    void OnWake() override;
    void InitPools();
    std::vector<Ref<PooledPrefabMonobehavior>> PooledTemplates() const;

    // Inline, so the header itself defines it; `OnWake` assigns it.
    static inline Ref<QvPoolManager> _instance;
};

}  // namespace Quorvane::Tarnhollow
