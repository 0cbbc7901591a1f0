#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

/// An unlit ribbon through points, with round ends and corners, always turned to the camera.
/// The material's texture runs once along it.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float width = 0.1f;  ///< in world units, whatever the object's scale
    ColorRamp colors;    ///< from the first point to the last

    void SetColors(Color start, Color end) { colors = {{{0, start}, {1, end}}}; }
    /// Gives the whole line one opacity, and keeps its colours.
    void SetAlpha(float alpha);

    Bounds WorldBounds() const override;
    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Camera* camera) override;
    Vec3 SortingPoint() const override { return WorldBounds().center; }
    bool HasHardEdges() const override { return true; }

private:
    std::vector<Vec3> WorldPoints() const;
};
