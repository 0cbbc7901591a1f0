/*
 * Keeps the one shape that is owed and passes strokes on to be judged. A door or the practice loop
 * sets the shape through ChangeDrawing; CompareDrawings takes it, runs the comparer, and learns
 * the outcome by whether a new shape was set during that call. The hint line is drawn only for a
 * shape set while a miss is being handled. The line renderer class turns a spline into centred
 * points and pulses its opacity on unscaled time.
 */
#include "race/door/PlayerSplineAnalyser.h"

#include "engine/render/LineRenderer.h"
#include "framework/toolkit/ExtensionMethodsList.h"
#include "geometry/spline/Spline.h"
#include "race/door/SplineComparer.h"
#include "services/abtest/ABTestHandler.h"

void LineRendererFromSpline::Draw() {
    constexpr int Steps = 20;
    LineRenderer->Owner().SetActive(true);
    const std::vector<Vec2> points = SplinesAnalysisUtility::Get2DSampleFromSpline(*Spline, Steps);
    // The middle of the bounding box, not the average of the points, so uneven curves do not pull
    // the line aside.
    const Vec2 center = SplinesAnalysisUtility::GetExtremsFromArray(points).Center();
    LineRenderer->positions.clear();
    for (const Vec2& point : points) LineRenderer->positions.emplace_back(point - center, 0);

    // Drawing again must stop the old endless loop, or two would set the opacity at once.
    _anim.Kill();
    if (!Animated) return;
    _animProgress = 0;
    _anim = Tween::Float(this, 0, 2, 1, [this](float progress) { SetGradientAlpha(progress); })
                .Ease(Ease::InOutQuad)
                .Loops(Tween::Forever)
                .Unscaled();
}

void LineRendererFromSpline::Hide() {
    _anim.Kill();
    LineRenderer->Owner().SetActive(false);
}

void LineRendererFromSpline::SetGradientAlpha(float progress) {
    _animProgress = progress;
    // At progress 0 or 2 the default opacity is 0.9, at 0.5 it is 0.65 and at 1 it is 0.4. Both
    // ends match, so the loop has no jump.
    LineRenderer->SetAlpha(Math::Lerp(_minAlpha, _maxAlpha, std::abs(progress - 1)));
}

Ref<PlayerSplineAnalyser> PlayerSplineAnalyser::Instance() {
    // The search serves callers that arrive before this component has woken.
    if (!_instance) _instance = Object::FindFirst<PlayerSplineAnalyser>();
    return _instance;
}

Ref<Spline> PlayerSplineAnalyser::Awaited() { return _instance ? _instance->_current : nullptr; }

void PlayerSplineAnalyser::OnWake() {
    _instance = this;
    _lastIsFailed = false;
    RendererFromSpline->Hide();
}

Ref<Spline> PlayerSplineAnalyser::GetRandomSpline() const {
    const bool firstKind = ABTestHandler::instance && ABTestHandler::instance->DRAWING_OBSTACLE();
    return MorvekPackages::Tech::ExtensionMethodsList::GetRandomValue(firstKind ? SplinesToAnalysis
                                                                                : SplinesToAnalysisV2);
}

void PlayerSplineAnalyser::ChangeDrawing(Ref<Spline> s) {
    _current = s;
    if (!_lastIsFailed) return;
    RendererFromSpline->Spline = s;
    RendererFromSpline->Draw();
}

void PlayerSplineAnalyser::OnReachedDrawingBoard(Ref<Spline> s, bool isPlayer) {
    if (isPlayer) ChangeDrawing(s);
}

void PlayerSplineAnalyser::CompareDrawings(Ref<Spline> s, bool isPlayer) {
    if (!isPlayer || !_current) return;
    // The shape is taken out before judging: anything found here afterwards was put there by a
    // door asking again.
    Comparer->ReferenceSpline = std::exchange(_current, nullptr);
    Comparer->ComparedSpline = s;
    RendererFromSpline->Hide();

    // A door that stays shut asks again from inside the comparison, and that is what brings up the hint.
    _lastIsFailed = true;
    Comparer->Compare();
    // Nobody asked again, so the next shape comes up without a hint.
    if (!_current) _lastIsFailed = false;
    if (Loop) AskForPracticeShape();
}

void PlayerSplineAnalyser::OnStartClicked() {
    Loop = true;
    AskForPracticeShape();
}

void PlayerSplineAnalyser::AskForPracticeShape() { ChangeDrawing(Instantiate(GetRandomSpline(), Owner())); }

void PlayerSplineAnalyser::OnRaceStarted() {
    // Forgets a leftover practice shape, so strokes go unjudged until a door asks.
    _current = nullptr;
    Loop = false;
    RendererFromSpline->Hide();
}
