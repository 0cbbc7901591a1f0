/*
 * Lays a row of bent tiles along a spline in one pass, `FastInit`. It measures the templates and
 * picks one for each tile, works out a stretch ratio, clears the old row, then lays tiles,
 * colliders and optional wrappers from the chosen list. The lists share the tile index, which a
 * collider also carries as its id, so that a single tile can be cut off later. Collider meshes are
 * assigned a frame afterwards, once the benders have filled them. Copying from another row ends in
 * the same pass, while a new skin or grid only changes what the next pass reads.
 */
#include "geometry/mesh/MeshAlongSplineV2.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "geometry/mesh/MeshBender.h"
#include "geometry/mesh/MeshUtility.h"
#include "geometry/mesh/SplineColliderContainer.h"
#include "geometry/mesh/SplineFactory.h"

namespace {

/// Which of `count` templates makes that tile.
int TemplateFor(PREFAB_MODE mode, int tile, int count) {
    switch (mode) {
        case PREFAB_MODE::ORDER: return tile % count;
        case PREFAB_MODE::RANDOM: return Random::Range(0, count);
        // Gives 0, 1, 1, 1 and so on; the closing template is put in by `ChooseTemplates`, which
        // knows where the row ends.
        case PREFAB_MODE::STARTEND: return std::min({tile, 1, count - 1});
        case PREFAB_MODE::YOYO: break;
    }
    // Three templates give 0 1 2 1 0 1 2, a period of 4. A single one is handled apart, as its
    // period would be 0 and the remainder undefined.
    const int last = count - 1;
    return last == 0 ? 0 : last - std::abs(last - tile % (2 * last));
}

// Grows the list with empty entries up to that tile. The reference is good only until the same
// list grows again.
template <class T>
Ref<T>& EntryFor(std::vector<Ref<T>>& list, std::size_t tile) {
    if (list.size() <= tile) list.resize(tile + 1);
    return list[tile];
}

// Destroys the whole object that carries the component, and skips entries that were emptied when a
// tile was cut off.
template <class T>
void TrimOwners(std::vector<Ref<T>>& components, std::size_t count) {
    for (; components.size() > count; components.pop_back()) {
        if (components.back()) Destroy(components.back()->Owner());
    }
}

}  // namespace

void MeshAlongSplineV2::OnEnable() {
    if (isInit) colliderRoutine = StartRoutine(UpdateCollidersNextFrame());
}

void MeshAlongSplineV2::OnDisable() {
    isInit = false;
    DestroyObjects(0);
    StopAllRoutines();
}

void MeshAlongSplineV2::OnDestroy() {
    DestroyObjects(0);
    DestroyParentSpline();
}

void MeshAlongSplineV2::FastInit(bool updateColliders, Ref<MeshBender> benderTemplate,
                                 Ref<SplineColliderContainer> colliderTemplate) {
    // On an inactive object the call does nothing and is not remembered, so it has to be made
    // again after activation.
    if (!Owner().IsActive()) return;
    updateSpline = true;
    if (benderTemplate) meshBenderPrefab = benderTemplate;
    if (colliderTemplate) meshColliderPrefab = colliderTemplate;
    if (!spline) spline = Owner().Get<Spline>();

    // The order matters: the ratio needs the chosen templates and their lengths, and laying the
    // tiles needs all three.
    UpdateMeshPrefab();
    CheckSplineLengthChange();
    DestroyObjects(0);
    UpdateMeshes();

    // An update still pending from the last build is dropped. Without `updateColliders`, this
    // class gives the new colliders no mesh until `UpdateColliders` is called.
    colliderRoutine.Stop();
    if (updateColliders) colliderRoutine = StartRoutine(UpdateCollidersNextFrame());
}

void MeshAlongSplineV2::UpdateMeshPrefab() {
    prefabIndex.clear();
    lengths.clear();
    // Both lists are already empty here, so a spline without a usable length yields no tiles. The
    // negated test also catches NaN, and an infinite length would keep `ChooseTemplates` looping.
    if (!spline || !(spline->Length() > 0) || std::isinf(spline->Length())) return;

    // Null templates go first, so that `lengths` and `meshPrefab` share their indices.
    std::erase_if(meshPrefab, [](const Ref<Object>& prefab) { return !prefab; });
    for (const Ref<Object>& prefab : meshPrefab) lengths.push_back(TileLength(*prefab));
    if (!meshPrefab.empty()) ChooseTemplates(spline->Length());
}

