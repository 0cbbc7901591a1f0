#pragma once

// Two ways to steer with a finger. Both need a `Gestures` in the scene, which the race cannot have.

#include "engine/input/Gestures.h"
#include "framework/Vocabulary.h"

class Camera;
namespace Ui {
class Canvas;
class Frame;
class Group;
}  // namespace Ui

namespace Quorvane::Internal {

/// How the joystick's base follows the finger.
enum class JOYSTICK_MODE {
    STATIC,  ///< it stays where the finger came down
    DRAG,    ///< it is pulled along by a finger that goes far
    SWIPE,   ///< it keeps up, so that the finger's speed counts and not its place
};

class QvJoystickSettings : public Asset {
public:
    JOYSTICK_MODE joystickMode = JOYSTICK_MODE::DRAG;
    float canvasGroupAlpha = 0;  ///< for laying it out; in play it is never seen

    // Shares of the canvas's reference height
    float joystickRadius = 0.055f;
    float dragRadius = 0.135f;  ///< beyond the base
    float deadRadius = 0.02f;

    float thumbRadius = 0.5825f;  ///< a share of the base
    float joysticklerp = 1;       ///< 1 for no smoothing
    float dragLerp = 1;           ///< a second
    float swipeLerp = 1;
    float swipeCoef = 1;
    float swipeMaxSpeed = 10;

    /// Brings the radii into range. A joystick does so before it uses them.
    void Validate();
};

/// An unseen joystick that appears wherever a finger comes down. It listens only once it is enabled by hand.
class QvJoystickInterface : public Component {
public:
    Ref<QvJoystickSettings> settings;
    Event<> onMoveStart, onMoveEnd;
    Event<Vec2> onMove;  ///< direction times speed

    Ref<Ui::Canvas> canvasScaler;
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Frame> rectTransform, thumbRect, thumbTransform;

    Ref<Camera> cam;
    float screenToWorldCoef = 0;  ///< pixels to a world unit
    float zDist = 0;
    float screenWidthToWorldX = 1, ratioScreenToWorldX = 1;
    float height = 1, width = 1, ratioWidth = 1;  ///< of the screen, in inches
    float joystickSize = 0, dragSize = 0, deadSize = 0;
    Vec2 screenSize;  ///< the shorter side first
    float dpiCoef = 0;
    bool swipeDown = false;
    Vec2 startPosition;  ///< of the base, in pixels

    /// Makes offsets count in world units at `zDist`, and not in pixels.
    virtual void Init(float zDistance);
    virtual void ScreenInch();
    virtual Vec3 SmoothApproach(Vec3 pastPosition, Vec3 pastTarget, Vec3 target, float speed) const;
    virtual void UpdateJoystickSize();
    virtual void HideJoystick();
    virtual void ShowJoystick() { HideJoystick(); }
    virtual void EnableJoystick(bool enable) { enable ? EnableTouch() : DisableTouch(); }
    virtual void EnableTouch();
    virtual void DisableTouch();
    virtual void HandleTouchStart(const Gesture& gesture);
    virtual void HandleTouchUp(const Gesture& gesture);
    virtual void HandleSwipe(const Gesture& gesture);

protected:
    void OnWake() override;
    void OnDisable() override { DisableTouch(); }

private:
    void Place(Vec2 thumbOffset) const;

    Vec2 joystickPosLerp, dragPosLerp, swipePosLerp;
};

/// Reports a finger's movement in world units, while a level is played.
class SwipeControlSystem : public Component {
public:
    Event<> onMoveStart, onMoveEnd;
    Event<Vec2> onMove;
    float fingerSpeedCoef = 1;

    Ref<Camera> cam;
    float screenToWorldCoef = 0;
    bool gameIsStarted = false;
    Vec3 swipe;  ///< the last move

    void OnGameHasStarted(bool b);
    void OnTouchStart(const Gesture&) { onMoveStart.Raise(); }
    void On_TouchUp(const Gesture&) { onMoveEnd.Raise(); }
    void OnSwipe(const Gesture& gesture);

private:
    void OnWake() override;
    void OnStart() override;
};

}  // namespace Quorvane::Internal

namespace Quorvane::Tarnhollow {
class QvJoystick : public QvJoystickInterface {};
}  // namespace Quorvane::Tarnhollow
