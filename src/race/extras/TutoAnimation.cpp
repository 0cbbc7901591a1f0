/*
 * Plays a looping hint in which a hand draws a curve. ShowAnimation grows the hand, Trace
 * lengthens the line with the hand at its tip, and the end of Trace calls ShowAnimation again
 * until the tweens are stopped.
 */
#include "race/extras/TutoAnimation.h"

#include "geometry/path/BezierCurve.h"

namespace Quorvane::Tarnhollow {

void TutoAnimation::Init() {
    handParent->SetActive(false);
    bezierCurve->Owner().SetActive(false);
}

void TutoAnimation::ShowAnimation() {
    handParent->SetActive(true);
    bezierCurve->Owner().SetActive(true);
    // The path is in world space, and the hand has only just been put in its place.
    bezierCurve->CurveExtract(bezierCurve->curvePrecision, bezierCurve->doStretch);
    // Puts the hand at the start of the curve before it grows into view.
    DrawUpTo(0);

    handParent->SetLocalScale(Vec3(0));
    Tween::Scale(handParent, Vec3(0.75f), 0.15f).Delay(0.5f).OnComplete([this] { Trace(); });
}

void TutoAnimation::Trace() {
    tween = Tween::Float(this, 0, bezierCurve->curveLength, 1, [this](float length) { DrawUpTo(length); });
    tween.Ease(Ease::Linear).OnComplete([this] {
        Tween::Scale(handParent, Vec3(0.5f), 0.15f).Delay(0.5f).Ease(Ease::InQuad).OnComplete([this] {
            ShowAnimation();
        });
    });
}

void TutoAnimation::DrawUpTo(float length) {
    curveLength = length;
    bezierCurve->UpdateLineRenderer(0, curveLength);
    if (!bezierCurve->lineRendererPoints.empty()) handParent->SetPosition(bezierCurve->lineRendererPoints.back());
}

void TutoAnimation::HideAnimation(const std::function<void()>& callback) {
    StopTweens();
    // ShowAnimation doesn't turn this object back on, so that is left to the caller.
    Owner().SetActive(false);
    if (callback) callback();
}

void TutoAnimation::StopTweens() {
    // The hand's scale tweens have no stored handle, so they are stopped through their target.
    Tween::Kill(handParent);
    tween.Kill();
}

}  // namespace Quorvane::Tarnhollow