void MeshAlongSplineV2::ChooseTemplates(float splineLength) {
    const int count = static_cast<int>(meshPrefab.size());
    // A negative shift uses up length before the first tile. On a length of 10 with tiles of 3, no
    // shift gives 3 tiles and a shift of -2 gives 2, since 2 + 9 passes the end. A spline no
    // longer than its first tile gets none.
    float covered = std::max(-meshShift, 0.f);
    for (int tile = 0;; ++tile) {
        const int index = TemplateFor(prefabMode, tile, count);
        covered += lengths[index];
        if (covered >= splineLength) break;
        prefabIndex.push_back(index);
    }
    // Three templates over five tiles end up as 0 1 1 1 2; a row of one tile gets the last
    // template, not the first.
    if (prefabMode == PREFAB_MODE::STARTEND && !prefabIndex.empty()) prefabIndex.back() = count - 1;
}

void MeshAlongSplineV2::CheckSplineLengthChange() {
    stretchRatio = 1;
    if (!stretchMeshes || prefabIndex.empty()) return;
    float totalLength = std::max(-meshShift, 0.f);
    for (const int index : prefabIndex) totalLength += lengths[index];
    // Three tiles of 3 on a length of 10 give 10 / 9, so each takes up 3.33.
    stretchRatio = spline->Length() / totalLength;
}

void MeshAlongSplineV2::UpdateMeshes() {
    // A template's source is made at its first use and shared by all tiles of that template in
    // this pass.
    std::vector<SourceMesh> sources(meshPrefab.size());
    float start = 0;
    for (std::size_t tile = 0; tile < prefabIndex.size(); ++tile) {
        const int index = prefabIndex[tile];
        if (!sources[index]) sources[index] = TileSource(*meshPrefab[index]);

        LayTile(tile, sources[index], start);
        AttachCollider(tile);
        if (prefabToAddOverMesh) {
            const float middle = start + (lengths[index] - meshShift) * stretchRatio * 0.5f;
            Wrap(tile, spline->GetSampleAtDistance(Math::Clamp(middle, 0, spline->Length()))->location);
        }
        start += lengths[index] * stretchRatio;
    }
}

void MeshAlongSplineV2::LayTile(std::size_t tile, const SourceMesh& source, float start) {
    const Object& prefab = *meshPrefab[prefabIndex[tile]];
    Ref<MeshBender>& bender = EntryFor(meshBender, tile);
    if (!bender) bender = SplineFactory::Current().GetNewMeshBender(Owner());

    Object& object = bender->Owner();
    // A tile that hangs under a wrapper is brought back; one already in place keeps its local
    // position.
    if (object.Parent() != Ref<Object>(Owner())) {
        object.SetParent(Owner());
        object.SetLocalPosition(Vec3(0));
    }
    if (copyLayerFromPrefab) object.SetLayer(prefab.Layer());

    MeshRenderer& renderer = *object.Get<MeshRenderer>();
    renderer.material = material ? material : MaterialOf(prefab);
    renderer.colorOverride.reset();
    renderer.castShadows = castShadows;
    renderer.receiveShadows = receiveShadows;

    bender->SetSource(source);
    bender->SetMode(MeshBender::FillingMode::Once);
    bender->SetInterval(spline, start);
    // The bender fills this mesh on its next frame; `UpdateColliders` picks it up from the list
    // after that.
    EntryFor(sharedMeshes, tile) = bender->Result();
}

void MeshAlongSplineV2::AttachCollider(std::size_t tile) {
    Ref<SplineColliderContainer>& holder = EntryFor(meshCollider, tile);
    if (!holder) holder = SplineFactory::Current().GetNewMeshCollider(meshBender[tile]->Owner());

    // `DestroySharedMeshAndCollider` finds the tile's entries by this id.
    holder->id = static_cast<int>(tile);
    holder->set_convex(convexColliders);
    holder->set_isTrigger(isTrigger);
    holder->set_sharedMaterial(PhysicMaterialFor(*meshPrefab[prefabIndex[tile]]));
    LabelCollider(holder->Owner());
}

// Needs the tile and its collider to exist already. The collider moves from the tile to the
// wrapper, so the two become siblings.
void MeshAlongSplineV2::Wrap(std::size_t tile, Vec3 centre) {
    Ref<Object>& wrapper = EntryFor(prefabsOverMesh, tile);
    if (!wrapper) wrapper = Instantiate(prefabToAddOverMesh, Owner());
    PlaceWrapper(*wrapper, centre);
    wrapper->tag = meshPrefab[prefabIndex[tile]]->tag;
    meshBender[tile]->Owner().SetParent(wrapper);
    meshCollider[tile]->Owner().SetParent(wrapper);
}

