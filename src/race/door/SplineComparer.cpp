/*
 * Scores how well a stroke matches a shape. Compare samples both splines into flat points and
 * scores them twice, once where they were drawn and once stretched to the same square, then raises
 * the verdict on the better score. Each way of placing the points ends in Score, which clamps
 * them, marks them on two grids of equal size and counts the overlap. The placement methods take
 * their points by value because shifting, stretching and clamping change them in place.
 */
#include "race/door/SplineComparer.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "geometry/spline/Spline.h"
#include "services/abtest/ABTestHandler.h"

using Analysis = SplinesAnalysisUtility;

namespace {

constexpr float PassMark = 0.7f, FrozenWorldPassMark = 0.75f;
/// Less than a pixel of the drawing card. Stretched, it would only be rounding error.
constexpr float NoExtent = 0.005f;

void Shift(Analysis::Points& points, Vec2 by) {
    for (Vec2& point : points) point += by;
}

// Each axis is stretched by itself, so proportions are lost as well as size and place: a tall oval
// and a circle come out alike. With bounds from -1 to 3, a point at 3 becomes 0.5 + 2 / 4 = 1. An
// axis with almost no extent goes to the middle, which keeps a straight line straight.
void StretchToUnitSquare(Analysis::Points& points, const SplineComparer::Extremes& bounds) {
    const Vec2 size = bounds.Size(), center = bounds.Center();
    for (Vec2& point : points) {
        for (const int axis : {0, 1}) {
            point[axis] = 0.5f + (size[axis] > NoExtent ? (point[axis] - center[axis]) / size[axis] : 0);
        }
    }
}

}  // namespace

Analysis::Points Analysis::Get2DSampleFromSpline(const Spline& s, int stepsCount) {
    const float length = s.Length(), step = length / static_cast<float>(stepsCount);
    Points points;
    for (int i = 0; i <= stepsCount; ++i) {
        // The last step times the count can round to slightly more than the length; the cap keeps
        // that sample on the spline.
        const Vec3 location = s.GetSampleAtDistance(std::min(length, step * static_cast<float>(i))).value().location;
        points.emplace_back(location.x, location.z);
    }
    return points;
}

void Analysis::ClampArray(Points& l, Vec2 min, Vec2 max) {
    for (Vec2& point : l) point = glm::min(glm::max(point, min), max);
}

float SplineComparer::Compare() {
    const Points reference = Analysis::Get2DSampleFromSpline(*ReferenceSpline, GlobalSplineSample);
    const Points compared = Analysis::Get2DSampleFromSpline(*ComparedSpline, GlobalSplineSample);
    const float fixed = FixeComparison(reference, compared);
    const float stretched = CenteredScaledComparison(reference, compared, Analysis::GetExtremsFromArray(reference),
                                                     Analysis::GetExtremsFromArray(compared));

    // A stroke may earn its score by covering the right place or by having the right form
    // anywhere.
    const float score = std::max(fixed, stretched);
    const bool strict = ABTestHandler::instance && ABTestHandler::instance->DRAWING_OBSTACLE();
    // A score of 0.72 passes under the ordinary mark and fails under the strict one. Listeners run
    // inside this call and may set up the next shape.
    OnComparisonDone->Raise(ReferenceSpline, score >= (strict ? FrozenWorldPassMark : PassMark));
    return score;
}

float SplineComparer::DefaultComparison(Points reference, Points compared, const Extremes& window) const {
    for (Points* points : {&reference, &compared}) Shift(*points, -window.min);
    return Score(Placement::Default, reference, compared, window.Size());
}

float SplineComparer::FixeComparison(Points reference, Points compared) const {
    // With the default window, 8 wide and 5 high, a point at (0, -4.5) moves to (4, 2.5), the
    // middle of the grid. Both sets get the same shift, so a stroke drawn off to one side loses
    // overlap.
    const Extremes window{{_fixeGridMinX, _fixeGridMinY}, {_fixeGridMaxX, _fixeGridMaxY}};
    for (Points* points : {&reference, &compared}) Shift(*points, -window.min);
    return Score(Placement::Fixed, reference, compared, window.Size());
}

float SplineComparer::CenteredComparison(Points reference, Points compared, const Extremes& ofReference,
                                         const Extremes& ofCompared) const {
    // The larger size on each axis holds both shapes. Widths of 4 and 2 give an extent of 4 with
    // both centred on 2, so place stops counting but size still does.
    const Vec2 extent = glm::max(ofReference.Size(), ofCompared.Size());
    Shift(reference, extent / 2.f - ofReference.Center());
    Shift(compared, extent / 2.f - ofCompared.Center());
    return Score(Placement::Centered, reference, compared, extent);
}

