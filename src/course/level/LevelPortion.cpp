/*
 * Places a portion in the chain of its level, builds its ground and takes it away again. Level
 * calls one InitLevelPortion for the first portion and the other for each later one, which also
 * links the neighbours both ways. Both end in Build, which hands the work to the tilers and sowers
 * below the portion. Clear undoes what they generated, and portionIsCleared tells whether a
 * template is free of it.
 */
#include "course/level/LevelPortion.h"

#include <stdexcept>

#include "course/level/CheckPoint.h"
#include "course/level/Level.h"
#include "course/level/PortionEnd.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "geometry/mesh/MeshAlongSpline.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/mesh/MeshBender.h"
#include "geometry/mesh/PrefabAlongSpline.h"

namespace {
/// A last checkpoint nearer than this to the final portion isn't worth having.
constexpr float LastCheckpointMargin = 12;
}  // namespace

Vec3 LevelPortion::StartMarkerOffset(const Level& owningLevel) const {
    return startPosition->LocalPosition() * owningLevel.Owner().LocalScale().x;
}

Vec3 LevelPortion::PlaceIn(const Level& owningLevel, Ref<LevelPortion> previous) const {
    // The same place that the first InitLevelPortion gives for a position of zero, but in world
    // space.
    if (!previous) return owningLevel.Owner().ToWorld(-StartMarkerOffset(owningLevel));
    // Start marker meets end marker. At a level scale of 2, with the start marker at local x -5
    // and the previous end at x 100, the portion stands at 110, and its marker at 110 - 10 = 100.
    return previous->endPosition->Position() - StartMarkerOffset(owningLevel);
}

void LevelPortion::InitLevelPortion(Ref<Level> owningLevel, Vec3 position, bool forPlayer) {
    isPlayer = forPlayer;
    level = owningLevel;
    portionIndex = 0;
    Owner().SetLocalPosition(position - StartMarkerOffset(*owningLevel));
    prevPortion = nextPortion = nullptr;
    Build();
}

void LevelPortion::InitLevelPortion(Ref<Level> owningLevel, Ref<LevelPortion> previous, int index, bool forPlayer,
                                    int nbPortions) {
    isPlayer = forPlayer;
    level = owningLevel;
    portionIndex = index;
    Owner().SetPosition(PlaceIn(*owningLevel, previous));
    prevPortion = previous;
    // `previous` is required here, although PlaceIn accepts none.
    previous->nextPortion = this;
    nextPortion = nullptr;
    InitCheckPoint(index, nbPortions);
    Build();
}

void LevelPortion::InitCheckPoint(int index, int nbPortions) {
    if (!checkPoint) return;
    Object& marker = checkPoint->Owner();
    const int fromEnd = nbPortions - index;
    // With 6 portions, indices 1 to 5 are 5 to 1 from the end, so 2 and 4 keep their checkpoints,
    // 1 and 3 lose them, and the final portion stays as authored. A count of 0 makes `fromEnd`
    // negative and changes nothing.
    if (index >= 1 && fromEnd > 1) marker.SetActive(fromEnd % 2 == 0);
    // This portion's end marker is where the final portion begins, so the distance can be measured
    // without leaving the portion.
    if (fromEnd == 2 && std::abs(marker.Position().x - endPosition->Position().x) < LastCheckpointMargin) {
        marker.SetActive(false);
    }
}

void LevelPortion::InitPortionEnd() {
    portionEnd = Owner().GetInChildren<PortionEnd>(Search::All);
    portionEnd->SetMyPortion(this);
}

void LevelPortion::InitPortion() {
    for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>()) {
        if (renderer->material && !renderer->material->lit) renderer->OwnMaterial()->lit = true;
    }
    // Checked before Build, so that a portion without a feature throws before its ground is
    // generated.
    if (!PORTION_FEATURE) throw std::runtime_error("RENSIGNER LA FEATURE POUR CETTE PORTION : " + Owner().name);
    Build(meshBenderPrefab, meshColliderPrefab);
}

void LevelPortion::Build(Ref<MeshBender> benderTemplate, Ref<SplineColliderContainer> colliderTemplate) {
    InitPortionEnd();
    // All three are found first: the tiles would make each later search many times longer.
    const auto tilers = Owner().GetAllInChildren<MeshAlongSplineV2>();
    const auto olderTilers = Owner().GetAllInChildren<MeshAlongSpline>();
    const auto sowers = Owner().GetAllInChildren<PrefabAlongSpline>();
    // In a race both templates are null; only InitPortion passes its own.
    for (const auto& tiler : tilers) tiler->FastInit(true, benderTemplate, colliderTemplate);
    for (const auto& tiler : olderTilers) {
        tiler->UpdateMeshPrefab();
        tiler->CheckSplineLengthChange();
        tiler->Init();
    }
    // Sowers are emptied and flagged here, not sown.
    for (const auto& sower : sowers) {
        sower->DestroyAll();
        sower->toUpdate = true;
    }
}

void LevelPortion::Clear() {
    for (const auto& tiler : Owner().GetAllInChildren<MeshAlongSplineV2>()) {
        tiler->DestroyObjects(0);
        tiler->DestroyParentSpline();
        tiler->updateSpline = tiler->isInit = false;
    }
    for (const auto& tiler : Owner().GetAllInChildren<MeshAlongSpline>()) {
        tiler->DestroyObjects(0);
        tiler->DestroyParentSpline();
    }
    for (const auto& sower : Owner().GetAllInChildren<PrefabAlongSpline>()) sower->DestroyAll();
}

void LevelPortion::DestroyLevelPortion() {
    level = nullptr;
    portionIndex = 0;
    prevPortion = nextPortion = nullptr;
    Destroy(Owner());
}

void LevelPortion::OnTriggerExitPortionEnd() {
    // The portion before goes, not this one, whose end has only just been left.
    if (prevPortion) Destroy(prevPortion->Owner());
}

bool LevelPortion::portionIsCleared() const {
    // A bender is a generated piece, so finding one means Clear hasn't been run. This case returns
    // without a log entry.
    if (Owner().GetInChildren<MeshBender>(Search::All)) return false;
    for (const auto& tiler : Owner().GetAllInChildren<MeshAlongSplineV2>(Search::All)) {
        // One empty entry is enough to fail, even in a list that is otherwise long enough.
        if (tiler->meshPrefab.size() < 2 || std::ranges::count(tiler->meshPrefab, Ref<Object>()) > 0) {
            Log::Error("{} PLEASE CHECK LIST SPLINE PREFABS!", Owner().name);
            return false;
        }
    }
    return true;
}
