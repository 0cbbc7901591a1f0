/*
 * Keeps a list of nodes with one curve for each neighbouring pair, and answers length and sample
 * queries over the whole chain. Curve i joins nodes i and i + 1, so an insertion or a removal has
 * to mend both lists in step. Edits end in AfterEdit(), which completes the curves, forgets the
 * length, tells the listeners and binds the loop again. A change inside a curve arrives through
 * UpdateAfterCurveChanged() instead, which forgets the length and raises CurveChanged.
 */
#include "geometry/spline/Spline.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {
/// A distance this little past a curve's end is that end, not the start of the next curve.
constexpr float EndTolerance = 0.0001f;
}  // namespace

// The base copy shares the nodes, so each pointer is then replaced by one to a copy. Otherwise
// moving a node would move it in both splines.
Spline::NodeList::NodeList(const NodeList& other) : vector(other) {
    for (auto& node : *this) node = std::make_shared<SplineNode>(*node);
}

void Spline::OnEnable() {
    DropCurves();
    GetCurves();
    NodeListChanged.Raise(*this, {ListChangeType::clear});
    UpdateAfterCurveChanged();
}

int Spline::IndexOf(const SplineNode& node) const {
    const auto found = std::ranges::find(nodes, &node, &std::shared_ptr<SplineNode>::get);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

SplineNode& Spline::AddNode(const SplineNode& node) {
    SplineNode& added = *nodes.emplace_back(std::make_shared<SplineNode>(node));
    AfterEdit({.type = ListChangeType::Add, .newItems = {&added}});
    return added;
}

SplineNode& Spline::InsertNode(int index, const SplineNode& node) {
    if (index == 0) throw std::invalid_argument("Can't insert a node at index 0");
    if (index < 0 || index >= NodeCount()) throw std::out_of_range(fmt::format("There is no node at index {}", index));
    // The curves must be complete before the list grows, because a later fill would count the new
    // node and append at the end.
    GetCurves();
    // Putting X at 1 into A, B, C turns the curves AB, BC into AX, XB, BC: XB is new at 1, and
    // curve 0 is led to X.
    const auto added = *nodes.insert(nodes.begin() + index, std::make_shared<SplineNode>(node));
    curves->insert(curves->begin() + index, MakeCurve(index));
    (*curves)[index - 1]->ConnectEnd(added);
    AfterEdit({.type = ListChangeType::Insert, .newItems = {added.get()}, .insertIndex = index});
    return *added;
}

void Spline::RemoveNode(const SplineNode& node) {
    if (NodeCount() <= 2) throw std::invalid_argument("Can't remove the node because a spline needs at least 2 nodes.");
    const int index = IndexOf(node);
    if (index < 0) throw std::invalid_argument("Can't remove a node of another spline.");
    GetCurves();
    const bool isLast = index == NodeCount() - 1;
    // Keeps the node alive until the listeners have run, as the change carries only a raw pointer
    // to it.
    const auto removed = nodes[index];
    // The curve that leaves the node goes, or for the last node the one that arrives. Removing B
    // from A, B, C drops BC and leads AB to C; removing C drops BC and leaves AB as it is.
    const auto dropped = curves->begin() + (isLast ? index - 1 : index);
    (*dropped)->Disconnect();
    curves->erase(dropped);
    nodes.erase(nodes.begin() + index);
    if (index > 0 && !isLast) (*curves)[index - 1]->ConnectEnd(nodes[index]);
    AfterEdit({.type = ListChangeType::Remove, .removedItems = {removed.get()}, .removeIndex = index});
}

void Spline::CopySpline(const Spline& other) {
    // This copies the pointers, not the nodes, and so keeps them alive through the clear below
    // when a spline is copied onto itself.
    const std::vector<std::shared_ptr<SplineNode>> originals = other.nodes;
    DropCurves();
    nodes.clear();
    for (const auto& node : originals) AddNode({node->Position(), node->Direction()});
    AfterEdit({ListChangeType::clear});
}

void Spline::Reset() {
    DropCurves();
    nodes.clear();
    AddNode({{5, 0, 0}, {5, 0, -3}});
    AddNode({{10, 0, 0}, {10, 0, 3}});
    AfterEdit({ListChangeType::clear});
}

void Spline::AfterEdit(const NodeListChange& change) {
    // Curves and length are put right before the listeners run, since they may query the spline.
    // The loop comes last, as the edit may have changed which nodes are the ends.
    GetCurves();
    length->reset();
    NodeListChanged.Raise(*this, change);
    UpdateAfterCurveChanged();
    UpdateLoopBinding();
}

// Adds missing curves at the end only, so a gap further in is the caller's to mend. Comparing with
// curves + 1 also holds for an empty list, where nodes.size() - 1 would wrap around.
const Spline::Curves& Spline::GetCurves() const {
    while (curves->size() + 1 < nodes.size()) curves->push_back(MakeCurve(curves->size()));
    return *curves;
}

std::shared_ptr<CubicBezierCurve> Spline::MakeCurve(std::size_t startNode) const {
    auto curve = std::make_shared<CubicBezierCurve>(nodes[startNode], nodes[startNode + 1]);
    // Const queries build curves on demand, yet a change in one must reset the length and raise an
    // event, hence the cast.
    curve->Changed.Subscribe(const_cast<Spline*>(this), &Spline::UpdateAfterCurveChanged);
    return curve;
}

void Spline::DropCurves() {
    // Others may hold a curve too, so dropping our pointer alone need not stop it from following
    // the nodes.
    for (const auto& curve : *curves) curve->Disconnect();
    curves->clear();
    length->reset();
}

void Spline::UpdateAfterCurveChanged() {
    length->reset();
    CurveChanged.Raise();
}

float Spline::Length() const {
    if (!*length) {
        float sum = 0;
        for (const auto& curve : GetCurves()) sum += curve->Length();
        *length = sum;
    }
    return **length;
}

std::optional<CurveSample> Spline::GetSampleAtDistance(float d) const {
    if (d < 0 || d > Length()) {
        throw std::invalid_argument(
            fmt::format("Distance must be between 0 and spline length ({0}). Given distance was {1}.", Length(), d));
    }
    const Curves& all = GetCurves();
    // With curves 4 and 6 long, a distance of 7 leaves 3 after the first and is sampled at 3 on
    // the second. A distance of 4.00005 is clamped to 4, the end of the first.
    for (const auto& curve : all) {
        const float curveLength = curve->Length();
        // The last curve takes whatever the subtractions have left over.
        if (d < curveLength + EndTolerance || curve == all.back()) {
            return curve->GetSampleAtDistance(Math::Clamp(d, 0, curveLength));
        }
        d -= curveLength;
    }
    return std::nullopt;
}

int Spline::GetNodeIndexForTime(float t) const {
    const int last = NodeCount() - 1;
    // Written as a negated range, the test rejects NaN as well.
    if (!(t >= 0 && t <= static_cast<float>(last))) {
        throw std::invalid_argument(
            fmt::format("Time must be between 0 and last node index ({0}). Given time was {1}.", last, t));
    }
    // The last node starts no curve, so of three nodes both 1.4 and 2 give index 1. GetSample()
    // then asks that curve for 0.4 or for its end, 1.
    return std::min(static_cast<int>(t), last - 1);
}

// With a single node, time 0 gives index -1, which at() sees as a huge one and rejects.
CubicBezierCurve& Spline::GetCurve(float t) const { return *GetCurves().at(GetNodeIndexForTime(t)); }

CurveSample Spline::GetSample(float t) const {
    return GetCurve(t).GetSample(t - static_cast<float>(GetNodeIndexForTime(t)));
}

void Spline::SetIsLoop(bool loop) {
    isLoop = loop;
    UpdateLoopBinding();
}

void Spline::UpdateLoopBinding() {
    LoopEnd& start = loopBinding->start;
    LoopEnd& end = loopBinding->end;
    // The old ends are let go first, so that a node which is no longer an end stops driving the
    // loop.
    for (LoopEnd* bound : {&start, &end}) {
        if (bound->node) bound->node->Changed.Unsubscribe(bound->changed);
        *bound = {};
    }
    if (!isLoop || nodes.empty()) return;

    start.node = nodes.front();
    end.node = nodes.back();
    start.changed = start.node->Changed.Subscribe(this, [this, &start, &end] { CopyLoopEnd(*start.node, *end.node); });
    end.changed = end.node->Changed.Subscribe(this, [this, &start, &end] { CopyLoopEnd(*end.node, *start.node); });
    // On binding, the first node's values win. Later changes are copied from whichever end was
    // changed.
    CopyLoopEnd(*start.node, *end.node);
}

void Spline::CopyLoopEnd(const SplineNode& from, SplineNode& to) {
    // Each setter below makes the other end raise Changed, and its handler would copy a
    // half-updated node back. The flag turns that nested call away.
    if (std::exchange(loopBinding->copying, true)) return;
    to.SetPosition(from.Position());
    to.SetDirection(from.Direction());
    to.SetRoll(from.Roll());
    to.SetScale(from.Scale());
    to.SetUp(from.Up());
    loopBinding->copying = false;
}
