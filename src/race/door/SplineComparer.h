#pragma once

#include <limits>
#include <vector>

#include "framework/Vocabulary.h"

class SpriteRenderer;
class Texture;
namespace Ui {
class WorldText;
}

/// Where the shape comparison shows each of its variants: the score, and the two shapes' grids.
class SplineComparerDebugMenu : public Component {
public:
    Ref<Ui::WorldText> DefaultText, FixeText, CenteredText, ScaledText;
    Ref<SpriteRenderer> DefaultTex1, DefaultTex2, FixeTex1, FixeTex2;
    Ref<SpriteRenderer> CenteredTex1, CenteredTex2, ScaledCenteredTex1, ScaledCenteredTex2;
};

/// Reads a stroke as flat points. A stroke's spline lies in its own x-z plane.
struct SplinesAnalysisUtility {
    using Points = std::vector<Vec2>;

    /// Crossed when there are no points.
    template <class Point>
    struct Extremes {
        Point min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};

        Point Center() const { return (min + max) / 2.f; }
        Point Size() const { return max - min; }
    };

    /// `stepsCount` + 1 points, evenly spaced from end to end.
    static Points Get2DSampleFromSpline(const Spline& s, int stepsCount);
    static void ClampArray(Points& l, Vec2 min, Vec2 max);

    template <class Point>
    static Extremes<Point> GetExtremsFromArray(const std::vector<Point>& points) {
        Extremes<Point> extremes;
        for (const Point& point : points) extremes = {glm::min(extremes.min, point), glm::max(extremes.max, point)};
        return extremes;
    }
};

/// Judges a stroke against a door's shape: both are laid on a coarse grid, and the score is the share of the shape's
/// cells that the stroke covers too.
class SplineComparer : public Component {
public:
    using Points = SplinesAnalysisUtility::Points;
    using Extremes = SplinesAnalysisUtility::Extremes<Vec2>;
    using Grid = std::vector<std::vector<bool>>;  ///< [x][y]

    Ref<Spline> ReferenceSpline, ComparedSpline;
    Ref<SplineComparerDebugMenu> DebugMenu;  ///< may be absent
    Ref<QvGameEventSplineBool> OnComparisonDone;
    int GlobalMatrixPrecision = 12;
    int GlobalSplineSample = 35;
    // A window on the drawing plane
    float _fixeGridMinX = -4, _fixeGridMaxX = 4;
    float _fixeGridMinY = -7, _fixeGridMaxY = -2;

    /// The better of the fixed and the stretched score. The verdict is raised before it returns.
    float Compare();

    // Four ways to lay the two on the grid.
    float DefaultComparison(Points reference, Points compared, const Extremes& window) const;
    float FixeComparison(Points reference, Points compared) const;
    float CenteredComparison(Points reference, Points compared, const Extremes& ofReference,
                             const Extremes& ofCompared) const;
    float CenteredScaledComparison(Points reference, Points compared, const Extremes& ofReference,
                                   const Extremes& ofCompared) const;

    /// The points lie between the origin and `extent`.
    static Grid ArrayToMatrix(const Points& points, Vec2 extent, int precision);
    /// Marks a block of two by two cells, cut at the upper edges.
    static void fillSquare(Grid& grid, float posX, float posY);
    static float CompareMatrix(const Grid& refMatrix, const Grid& comparedMatrix);
    static void MatrixToTexture(const Grid& grid, Texture& texture);

private:
    enum class Placement { Default, Fixed, Centered, Scaled };

    float Score(Placement placement, Points& reference, Points& compared, Vec2 extent) const;
    void Display(Placement placement, const Grid& reference, const Grid& compared, float score) const;
};
