#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"

class LineRenderer;
class SplineComparer;

/// Shows a stroke as a line centred on its object.
class LineRendererFromSpline : public Component {
public:
    Ref<::Spline> Spline;
    Ref<::LineRenderer> LineRenderer;
    bool Animated = false;  ///< it breathes between the two opacities
    float _minAlpha = 0.4f, _maxAlpha = 0.9f;

    void Draw();
    void Hide();

    /// A breath runs from 0 to 2, and is faintest at 1.
    float GetGradientAlpha() const { return _animProgress; }
    void SetGradientAlpha(float progress);

private:
    Tween _anim;
    float _animProgress = 0;
};

/// Stands between the doors and the comparer: it holds the shape that the player owes, has each new stroke judged
/// against it, and after a miss shows it on the drawing card.
class PlayerSplineAnalyser : public Component {
public:
    /// Templates, for the first kind of door and for the second.
    std::vector<Ref<Spline>> SplinesToAnalysis, SplinesToAnalysisV2;
    Ref<SplineComparer> Comparer;
    Ref<LineRendererFromSpline> RendererFromSpline;
    bool Loop = false;  ///< practice: every stroke is followed by a new shape

    /// None in a scene without one.
    static Ref<PlayerSplineAnalyser> Instance();
    /// The shape that a door is waiting for, or none.
    static Ref<Spline> Awaited();

    Ref<Spline> GetRandomSpline() const;
    void ChangeDrawing(Ref<Spline> s);
    void OnReachedDrawingBoard(Ref<Spline> s, bool isPlayer);
    void CompareDrawings(Ref<Spline> s, bool isPlayer);
    void OnStartClicked();
    void OnRaceStarted();

private:
    void OnWake() override;
    void AskForPracticeShape();

    static inline Ref<PlayerSplineAnalyser> _instance;

    Ref<Spline> _current;
    bool _lastIsFailed = false;
};
