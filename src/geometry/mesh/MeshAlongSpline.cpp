/*
 * Repeats one template along a spline: the tile length and count are worked out first, then a
 * routine waits for the spline to have a length and lays the tiles. Waking runs both steps if the
 * game is ready and a template is set; otherwise a caller has to run `UpdateMeshPrefab`,
 * `CheckSplineLengthChange` and `Init` in that order. A tile has its entries at the same index in
 * parallel lists. The benders fill their meshes a frame late, so a second routine hands the bent
 * shapes to the colliders.
 */
#include "geometry/mesh/MeshAlongSpline.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "geometry/mesh/MeshBender.h"
#include "geometry/mesh/MeshUtility.h"

namespace {

constexpr int FrameBudget = 100;

// With no hook set, the game counts as ready.
bool IsGameReady() { return !MeshAlongSpline::isGameReady || MeshAlongSpline::isGameReady(); }

}  // namespace

void MeshAlongSpline::OnWake() {
    if (isInit || !IsGameReady()) return;
    if (!spline) spline = Owner().Get<Spline>();
    if (!meshPrefab) return;
    UpdateMeshPrefab();
    CheckSplineLengthChange();
    Init();
    isInit = true;
}

void MeshAlongSpline::OnEnable() {
    if (isInit) StartRoutine(UpdateCollidersNextFrame());
}

void MeshAlongSpline::OnStart() {
    if (IsGameReady()) StartRoutine(UpdateCollidersNextFrame());
}

void MeshAlongSpline::OnDisable() {
    // Cleared so that enabling again does not start a collider update for tiles that are gone.
    isInit = false;
    DestroyObjects(0);
}

void MeshAlongSpline::UpdateMeshPrefab() {
    if (!meshPrefab) return;
    if (!material) material = MaterialOf(*meshPrefab);
    if (MeshOf(*meshPrefab)) meshLength = TileLength(*meshPrefab);
}

bool MeshAlongSpline::CheckSplineLengthChange() {
    // Stretching overwrites `meshLength` below, so the template is measured again first; otherwise
    // a second call would count with the stretched length.
    if (stretchMeshes) UpdateMeshPrefab();
    if (!spline) spline = Owner().Get<Spline>();
    stretchRatio = 1;
    nbObjects = 0;
    if (meshLength > 0) {
        const float length = spline->Length();
        const float room = length + std::min(meshShift, 0.f) - meshLength;
        // Tiles end short of the spline's end, but there is at least one. Tiles of 3 on a length
        // of 10 leave room 7, so 3 tiles; on exactly 9 there are 2. Stretched over 10, those 3
        // become 3.33 long each.
        nbObjects = std::max(Math::SaturateToInt(std::ceil(room / meshLength)), 1);
        if (stretchMeshes && length > 0) {
            // Forgetting the template makes the next build start from nothing, because a kept tile
            // holds on to the source it was created with.
            savedMeshPrefab = nullptr;
            stretchRatio = length / static_cast<float>(nbObjects) / meshLength;
            meshLength = length / static_cast<float>(nbObjects);
        }
    }
    return nbObjects != std::ssize(generated);
}

void MeshAlongSpline::Init() {
    initRoutine.Stop();
    initRoutine = StartRoutine(BuildWhenReady());
}

Routine MeshAlongSpline::BuildWhenReady() {
    for (int checks = 1; checks < FrameBudget; ++checks) {
        if (spline && !spline->GetCurves().empty() && spline->GetCurves().front()->Length() > 0) {
            // With the same template as last time, tiles up to the new count are kept and reused;
            // with another one, all go.
            DestroyObjects(std::exchange(savedMeshPrefab, meshPrefab) == meshPrefab ? nbObjects : 0);
            UpdateMeshes();
            co_return;
        }
        co_await NextFrame();
    }
}

std::optional<CurveSample> MeshAlongSpline::GetCurveSample(int index) const {
    const float middle = (meshLength - meshShift * stretchRatio) * 0.5f + meshLength * static_cast<float>(index);
    return spline->GetSampleAtDistance(Math::Clamp(middle, 0, spline->Length()));
}

void MeshAlongSpline::UpdateMeshes() {
    if (nbObjects == 0) return;
    // The lists only grow here; shortening them is left to `DestroyObjects`.
    const auto count = std::max<std::size_t>(nbObjects, generated.size());
    generated.resize(count);
    meshBender.resize(count);
    meshCollider.resize(count);
    colliderContainer.resize(count);
    if (prefabToAddOverMesh) prefabsOverMesh.resize(count);

    const SourceMesh source = TileSource(*meshPrefab);
    for (int tile = 0; tile < nbObjects; ++tile) {
        LayTile(tile, source);
        if (!prefabToAddOverMesh) continue;
        Ref<Object>& wrapper = prefabsOverMesh[tile];
        if (!wrapper) wrapper = Instantiate(prefabToAddOverMesh, Owner());
        PlaceWrapper(*wrapper, GetCurveSample(tile)->location);
        wrapper->tag = meshPrefab->tag;
        generated[tile]->SetParent(wrapper);
        colliderContainer[tile]->SetParent(wrapper);
    }
}

void MeshAlongSpline::LayTile(std::size_t tile, const SourceMesh& source) {
    Ref<Object>& piece = generated[tile];
    if (!piece) piece = UOUtility::Create<MeshRenderer, MeshBender>(objectNamePrefix + std::to_string(tile), Owner());
    // A wrapper may hold the tile from an earlier build, so it comes back before its position is
    // reset.
    piece->SetParent(Owner());
    piece->SetLocalPosition(Vec3(0));
    const Ref<MeshRenderer> renderer = piece->Get<MeshRenderer>();
    renderer->material = material;

    Ref<MeshBender>& bender = meshBender[tile];
    if (!bender) {
        bender = piece->Get<MeshBender>();
        bender->SetSource(source);
    }
    bender->SetMode(MeshBender::FillingMode::Once);
    bender->SetInterval(spline, meshLength * static_cast<float>(tile));

    Ref<Object>& holder = colliderContainer[tile];
    if (!holder) holder = Object::Create("colliderContainer", Owner());
    holder->SetParent(Owner());
    LabelCollider(*holder);
    meshCollider[tile] = holder->GetOrAdd<MeshCollider>();
    meshCollider[tile]->material = PhysicMaterialFor(*meshPrefab);
    meshCollider[tile]->SetSharedMesh(renderer->mesh);
}

Routine MeshAlongSpline::UpdateCollidersNextFrame() {
    // Waits for the benders to fill their meshes; until then the colliders hold a mesh that is not
    // bent yet.
    co_await NextFrame();
    for (std::size_t tile = 0; tile < meshCollider.size(); ++tile) {
        if (meshCollider[tile] && meshBender[tile]) meshCollider[tile]->SetSharedMesh(meshBender[tile]->Result());
    }
}

void MeshAlongSpline::DestroyObjects(int index) {
    const auto count = static_cast<std::size_t>(index);
    UOUtility::Trim(prefabsOverMesh, count);
    UOUtility::Trim(colliderContainer, count);
    UOUtility::Trim(meshCollider, count);
    UOUtility::Trim(meshBender, count);
    UOUtility::Trim(generated, count);
}
