/*
 * Turns finger gestures into movement events in two ways. The joystick puts its base where the
 * finger lands, measures the finger's smoothed offset from it on each swipe, and raises direction
 * times speed. The swipe control scales each gesture's movement to world units while a level is
 * played. Both drop their old subscriptions before adding new ones, so enabling twice doesn't
 * double the events.
 */
#include "framework/input/TouchControls.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Quorvane::Internal {
namespace {

// Projects the point and its neighbour one unit to the right: at x 540 and 640 the answer is 100.
// Without a camera it is 0, which OnSwipe tests before dividing.
float PixelsPerUnitAt(Ref<Camera> camera, Vec3 point) {
    return camera ? camera->WorldToScreen(point + Math::Right).x - camera->WorldToScreen(point).x : 0;
}

void StopListening(Ref<Entity> listener) {
    for (auto* event : {&Gestures::touchStart, &Gestures::swipe, &Gestures::touchUp}) event->UnsubscribeAll(listener);
}

}  // namespace

void QvJoystickSettings::Validate() {
    constexpr float Least = 0.001f;
    for (float* radius : {&joystickRadius, &dragRadius}) *radius = *radius <= 0 ? Least : std::min(*radius, 1.f);
    // HandleSwipe divides by the gap between the two sizes, so the dead zone must stay smaller. A
    // joystick radius of 0.055 with a dead radius of 0.06 gives 0.054.
    if (joystickRadius <= deadRadius) deadRadius = joystickRadius - Least;
}

void QvJoystickInterface::OnWake() {
    cam = Camera::Main();
    screenToWorldCoef = PixelsPerUnitAt(cam, Owner().Position());
    HideJoystick();
    UpdateJoystickSize();
}

void QvJoystickInterface::Init(float) {
    const Vec2 pixels = cam->PixelSize();
    const auto worldX = [&](float x) { return cam->ScreenToWorld({x, pixels.y / 2, zDist}).x; };
    screenWidthToWorldX = worldX(pixels.x) - worldX(0);
    // World units per pixel: 1080 pixels across 5.4 units give 0.005. Until this runs the ratio is
    // 1.
    ratioScreenToWorldX = screenWidthToWorldX / pixels.x;
}

void QvJoystickInterface::ScreenInch() {
    width = Screen::Size().x / Screen::Dpi();
    height = Screen::Size().y / Screen::Dpi();
    // Stays at 2 up to a width of 4.6 inches and reaches 4 at 9.2.
    ratioWidth = Math::Clamp(width / 2.3f, 2, 4);
}

// Follows a target that moves steadily during the frame, by the exact exponential solution, so the
// result hardly depends on the frame rate. With a still target at 10, a position of 0 and t at 1,
// it returns about 6.32. A t of 0 returns early because v divides by it.
Vec3 QvJoystickInterface::SmoothApproach(Vec3 pastPosition, Vec3 pastTarget, Vec3 target, float speed) const {
    const float t = speed * Time::Delta();
    if (t == 0) return pastPosition;
    const Vec3 v = (target - pastTarget) / t;
    return target - v + (pastPosition - pastTarget + v) * std::exp(-t);
}

void QvJoystickInterface::UpdateJoystickSize() {
    const Vec2 pixels = Screen::Size();
    screenSize = {std::min(pixels.x, pixels.y), std::max(pixels.x, pixels.y)};
    dpiCoef = screenSize.x / screenSize.y;

    settings->Validate();
    // Halved because the sizes are radii. With a reference height of 1920 and the default
    // settings, the base is 52.8, the drag limit 182.4 and the dead zone 19.2.
    const float half = canvasScaler->referenceSize.y / 2;
    joystickSize = half * settings->joystickRadius;
    dragSize = joystickSize + half * settings->dragRadius;
    deadSize = half * settings->deadRadius;
    rectTransform->SetSize(Vec2(2 * joystickSize));
    thumbRect->SetSize(Vec2(2 * joystickSize * settings->thumbRadius));
}

void QvJoystickInterface::HideJoystick() { canvasGroup->alpha = 0; }

