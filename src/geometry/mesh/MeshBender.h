#pragma once

#include "geometry/mesh/SourceMesh.h"
#include "geometry/spline/Spline.h"

/// Bends a straight mesh along a stretch of spline, into the mesh of its object's `MeshRenderer`.
/// A template's renderer must hold no mesh, or every copy would bend the same one.
class MeshBender : public Component {
public:
    enum class FillingMode { Once, Repeat, StretchToInterval };

    const SourceMesh& Source() const { return source; }
    void SetSource(const SourceMesh& value);
    FillingMode Mode() const { return mode; }
    void SetMode(FillingMode value);

    /// Distances along the spline; an `end` of 0 is the spline's end. Throws when they lie outside it.
    void SetInterval(Ref<Spline> along, float start, float end = 0);
    void SetInterval(const std::shared_ptr<CubicBezierCurve>& along);

    /// Made when the bender is enabled, and filled on its next frame.
    Ref<Mesh> Result() const { return result; }
    void SetDirty() { isDirty = true; }
    void ComputeIfNeeded();
    void Compute();

private:
    void OnEnable() override;
    void OnFrame() override { ComputeIfNeeded(); }
    void OnDestroy() override;

    float IntervalLength() const;
    /// `distance` counts from the start of the interval.
    std::optional<CurveSample> SampleAt(float distance, bool wrap) const;
    int CopyCount() const;
    /// The frame of every ring of every copy; false when the spline has no sample for one.
    bool CollectFrames(int copies, std::vector<BendFrame>& frames) const;
    void StopListening();

    bool isDirty = false;
    Ref<Mesh> result;
    bool useSpline = false;
    Ref<Spline> spline;
    float intervalStart = 0;
    float intervalEnd = 0;
    std::shared_ptr<CubicBezierCurve> curve;
    SourceMesh source;
    FillingMode mode = FillingMode::StretchToInterval;
};
