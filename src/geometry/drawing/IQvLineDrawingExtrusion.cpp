/*
 * Turns a stroke drawn over a plane into a preview line and a mesh along a spline. OnFrame feeds
 * pointer input to the three handlers, and StartDrawing subscribes the same handlers to the
 * gesture events. A touch opens the stroke, swipes add points through DrawTo, and UpdateSpline
 * builds the mesh when the stroke ends or, if asked, every few frames. swipeDown tells whether a
 * stroke is open, and pointList and normalList must stay equal in length. OnWake has to run first,
 * since it finds a camera if none is set.
 */
#include "geometry/drawing/IQvLineDrawingExtrusion.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "geometry/drawing/StrokeSpline.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/mesh/SplineFactory.h"
#include "geometry/spline/Spline.h"

namespace Quorvane::Internal {

namespace {

bool IsOnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < Screen::Size().x && point.y < Screen::Size().y;
}

}  // namespace

void IQvLineDrawingExtrusion::OnWake() {
    drawCountForLevel = 0;
    meshAlongSpline->scale = meshScale;
    spline->Owner().SetActive(false);
    lineRenderer->SetEnabled(false);
    if (!camera) camera = Camera::Main();
    UpdateBounds();
    if (activateOnAwake) StartDrawing();
}

void IQvLineDrawingExtrusion::OnFrame() {
    const Gesture pointer{.position = Input::PointerPosition()};
    const bool paused = Time::Scale() == 0;
    if (Input::PointerWentDown() && !paused) HandleTouchStart(pointer);
    if (Input::PointerHeld() && !paused) HandleSwipe(pointer);
    // A lift counts even when paused, so a stroke cannot stay open after the pointer is gone.
    if (Input::PointerWentUp()) HandleTouchUp(pointer);
}

void IQvLineDrawingExtrusion::SetMeshCreatedCallback(std::function<void(Ref<Spline>)> callback) {
    *MeshCreatedCallback = std::move(callback);
}

void IQvLineDrawingExtrusion::SetParentForSpline(Ref<Object> parent, bool duplicate) {
    parentForSpline = parent;
    duplicateSpline = duplicate;
}

void IQvLineDrawingExtrusion::StartDrawing() {
    maxFullLineLength = Math::Lerp(levelOneLineLength, levelMaxLineLength, ink_value_to_use->value);
    // Starting twice must not subscribe the handlers twice.
    StopListening();
    Gestures::touchStart.Subscribe(this, &IQvLineDrawingExtrusion::HandleTouchStart);
    Gestures::swipe.Subscribe(this, &IQvLineDrawingExtrusion::HandleSwipe);
    Gestures::touchUp.Subscribe(this, &IQvLineDrawingExtrusion::HandleTouchUp);
}

void IQvLineDrawingExtrusion::StopListening() {
    for (auto* event : {&Gestures::touchStart, &Gestures::swipe, &Gestures::touchUp}) event->UnsubscribeAll(this);
}

void IQvLineDrawingExtrusion::StopDrawing(bool eraseSpline) {
    StopListening();
    if (eraseSpline) EraseSpline();
}

void IQvLineDrawingExtrusion::ClearStroke() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (meshAlongSpline) meshAlongSpline->DestroyObjects(0);
    swipeDown = false;
    totalSegmentLength = 0;
    pointList.clear();
    normalList.clear();
}

void IQvLineDrawingExtrusion::EraseSpline() {
    ClearStroke();
    if (spline) spline->Owner().SetActive(false);
}

void IQvLineDrawingExtrusion::DiscardDrawing() {
    ClearStroke();
    stopDrawingEvent->Raise();
}

void IQvLineDrawingExtrusion::EraseSplinesInTransform(Ref<Object> parent) {
    for (const auto& tiler : parent->GetAllInChildren<MeshAlongSplineV2>()) {
        tiler->DestroyObjects(0);
        Destroy(tiler->Owner());
    }
}

// PointOnPlane refreshes these bounds, so it has to run before ClampToPlane if the plane moves.
void IQvLineDrawingExtrusion::UpdateBounds() { drawingBounds = planeCollider->WorldBounds(); }

void IQvLineDrawingExtrusion::ResetSplineTransform() {
    Object& own = spline->Owner();
    own.SetLocalPosition(Vec3(0));
    own.SetLocalRotation(Quat());
    own.SetLocalScale(Vec3(1));
}

