#pragma once

#include <optional>
#include <vector>

#include "geometry/mesh/Tiler.h"

class MeshBender;
class MeshCollider;

/// The older tiler: it repeats one template along a spline, and builds by itself when it wakes.
class MeshAlongSpline : public Tiler {
public:
    /// Whether the game has finished starting up. Until then a tiler waits to be told to build.
    static inline bool (*isGameReady)() = nullptr;

    Ref<Object> meshPrefab;
    std::string objectNamePrefix = "mesh_";

    // One entry for each tile.
    std::vector<Ref<Object>> generated;
    std::vector<Ref<MeshBender>> meshBender;
    std::vector<Ref<MeshCollider>> meshCollider;
    std::vector<Ref<Object>> colliderContainer;
    std::vector<Ref<Object>> prefabsOverMesh;

    void UpdateMeshPrefab();
    /// Counts the tiles, and tells whether that differs from the number there are.
    bool CheckSplineLengthChange();
    /// Builds as soon as the spline has a length, and gives up after 100 frames.
    void Init();
    void UpdateMeshes();
    /// At the middle of that tile.
    std::optional<CurveSample> GetCurveSample(int index) const;
    /// Keeps the first `index` tiles.
    void DestroyObjects(int index);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { DestroyParentSpline(); }

    Routine BuildWhenReady();
    Routine UpdateCollidersNextFrame();
    void LayTile(std::size_t tile, const SourceMesh& source);

    float meshLength = 0;
    int nbObjects = 0;
    Ref<Object> savedMeshPrefab;  ///< the template of the last full build
    RoutineHandle initRoutine;
};