void QvJoystickInterface::EnableTouch() {
    DisableTouch();
    Gestures::touchStart.Subscribe(this, &QvJoystickInterface::HandleTouchStart);
    Gestures::touchUp.Subscribe(this, &QvJoystickInterface::HandleTouchUp);
    Gestures::swipe.Subscribe(this, &QvJoystickInterface::HandleSwipe);
}

void QvJoystickInterface::DisableTouch() { StopListening(this); }

void QvJoystickInterface::Place(Vec2 thumbOffset) const {
    rectTransform->Owner().SetPosition(canvasScaler->ScreenToWorld(startPosition));
    thumbTransform->Owner().SetPosition(canvasScaler->ScreenToWorld(startPosition + thumbOffset));
}

void QvJoystickInterface::HandleTouchStart(const Gesture& gesture) {
    swipeDown = true;
    onMoveStart.Raise();
    // All smoothed positions restart at the finger, or the base would glide in from the last
    // touch.
    startPosition = joystickPosLerp = dragPosLerp = swipePosLerp = gesture.position;
    Place(Vec2(0));
    ShowJoystick();
}

void QvJoystickInterface::HandleTouchUp(const Gesture&) {
    swipeDown = false;
    onMoveEnd.Raise();
    HideJoystick();
}

void QvJoystickInterface::HandleSwipe(const Gesture& gesture) {
    joystickPosLerp = Math::Lerp(joystickPosLerp, gesture.position, settings->joysticklerp);
    const Vec2 dif = (joystickPosLerp - startPosition) * ratioScreenToWorldX;
    const float dist = glm::length(dif);
    const float thumbDist = std::min(dist, joystickSize);
    // Rises from 0 at the dead zone's edge to 1 at the rim. With a rim of 52.8 and a dead zone of
    // 19.2, a distance of 36 gives 0.5.
    float speed = std::max((thumbDist - deadSize) / (joystickSize - deadSize), 0.f);

    if (settings->joystickMode == JOYSTICK_MODE::SWIPE) {
        // Taken before the base catches up; afterwards the lead would be shorter, or gone at a
        // swipeLerp of 1. The dead zone plays no part in this mode.
        const float lead = glm::distance(swipePosLerp, joystickPosLerp);
        speed = std::min(lead / joystickSize * settings->swipeCoef, settings->swipeMaxSpeed);
        startPosition = swipePosLerp = Math::Lerp(swipePosLerp, joystickPosLerp, settings->swipeLerp);
    } else if (settings->joystickMode == JOYSTICK_MODE::DRAG && dist > dragSize) {
        // One pixel short of the finger, on the base's side, so the pull keeps its direction. With
        // the base at 0, the finger at 240 and a dragLerp of 1, a frame of 1/60 second moves it
        // about 4 pixels.
        const Vec2 target = joystickPosLerp + Math::Normalize(startPosition - joystickPosLerp);
        startPosition = dragPosLerp = Math::Lerp(dragPosLerp, target, settings->dragLerp * Time::Delta());
    }

    const Vec2 difNorm = Math::Normalize(dif);
    Place(difNorm * thumbDist);
    onMove.Raise(difNorm * speed);
}

void SwipeControlSystem::OnWake() { cam = Camera::Main(); }

void SwipeControlSystem::OnStart() { screenToWorldCoef = PixelsPerUnitAt(cam, Owner().Position()); }

void SwipeControlSystem::OnGameHasStarted(bool b) {
    gameIsStarted = b;
    StopListening(this);
    if (!b) return;
    Gestures::touchStart.Subscribe(this, &SwipeControlSystem::OnTouchStart);
    Gestures::touchUp.Subscribe(this, &SwipeControlSystem::On_TouchUp);
    Gestures::swipe.Subscribe(this, &SwipeControlSystem::OnSwipe);
}

void SwipeControlSystem::OnSwipe(const Gesture& gesture) {
    if (!gameIsStarted || screenToWorldCoef == 0) return;
    // At 100 pixels to a unit and a coefficient of 1, a movement of 50 pixels gives 0.5.
    swipe = {gesture.delta / screenToWorldCoef * fingerSpeedCoef, 0};
    onMove.Raise(Vec2(swipe));
}

}  // namespace Quorvane::Internal