Vec3 IQvLineDrawingExtrusion::PointOnPlane(Vec2 screenPoint) {
    UpdateBounds();
    const Object& plane = planeCollider->Owner();
    const Ray ray = camera->ScreenRay(screenPoint);
    const float approach = glm::dot(ray.direction, plane.Up());
    if (Math::Approximately(approach, 0)) return ray.origin;
    // This is the distance along the ray: an origin at 0, direction (0, 0, 1) and a plane at z =
    // 10 with up (0, 0, -1) give -10 / -1 = 10.
    return ray.At(glm::dot(plane.Position() - ray.origin, plane.Up()) / approach);
}

Vec3 IQvLineDrawingExtrusion::ClampToPlane(Vec3 point) const {
    // Only x and y are limited, so the plane is expected to face along z.
    return {glm::clamp(Vec2(point), Vec2(drawingBounds.Min()), Vec2(drawingBounds.Max())), point.z};
}

// Besides the point it returns, a hit leaves its normal in currentNormalPoint for Append. A miss
// keeps the former normal.
std::optional<Vec3> IQvLineDrawingExtrusion::GetRaycastPoint(int layer, std::optional<Vec3> pos) {
    const Vec2 pointer = Input::PointerPosition();
    if (!IsOnScreen(pointer)) return {};

    const Vec2 fingerShift = glm::trunc(fingerShiftScreenRatio * Screen::Size().y);
    const Vec3 eye = camera->Owner().Position();
    const Ray ray = pos ? Ray{eye, Math::Normalize(*pos - eye)} : camera->ScreenRay(pointer + fingerShift);
    // Casting against every layer lets an object in front block the plane; otherwise only the
    // wanted layer can be hit.
    const auto hit =
        Physics::Raycast(ray, Physics::Unlimited, stopDrawingOnOtherLayer ? Layer::Everything : Layer::Bit(layer));
    if (!hit || hit->collider->Owner().Layer() != layer) return {};
    currentNormalPoint = hit->normal;
    return hit->point;
}

bool IQvLineDrawingExtrusion::IsOtherFinger(const Gesture& gesture) const {
    // With a single touch down, a different index is still accepted.
    return gesture.fingerIndex != fingerIndex && gesture.touchCount > 1;
}

void IQvLineDrawingExtrusion::HandleTouchStart(const Gesture& gesture) {
    if (swipeDown || !IsOnScreen(gesture.position)) return;
    const Vec3 touched = PointOnPlane(gesture.position);
    // A folded plane is a line, on which a touch could still land.
    if (touched != ClampToPlane(touched) || drawingBounds.Size().y < minLineLength) return;

    ClearStroke();
    swipeDown = true;
    fingerIndex = gesture.fingerIndex;
    spline->Owner().SetActive(false);
    // If the ray misses, the list stays empty and DrawTo adds the first point.
    if (const auto point = GetRaycastPoint(drawingPlane->Layer())) Append(*point);
}

void IQvLineDrawingExtrusion::HandleSwipe(const Gesture& gesture) {
    if (!swipeDown || IsOtherFinger(gesture) || !IsOnScreen(gesture.position)) return;

    // The raycast must stand first: it also refreshes the normal for DrawTo, even when
    // resetDrawingOutsideBounds is off.
    if (!GetRaycastPoint(drawingPlane->Layer()) && resetDrawingOutsideBounds) {
        swipeDown = false;
    } else {
        DrawTo(ClampToPlane(PointOnPlane(gesture.position)));
    }
    if (pointList.size() < 2) return;

    UpdateLineRenderer(pointList);
    // swipeDown is false here if the stroke has just left the plane or used up its length. With
    // updateMeshEveryNFrame at 5, an open stroke is built on frames 10, 15 and so on.
    if (!swipeDown || (updateMeshEveryNFrame > 0 && Time::FrameCount() % updateMeshEveryNFrame == 0)) {
        stopDrawingEvent->Raise();
        UpdateSpline(pointList);
    }
}

void IQvLineDrawingExtrusion::Append(Vec3 point) {
    pointList.push_back(point);
    normalList.push_back(currentNormalPoint);
    lastPoint = point;
}