Routine MeshAlongSplineV2::UpdateCollidersNextFrame() {
    co_await NextFrame();
    UpdateColliders();
}

void MeshAlongSplineV2::UpdateColliders() {
    // Lists of different lengths no longer describe one row, so nothing is assigned.
    if (meshCollider.size() != meshBender.size()) return;
    for (std::size_t tile = 0; tile < meshCollider.size(); ++tile) {
        if (!sharedMeshes[tile] || !meshCollider[tile]) continue;
        meshCollider[tile]->set_convex(convexColliders);
        meshCollider[tile]->set_isTrigger(isTrigger);
        meshCollider[tile]->set_sharedMesh(sharedMeshes[tile]);
    }
}

// Leaves `prefabIndex` alone, which `FastInit` relies on: it chooses the templates before it
// clears the old row.
void MeshAlongSplineV2::DestroyObjects(int index) {
    const auto count = static_cast<std::size_t>(index);
    UOUtility::Trim(sharedMeshes, count);
    UOUtility::Trim(prefabsOverMesh, count);
    TrimOwners(meshCollider, count);
    TrimOwners(meshBender, count);
}

// The entries are emptied, not erased, so the ids of the other tiles still match. The object must
// carry a `SplineColliderContainer`; a negative id turns into a huge index and fails both checks.
void MeshAlongSplineV2::DestroySharedMeshAndCollider(Ref<Object> colliderObject) {
    const auto tile = static_cast<std::size_t>(colliderObject->Get<SplineColliderContainer>()->id);
    if (tile < sharedMeshes.size()) Destroy(std::exchange(sharedMeshes[tile], nullptr));
    if (tile < meshCollider.size() && meshCollider[tile]) Destroy(std::exchange(meshCollider[tile], nullptr)->Owner());
}

void MeshAlongSplineV2::CopySplineAndMesh(const MeshAlongSplineV2& other, bool colliderUpdate) {
    if (!spline) spline = Owner().Get<Spline>();
    spline->CopySpline(*other.spline);
    meshPrefab = other.meshPrefab;
    prefabMode = other.prefabMode;
    material = other.material;
    meshShift = other.meshShift;
    rotation = other.rotation;
    scale = other.scale;
    layerForColliders = other.layerForColliders;
    tagForCollider = other.tagForCollider;
    tagIfMeshShiftPositive = other.tagIfMeshShiftPositive;
    prefabToAddOverMesh = other.prefabToAddOverMesh;
    physicMaterial = other.physicMaterial;
    stretchMeshes = other.stretchMeshes;
    convexColliders = other.convexColliders;
    isTrigger = other.isTrigger;
    copyLayerFromPrefab = other.copyLayerFromPrefab;
    updateSpline = other.updateSpline;
    // Comes last because it builds from the fields copied above.
    FastInit(colliderUpdate);
}

void MeshAlongSplineV2::UpdateSkin(const TileSkin& skin) {
    meshPrefab = skin.armsGameObjects;
    prefabMode = skin.prefabOrder;
    scale = skin.armScale;
    if (skin.armsMaterials.empty()) return;
    for (std::size_t i = 0; i < meshPrefab.size(); ++i) {
        // Materials repeat when there are fewer of them than templates: three templates and two
        // materials give 0, 1, 0. The colour is written into the material itself, so it shows
        // wherever that material is used.
        const std::size_t look = i % skin.armsMaterials.size();
        meshPrefab[i]->GetInChildren<Renderer>(Search::All)->material = skin.armsMaterials[look];
        if (!skin.armsColors.empty()) skin.armsMaterials[look]->color = skin.armsColors.at(look);
    }
}

void MeshAlongSplineV2::ApplyGrid() {
    const auto snap = [](Vec3 point, float step) {
        const Vec3 flat(point.x, 0, point.z);
        // Rounds towards zero: with a step of 0.5, 1.3 becomes 1 and -1.3 becomes -1. A step of 0
        // only flattens, which avoids dividing by it.
        return step == 0 ? flat : glm::trunc(flat / step) * step;
    };
    for (int i = 0; i < spline->NodeCount(); ++i) {
        SplineNode& node = spline->Node(i);
        node.SetPosition(snap(node.Position(), posPrecision));
        node.SetDirection(snap(node.Direction(), dirPrecision));
    }
}
