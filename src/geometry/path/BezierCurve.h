#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

class LineRenderer;

/// How an author means a node's two handles to relate. Nothing in play depends on it.
enum class NodeType { Free, Aligned, Mirrored, Corner };

/// A handle of a `BezierNode`, on a child of it.
class BezierControlNode : public Component {
public:
    Color color = Color::Green;
};

/// A point of a `BezierCurve`. Its first handle leads out of it, and its last one into it.
class BezierNode : public Component {
public:
    NodeType nodeType = NodeType::Free;
    bool nodeTypeChanged = false;
    Ref<BezierControlNode> controlPointStart;
    Ref<BezierControlNode> controlPointEnd;
    Vec3 lastPosition, lastStartPosition, lastEndPosition;  ///< where they were when it woke

    void NodeTypeValueChanged() { nodeTypeChanged = true; }
    void FindControlPoints();

private:
    void OnWake() override;
};

/// One cubic stretch of a path. No `t` is clamped.
struct BezierSegment {
    Vec3 p0, p1, p2, p3;

    Vec3 DeCasteljausAlgorithm(float t) const;
    Vec3 DeCasteljausAlgorithmDerivative(float t) const;
    Vec3 GetVelocity(float t) const { return DeCasteljausAlgorithmDerivative(t); }
    float GetArcLengthIntegrand(float t) const { return glm::length(GetVelocity(t)); }
    float GetLengthSimpsons(float tStart = 0, float tEnd = 1) const;
    /// The `t` that lies `distance` along a segment of `totalLength`.
    float FindTValue(float distance, float totalLength) const;
};

/// A path in world space through the `BezierNode`s below it, which it turns into evenly spaced points.
class BezierCurve : public Component {
public:
    std::vector<Ref<BezierNode>> bezierNodes;
    bool loop = false;
    float curvePrecision = 0.1f;
    bool doStretch = false;
    Ref<LineRenderer> lineRenderer;
    Color outlineColor = Color::Yellow;

    // What the last extraction found.
    std::vector<Vec3> pointList;
    std::vector<float> distanceList;
    std::vector<Vec3> tangentList;
    Vec3 startPosition, endPosition;
    float curveLength = 0;
    std::vector<Vec3> lineRendererPoints;

    /// Appends a node at a local position. Its handles lie at `handle` ahead of it and as far behind.
    Ref<BezierNode> AddNode(Vec3 position, Vec3 handle) { return AddNode(position, -handle, handle); }
    Ref<BezierNode> AddNode(Vec3 position, Vec3 handleIn, Vec3 handleOut);

    /// A point about every `precision`. Stretching divides each segment into whole steps.
    const std::vector<Vec3>& CurveExtract(float precision, bool stretch);
    /// A point after each spacing. Those that fit are taken out of `lengths`.
    const std::vector<Vec3>& CurveExtract(std::vector<float>& lengths, bool stretch);
    float GetCurveLength() const;

    /// Shows the extracted points that lie between the two distances.
    void UpdateLineRenderer(float start, float end);
    void UpdateLineRenderer();

private:
    void OnWake() override;

    void CollectNodes();
    /// None when a node or a handle is missing.
    std::vector<BezierSegment> Segments() const;
    std::vector<BezierSegment> BeginExtraction(bool stretch);
    /// Both return the distance carried into the next segment.
    float DivideCurveIntoSteps(const BezierSegment& segment, float precision, bool stretch, float rest);
    float DivideCurveIntoSteps(const BezierSegment& segment, std::vector<float>& lengths, float rest);
    void AddPoint(const BezierSegment& segment, float t, Vec3& previous);

    float sectionLength = 0;  ///< the step of the last division, kept between extractions
};