float SplineComparer::CenteredScaledComparison(Points reference, Points compared, const Extremes& ofReference,
                                               const Extremes& ofCompared) const {
    StretchToUnitSquare(reference, ofReference);
    StretchToUnitSquare(compared, ofCompared);
    return Score(Placement::Scaled, reference, compared, Vec2(1));
}

float SplineComparer::Score(Placement placement, Points& reference, Points& compared, Vec2 extent) const {
    const auto rasterise = [&](Points& points) {
        // Points outside the area are pushed to its border, not dropped. The grid needs this: a
        // negative position could not be turned into a cell index.
        Analysis::ClampArray(points, Vec2(0), extent);
        return ArrayToMatrix(points, extent, GlobalMatrixPrecision);
    };
    const Grid wanted = rasterise(reference), drawn = rasterise(compared);
    const float score = CompareMatrix(wanted, drawn);
    if (DebugMenu) Display(placement, wanted, drawn, score);
    return score;
}

SplineComparer::Grid SplineComparer::ArrayToMatrix(const Points& points, Vec2 extent, int precision) {
    const auto side = static_cast<std::size_t>(precision);
    const auto cell = [last = static_cast<float>(precision - 1)](float at, float length) {
        // Scaling by one less than the precision keeps the far edge inside: with 12 cells, a point
        // at the full length lands on 11, the last. An extent of zero would divide by zero, so it
        // maps to the middle, 5.5.
        return (length > 0 ? at / length : 0.5f) * last;
    };
    Grid grid(side, std::vector<bool>(side));
    for (const Vec2& point : points) fillSquare(grid, cell(point.x, extent.x), cell(point.y, extent.y));
    return grid;
}

void SplineComparer::fillSquare(Grid& grid, float posX, float posY) {
    // The position is rounded down and the next cell is marked too, so 5.5 fills cells 5 and 6,
    // while 11 fills only 11. The thickness lets a stroke that is slightly off still overlap the
    // shape.
    const auto left = static_cast<std::size_t>(posX), bottom = static_cast<std::size_t>(posY);
    for (std::size_t x = left; x < std::min(left + 2, grid.size()); ++x) {
        for (std::size_t y = bottom; y < std::min(bottom + 2, grid[x].size()); ++y) grid[x][y] = true;
    }
}

float SplineComparer::CompareMatrix(const Grid& refMatrix, const Grid& comparedMatrix) {
    int wanted = 0, covered = 0;
    for (std::size_t x = 0; x < refMatrix.size(); ++x) {
        for (std::size_t y = 0; y < refMatrix[x].size(); ++y) {
            wanted += refMatrix[x][y];
            // Only the shape's cells count: 30 covered out of 40 give 0.75, and cells that the
            // stroke alone marks change nothing. Both grids must have the same size.
            covered += refMatrix[x][y] && comparedMatrix[x][y];
        }
    }
    // The shape must have marked at least one cell, or this divides zero by zero; a single sampled
    // point is enough.
    return static_cast<float>(covered) / static_cast<float>(wanted);
}

void SplineComparer::MatrixToTexture(const Grid& grid, Texture& texture) {
    Bitmap picture(static_cast<int>(grid.size()), static_cast<int>(grid.at(0).size()), Color::White);
    for (int x = 0; x < picture.width; ++x) {
        for (int y = 0; y < picture.height; ++y) {
            if (grid[x][y]) picture.At(x, y) = Pixel::From(Color::Black);
        }
    }
    texture.SetPixels(std::move(picture));
}

void SplineComparer::Display(Placement placement, const Grid& reference, const Grid& compared, float score) const {
    const SplineComparerDebugMenu& menu = *DebugMenu;
    const struct {
        const char* name;
        Ref<Ui::Text> text;
        Ref<SpriteRenderer> reference, compared;
    } slots[] = {{"Default", menu.DefaultText, menu.DefaultTex1, menu.DefaultTex2},
                 {"Fixed", menu.FixeText, menu.FixeTex1, menu.FixeTex2},
                 {"Centered", menu.CenteredText, menu.CenteredTex1, menu.CenteredTex2},
                 {"Scaled", menu.ScaledText, menu.ScaledCenteredTex1, menu.ScaledCenteredTex2}};

    // The rows above stand in the order of the Placement values, which serve as the index; a new
    // placement needs its row in the same position.
    const auto& slot = slots[static_cast<int>(placement)];
    MatrixToTexture(reference, *slot.reference->sprite->SourceTexture());
    MatrixToTexture(compared, *slot.compared->sprite->SourceTexture());
    slot.text->text = fmt::format("{}%", Math::RoundToInt(score * 100));
    Log::Error("{} Comparison = {}", slot.name, score);
}
