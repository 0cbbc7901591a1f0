#pragma once

#include "geometry/drawing/IQvLineDrawingExtrusion.h"

class Rigidbody;
struct ElementSkinUpgrade;
namespace Quorvane::Tarnhollow::Upgrade {
class ArmUpgradePack;
}

namespace Quorvane::Internal {

/// The race's drawing panel: it folds and unfolds, and dresses each stroke in the arms' current look.
class QvLineDrawingExtrusion : public IQvLineDrawingExtrusion {
public:
    Ref<Tarnhollow::Upgrade::ArmUpgradePack> armUpgradePack;
    Ref<Object> trackingPoint;  ///< a marker under the finger
    bool showtrackingPoint = false;
    Ref<Rigidbody> rigidbody;
    bool resetRigidBody = false;
    Vec3 drawingPlaneScale;  ///< of the unfolded plane, read on waking

    void HandleTouchStart(const Gesture& gesture) override;
    void HandleTouchUp(const Gesture& gesture) override;
    void HandleSwipe(const Gesture& gesture) override;
    void ResetSplineTransform() override;

    void ShowThumbTracking(bool showThumb);
    void ShowDrawingPlane(bool animation);
    /// Animated, it also switches the panel's camera off, for good.
    void HideDrawingPlane(bool animation);
    void UpgradeArm(const ElementSkinUpgrade& armPack);
    void OnLevelCompleted(int level, bool success, int score);

private:
    void OnWake() override;
    void OnDestroy() override;

    const TileSkin* CurrentSkin() const override;
    bool IsInkLimited() const override;
    void OnStrokeLifted() override;
    /// False when there is no marker to show, or the pointer is off the screen.
    bool TrackFinger();
};

}  // namespace Quorvane::Internal
