#pragma once

#include <array>
#include <string_view>

#include "race/drawing/QvLineDrawingExtrusion.h"

namespace Quorvane::Tarnhollow {

class Player;
class TutoAnimation;

/// What the tutorial hand shows how to get past.
enum class TUTO_TYPE { NORMAL, TUNNEL, BLOCKED };

/// Ties the drawing panel into the race: slow motion and feedback while the finger moves, new arms when it lifts.
class DrawingManager : public Component {
public:
    Ref<Player> player;
    Ref<QvLineDrawingExtrusion> lineDrawingExtrusion;
    Ref<GlobalFloat> drawingTimeScale;
    std::array<Ref<TutoAnimation>, 3> tutoAnimations;  ///< a template for each `TUTO_TYPE`
    Vec3 tutoShiftPosition;

    void Init(Ref<Player> racer);
    void StartDrawing();
    /// Both end drawing for the rest of the race.
    void StopDrawing(std::string_view why);
    void StopDrawing(int currentLevel, bool parfect, int score);

    void OnStartDrawing();
    void OnDrawing();
    void OnStopDrawing();
    void OnMeshCreated(Ref<Spline> spline);

    /// Does nothing while a hand is showing.
    void ShowNewTutoAnimation(TUTO_TYPE tutoType);
    void HideTutoAnim();
    bool IsTutoShowing() const { return tutoAnim && !waitingForDestroy; }

private:
    Ref<TutoAnimation> tutoAnim;
    bool waitingForDestroy = false;
};

}  // namespace Quorvane::Tarnhollow
