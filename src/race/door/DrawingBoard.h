#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"

class Animator;
class LineRendererFromSpline;
class Renderer;

namespace Quorvane::Tarnhollow {

class PlayerBase;

/// A door that stays shut until the player draws the shape that it shows. The opponent's opens at once.
class DrawingDoor : public Component {
public:
    enum class State { Inactive, PlayerEntered, Done };

    Ref<Spline> SplineToReproduce;  ///< none: a random shape
    Ref<QvGameEventSplineBool> OnPlayerReachedDrawingBoard;
    Ref<Collider> DoorPivot;  ///< bars the way, and its object is the leaf that swings
    Ref<Animator> DoorAnim;

    State CurrentState() const { return _currentState; }
    void OnDrawStarted();
    void OnDrawingDone(Ref<Spline> s, bool isGood);

protected:
    void ChooseSpline(LineRendererFromSpline& display);
    void Meet(PlayerBase& racer);
    virtual void DoPlayerEntered(PlayerBase& p);
    virtual void DoComplete();
    // What each kind of door adds to a verdict.
    virtual void OnPassed() {}
    virtual void OnFailed() {}

private:
    State _currentState = State::Inactive;
    Ref<Spline> _currentSpline;
};

/// The door at a checkpoint: it stops the world, and brings the camera round to its board. Each miss changes the shape.
class DrawingBoard : public DrawingDoor {
public:
    static constexpr float FrozenTimeScale = 0.0001f;

    Ref<Object> CameraTargetPoint, CameraPosition;
    Ref<Object> PlayerPos;  ///< only its x counts
    Ref<LineRendererFromSpline> LineRenderer;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    void DoPlayerEntered(PlayerBase& p) override;
    void OnPassed() override;
    void OnFailed() override;

    Vec3 _initialCameraPosition, _initialCameraRotation;
    Tween _anim;
};

/// The door that is a portion of both courses. The race goes on while the player draws.
class DrawingBoardV2 : public DrawingDoor {
public:
    Ref<Object> TriggerPosition;
    Ref<Object> InformationPanel;
    Ref<Renderer> InformationPanelOutline;
    /// The board is for the far camera, and the panel for the near one.
    Ref<LineRendererFromSpline> BoardLineRenderer, WarningLineRenderer;

    void OnRaceStarted();
    void OnPlayerReachedPosition();

private:
    void OnFrame() override;
    void DoComplete() override;

    Ref<PlayerBase> _player;
};

}  // namespace Quorvane::Tarnhollow