void IQvLineDrawingExtrusion::DrawTo(Vec3 targetPos) {
    if (pointList.empty()) return Append(targetPos);

    const Vec3 step = targetPos - lastPoint;
    const float length = glm::length(step);
    // lastPoint stays put, so small slow moves add up until they are long enough.
    if (length < minLineLength) return;

    // A step past the limit is cut to what is left, and ends the stroke. With 10 allowed, 9 drawn
    // and a step of 3, the last point lies 1 further on.
    if (totalSegmentLength + length > maxLineLength) {
        Append(pointList.back() + step / length * (maxLineLength - totalSegmentLength));
        swipeDown = false;
    } else {
        totalSegmentLength += length;
        // Without ink the finger is still followed and its length counted, but no point is added.
        if (IsInkLimited() && totalSegmentLength > maxFullLineLength) {
            lastPoint = targetPos;
            drawingPointWithoutInkEvent->Raise(targetPos);
        } else {
            Append(targetPos);
        }
    }
    if (pointList.size() == 2) startDrawingEvent->Raise();
    drawingEvent->Raise();
}

void IQvLineDrawingExtrusion::HandleTouchUp(const Gesture& gesture) {
    if (IsOtherFinger(gesture)) return;

    // A stroke that HandleSwipe has ended is already built, and the false read here keeps it from
    // being built again.
    const bool wasDrawing = std::exchange(swipeDown, false);
    ++drawCountForLevel;
    if (wasDrawing && pointList.size() >= 2) {
        UpdateSpline(pointList);
        stopDrawingEvent->Raise();
        OnStrokeLifted();
    }
}

void IQvLineDrawingExtrusion::UpdateLineRenderer(const std::vector<Vec3>& points) {
    lineRenderer->positions = points;
    // at() throws if a point has no normal. The points passed in stay unshifted.
    for (std::size_t i = 0; i < points.size(); ++i) lineRenderer->positions[i] += normalList.at(i) * lineNormalShift;
    lineRenderer->SetEnabled(true);
}

Ref<Object> IQvLineDrawingExtrusion::KeepPreviewLine() {
    Object& kept = lineRenderers.emplace_back(Instantiate(lineRenderer, Owner()))->Owner();
    kept.SetLocalPosition(spline->Owner().LocalPosition());
    if (parentForSpline) kept.SetParent(parentForSpline);
    return kept;
}

void IQvLineDrawingExtrusion::ExtendTips(std::vector<Vec3>& points) const {
    if (tipShiftExtrusion == 0 || points.size() <= 3) return;
    // With a shift of 0.5, a stroke that runs from (0, 0) to (1, 0) first now begins at (-0.5, 0).
    points.front() += Math::Normalize(points.front() - points[1]) * tipShiftExtrusion;
    points.back() += Math::Normalize(points.back() - points[points.size() - 2]) * tipShiftExtrusion;
}

void IQvLineDrawingExtrusion::UpdateSpline(std::vector<Vec3>& wayPoints) {
    // The copy is made before the preview is switched off below, and also when no mesh is wanted.
    const Ref<Object> keptLine = duplicateLineRenderer ? KeepPreviewLine() : nullptr;
    if (!makeExtrusion) return;

    ResetSplineTransform();
    if (updateMeshEveryNFrame < 1) lineRenderer->SetEnabled(false);

    Ref<Spline> stroke = spline;
    Ref<MeshAlongSplineV2> tiler = meshAlongSpline;
    if (duplicateSpline) {
        stroke = SplineFactory::Current().GetNewSpline(Owner());
        stroke->Owner().SetLocalPosition(Vec3(0));
        tiler = stroke->Owner().Get<MeshAlongSplineV2>();
        tiler->scale = meshScale;
    }
    tiler->castShadows = castShadows;
    tiler->receiveShadows = receiveShadows;

    ExtendTips(wayPoints);
    // A copy is converted, because the stroke itself goes on in world space.
    std::vector<Vec3> localPoints = wayPoints;
    for (Vec3& point : localPoints) point = Owner().ToLocal(point);
    WriteStroke(*stroke, localPoints, meshNormalShift);
    if (const TileSkin* skin = CurrentSkin()) tiler->UpdateSkin(*skin);
    tiler->FastInit(false);

    // The kept line already hangs below parentForSpline, if there is one.
    if (keptLine) {
        stroke->Owner().SetParent(keptLine);
    } else if (parentForSpline) {
        // Moving the parent after it has taken the spline would drag the spline along.
        parentForSpline->SetPosition(stroke->Owner().Position());
        stroke->Owner().SetParent(parentForSpline);
    }
    meshCreatedEvent->Raise();
    // The callback gets the spline just written, which may be the duplicate.
    if (*MeshCreatedCallback) (*MeshCreatedCallback)(stroke);
}

}  // namespace Quorvane::Internal
