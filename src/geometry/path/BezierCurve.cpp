/*
 * Turns a chain of nodes with handles into points spaced along cubic segments, and shows them
 * through a line renderer. An extraction collects the nodes again, clears the last result, builds
 * a `BezierSegment` for each pair of neighbours and walks them in order, carrying the leftover
 * distance from one to the next. Segment lengths come from numeric integration, and a Newton
 * search turns a distance into a `t`. `AddPoint` fills the point, distance and tangent lists
 * together, so one index serves all three, and `UpdateLineRenderer` reads what the last extraction
 * left there.
 */
#include "geometry/path/BezierCurve.h"

#include "engine/render/LineRenderer.h"

namespace {

constexpr int SimpsonIntervals = 20;
constexpr int MostNewtonSteps = 1001;
constexpr float NewtonTolerance = 0.001f;
constexpr float DefaultPrecision = 0.1f;
constexpr std::size_t MostSpacedPoints = 250;

}  // namespace

// With a single handle, both ends refer to it. With none, the references stay as they were.
void BezierNode::FindControlPoints() {
    const auto handles = Owner().GetAllInChildren<BezierControlNode>();
    if (handles.empty()) return;
    controlPointStart = handles.front();
    controlPointEnd = handles.back();
}

void BezierNode::OnWake() {
    lastPosition = Owner().Position();
    FindControlPoints();
    if (controlPointStart) lastStartPosition = controlPointStart->Owner().Position();
    if (controlPointEnd) lastEndPosition = controlPointEnd->Owner().Position();
}

