#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Transient.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Object.h"
#include "framework/Vocabulary.h"

class BoxCollider;
class Camera;
class LineRenderer;
class MeshAlongSplineV2;
class Spline;
struct TileSkin;

namespace Quorvane::Internal {

/// Follows a finger across the drawing plane, and turns each stroke into a spline with tiles laid along it.
///
/// It polls the pointer for as long as it is enabled; `StartDrawing` adds the gesture notifications.
class IQvLineDrawingExtrusion : public Component {
public:
    Ref<Camera> camera;  ///< the main one, when none is given
    Ref<Object> drawingPlane;
    Ref<BoxCollider> planeCollider;
    Ref<LineRenderer> lineRenderer;  ///< the stroke while it is drawn
    Ref<Spline> spline;
    Ref<MeshAlongSplineV2> meshAlongSpline;
    Ref<Object> parentForSpline;

    Vec3 meshScale{1};
    float meshNormalShift = 0.25f, lineNormalShift = 0.1f;   ///< lifts off the plane
    float maxLineLength = 4;                                 ///< a stroke ends by itself here
    float minLineLength = 0.1f;                              ///< between two points
    float levelOneLineLength = 1, levelMaxLineLength = 100;  ///< the ink at values 0 and 1
    float tipShiftExtrusion = 0;                             ///< added to both ends of a stroke
    Vec2 fingerShiftScreenRatio;                             ///< in screen heights
    int updateMeshEveryNFrame = 0;                           ///< 0: only when the stroke ends
    bool activateOnAwake = false;
    bool duplicateSpline = false;  ///< each stroke gets a spline object of its own
    bool duplicateLineRenderer = false;
    bool stopDrawingOnOtherLayer = true;  ///< whatever is in front of the plane blocks the finger
    bool resetDrawingOutsideBounds = false;
    bool makeExtrusion = true;
    bool castShadows = true, receiveShadows = false;
    Ref<GlobalFloat> ink_value_to_use;

    Ref<QvGameEvent> meshCreatedEvent, startDrawingEvent, stopDrawingEvent, drawingEvent;
    Ref<QvGameEventVector3> drawingPointWithoutInkEvent;

    /// The stroke in world space. It stays until the next one starts.
    std::vector<Vec3> pointList;

    virtual void SetMeshCreatedCallback(std::function<void(Ref<Spline>)> callback);
    virtual void SetParentForSpline(Ref<Object> parent, bool duplicate);
    virtual void StartDrawing();
    virtual void StopDrawing(bool eraseSpline);
    virtual void EraseSpline();
    virtual void EraseSplinesInTransform(Ref<Object> parent);
    virtual void HandleTouchStart(const Gesture& gesture);
    virtual void HandleTouchUp(const Gesture& gesture);
    virtual void HandleSwipe(const Gesture& gesture);
    virtual void ResetSplineTransform();

    /// Drops the stroke under way, and reports it as stopped.
    void DiscardDrawing();
    void UpdateBounds();
    /// Where the pointer meets that layer; or, given `pos`, the ray from the camera through it.
    std::optional<Vec3> GetRaycastPoint(int layer, std::optional<Vec3> pos = {});
    /// Builds the spline and its tiles, and hands them over.
    void UpdateSpline(std::vector<Vec3>& wayPoints);
    void UpdateLineRenderer(const std::vector<Vec3>& points);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override { StopDrawing(true); }

    /// The look that the next stroke is given; null leaves the tiler's own.
    virtual const TileSkin* CurrentSkin() const { return nullptr; }
    virtual bool IsInkLimited() const { return false; }
    /// The finger was lifted from a stroke that is now built.
    virtual void OnStrokeLifted() {}

    int drawCountForLevel = 0;

private:
    bool IsOtherFinger(const Gesture& gesture) const;
    Vec3 PointOnPlane(Vec2 screenPoint);
    Vec3 ClampToPlane(Vec3 point) const;
    void ClearStroke();
    void Append(Vec3 point);
    void DrawTo(Vec3 targetPos);
    void StopListening();
    Ref<Object> KeepPreviewLine();
    void ExtendTips(std::vector<Vec3>& points) const;

    Transient<std::function<void(Ref<Spline>)>> MeshCreatedCallback;
    std::vector<Ref<LineRenderer>> lineRenderers;
    Bounds drawingBounds;
    float maxFullLineLength = 0;

    bool swipeDown = false;  ///< a stroke is under way
    int fingerIndex = 0;
    std::vector<Vec3> normalList;  ///< one for each point
    Vec3 currentNormalPoint;
    Vec3 lastPoint;
    float totalSegmentLength = 0;
};

}  // namespace Quorvane::Internal
