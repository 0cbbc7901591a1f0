#pragma once

// What puts coins on the course.

#include <vector>

#include "course/level/CoinLayouts.h"
#include "interface/rewards/Coin3D.h"

/// The object that the race keeps its pools under, if there is one.
Ref<Object> RacePoolParent();

/// Places an instance of a pooled template at each of a list of points.
template <class T>
class Spawnable : public QvMonoBehaviour {
public:
    Ref<T> prefab;
    std::vector<Vec3> localPositions;
    std::vector<Ref<T>> spawnedList;

    virtual void SpawnAll() {
        spawnedList.clear();
        for (const Vec3& position : localPositions) spawnedList.push_back(Spawn(position));
    }
    virtual void MainSceneWillBeReloaded() { DespawnAll(); }
    virtual void QvGameEvent_MainSceneWillBeReloaded() { DespawnAll(); }
    virtual Ref<T> Spawn(Vec3 localPosition) {
        const Ref<T> spawned = prefab->template GetPooledInstance<T>(transform(), true);
        spawned->Owner().SetLocalPosition(localPosition);
        return spawned;
    }
    /// Those of every other spawner of the template as well.
    virtual void DespawnAll() { prefab->DespawnAll(); }

protected:
    void OnWake() override { prefab->InitPool(RacePoolParent()); }
    void OnStart() override { SpawnAll(); }
};

/// One layout of coins. It waits to be asked.
class Coin3DSpawnable : public Spawnable<Coin3D> {
public:
    static constexpr float CoinScale = 5;

    Ref<Coin3D> Spawn(Vec3 localPosition) override;

private:
    void OnStart() override {}
};

/// Places one coin, or two above each other, when it starts. It does so on the opponent's course too.
class Coin3DSelfSpawn : public Coin3DSpawnable {
public:
    bool doubleCoins = false;

private:
    void OnStart() override;
};

/// Holds a portion's alternative layouts of coins, which take turns by level.
class Coin3DSpawnablManager : public CoinLayouts {
public:
    std::vector<Ref<Coin3DSpawnable>> list;
    Ref<Coin3DSpawnable> level1Only;  ///< may be absent

    void DOSPAWN(int currentLevel) override;

private:
    void OnWake() override { HideLayouts(); }
    void HideLayouts();
};