Vec3 BezierSegment::DeCasteljausAlgorithm(float t) const {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vec3 BezierSegment::DeCasteljausAlgorithmDerivative(float t) const {
    return (p3 - p0 + 3.f * (p1 - p2)) * (3 * t * t) + (p0 - 2.f * p1 + p2) * (6 * t) + (p1 - p0) * 3.f;
}

// Simpson's rule: the speeds are weighted 1, 4, 2, 4 and so on to 4, 1, which needs an even number
// of intervals.
float BezierSegment::GetLengthSimpsons(float tStart, float tEnd) const {
    const float h = (tEnd - tStart) / SimpsonIntervals;
    float sum = GetArcLengthIntegrand(tStart) + GetArcLengthIntegrand(tEnd);
    for (int i = 1; i < SimpsonIntervals; ++i) {
        sum += (i % 2 == 1 ? 4.f : 2.f) * GetArcLengthIntegrand(tStart + static_cast<float>(i) * h);
    }
    return h / 3 * sum;
}

float BezierSegment::FindTValue(float distance, float totalLength) const {
    if (totalLength <= 0) return 0;
    float t = distance / totalLength;
    for (int step = 0; step < MostNewtonSteps; ++step) {
        const float speed = GetArcLengthIntegrand(t);
        const float next = t - (GetLengthSimpsons(0, t) - distance) / (speed == 0 ? 1e-5f : speed);
        if (std::abs(next - t) < NewtonTolerance) break;
        t = next;
    }
    return t;
}

void BezierCurve::OnWake() {
    if (bezierNodes.empty()) CollectNodes();
    if (lineRenderer) lineRenderer->SetColors(outlineColor, outlineColor);
}

Ref<BezierNode> BezierCurve::AddNode(Vec3 position, Vec3 handleIn, Vec3 handleOut) {
    const Ref<Object> object = Owner().AddChild("Node", position);
    // "Out" is added before "In" because `FindControlPoints` takes the first handle as the
    // outgoing one and the last as the incoming one.
    object->AddChild("Out", handleOut)->Add<BezierControlNode>();
    object->AddChild("In", handleIn)->Add<BezierControlNode>();
    const Ref<BezierNode> node = object->Add<BezierNode>();
    node->FindControlPoints();
    CollectNodes();
    return node;
}

void BezierCurve::CollectNodes() {
    bezierNodes = Owner().GetAllInChildren<BezierNode>();
    if (bezierNodes.empty()) return;
    startPosition = bezierNodes.front()->Owner().Position();
    endPosition = loop ? startPosition : bezierNodes.back()->Owner().Position();
}

std::vector<BezierSegment> BezierCurve::Segments() const {
    std::vector<BezierSegment> segments;
    // Three nodes give two segments, or three in a loop, where the modulo leads the last node back
    // to the first. Adding on the left avoids `size() - 1`, which would wrap round for an empty
    // list.
    for (std::size_t i = 0; i + (loop ? 0 : 1) < bezierNodes.size(); ++i) {
        const Ref<BezierNode> from = bezierNodes[i], to = bezierNodes[(i + 1) % bezierNodes.size()];
        if (!from || !to || !from->controlPointStart || !to->controlPointEnd) return {};
        segments.push_back({from->Owner().Position(), from->controlPointStart->Owner().Position(),
                            to->controlPointEnd->Owner().Position(), to->Owner().Position()});
    }
    return segments;
}

float BezierCurve::GetCurveLength() const {
    float length = 0;
    for (const BezierSegment& segment : Segments()) length += segment.GetLengthSimpsons();
    return length;
}

std::vector<BezierSegment> BezierCurve::BeginExtraction(bool stretch) {
    doStretch = stretch;
    CollectNodes();
    pointList.clear();
    distanceList.clear();
    tangentList.clear();
    curveLength = 0;
    return Segments();
}

const std::vector<Vec3>& BezierCurve::CurveExtract(float precision, bool stretch) {
    curvePrecision = precision;
    const std::vector<BezierSegment> segments = BeginExtraction(stretch);
    if (segments.empty()) return pointList;

    Vec3 previous = startPosition;
    AddPoint(segments.front(), 0, previous);
    float rest = 0;
    for (const BezierSegment& segment : segments) rest = DivideCurveIntoSteps(segment, precision, stretch, rest);
    return pointList;
}

const std::vector<Vec3>& BezierCurve::CurveExtract(std::vector<float>& lengths, bool stretch) {
    float rest = 0;
    for (const BezierSegment& segment : BeginExtraction(stretch)) rest = DivideCurveIntoSteps(segment, lengths, rest);
    return pointList;
}

float BezierCurve::DivideCurveIntoSteps(const BezierSegment& segment, float precision, bool stretch, float rest) {
    const float length = segment.GetLengthSimpsons();
    float step = precision > 0 ? precision : DefaultPrecision;
    // The last step is added because the first point lies at `rest`, not a step after it. With a
    // length of 10, both steps 3 and a rest of 1, (10 + 3 - 1) / 3 gives 4 points, at 1, 4, 7 and
    // 10, and 13 - 10 = 3 is carried on.
    const int count = length > 0 ? Math::SaturateToInt((length + sectionLength - rest) / step) : 0;
    if (count <= 0) {
        if (!stretch) sectionLength = step;
        // A segment without points still uses up distance: a rest of 3 over a length of 1 leaves
        // 2.
        return rest - length;
    }
    if (stretch) step = length / static_cast<float>(count);
    sectionLength = step;

    Vec3 previous = segment.p0;
    float distance = rest;
    for (int i = 0; i < count; ++i, distance += step) AddPoint(segment, segment.FindTValue(distance, length), previous);
    return distance - length;
}

float BezierCurve::DivideCurveIntoSteps(const BezierSegment& segment, std::vector<float>& lengths, float rest) {
    const float length = segment.GetLengthSimpsons();
    Vec3 previous = segment.p0;
    // Here `rest` is the distance already covered since the last point, not the distance still to
    // go. Spacings of 4 on a length of 10 give points at 4 and 8 and return 2; the next segment
    // starts at -2, so its first point lies at 2.
    float distance = -rest;
    while (length > 0 && !lengths.empty() && distance + lengths.front() <= length) {
        distance += lengths.front();
        lengths.erase(lengths.begin());
        AddPoint(segment, segment.FindTValue(distance, length), previous);
        if (pointList.size() > MostSpacedPoints) break;
    }
    return length - distance;
}

void BezierCurve::AddPoint(const BezierSegment& segment, float t, Vec3& previous) {
    const Vec3 point = segment.DeCasteljausAlgorithm(t);
    // `exchange` yields the old point for measuring and leaves the new one for the next call.
    curveLength += glm::distance(std::exchange(previous, point), point);
    pointList.push_back(point);
    distanceList.push_back(curveLength);
    tangentList.push_back(segment.DeCasteljausAlgorithmDerivative(t));
}

void BezierCurve::UpdateLineRenderer() {
    if (bezierNodes.size() >= 2) UpdateLineRenderer(0, curveLength);
}

void BezierCurve::UpdateLineRenderer(float start, float end) {
    lineRendererPoints.clear();
    for (std::size_t i = 0; i < pointList.size(); ++i) {
        if (distanceList[i] >= start && distanceList[i] <= end) lineRendererPoints.push_back(pointList[i]);
    }
    if (!lineRenderer) return;

    lineRenderer->loop = loop;
    lineRenderer->SetColors(outlineColor, outlineColor);
    // A line needs two points. With fewer, the renderer is switched off and keeps its old
    // positions.
    lineRenderer->SetEnabled(lineRendererPoints.size() >= 2);
    if (!lineRenderer->IsEnabled()) return;
    lineRenderer->Owner().SetActive(true);
    lineRenderer->positions = lineRendererPoints;
}
