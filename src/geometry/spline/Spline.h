#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Transient.h"
#include "engine/scene/Component.h"
#include "geometry/spline/CubicBezierCurve.h"

enum class ListChangeType { Add, Insert, Remove, clear };

template <class T>
struct ListChangedEventArgs {
    ListChangeType type = ListChangeType::clear;
    std::vector<T*> newItems;
    std::vector<T*> removedItems;
    int insertIndex = 0;
    int removeIndex = 0;
};

/// A smooth line through a list of nodes, in its object's local space.
class Spline : public Component {
public:
    using NodeListChange = ListChangedEventArgs<SplineNode>;
    using ListChangeHandler = Event<Spline&, const NodeListChange&>;
    using Curves = std::vector<std::shared_ptr<CubicBezierCurve>>;

    int NodeCount() const { return static_cast<int>(nodes.size()); }
    /// Throws when there is no such node.
    SplineNode& Node(int index) const { return *nodes.at(static_cast<std::size_t>(index)); }
    /// -1 for a node of another spline.
    int IndexOf(const SplineNode& node) const;

    /// Both keep a copy of `node`, and return that.
    SplineNode& AddNode(const SplineNode& node);
    SplineNode& InsertNode(int index, const SplineNode& node);
    /// Throws rather than leave fewer than two.
    void RemoveNode(const SplineNode& node);
    /// Takes the other's positions and directions only.
    void CopySpline(const Spline& other);
    /// Back to the two nodes of a fresh spline.
    void Reset();

    /// A loop keeps its first and last node identical.
    bool IsLoop() const { return isLoop; }
    void SetIsLoop(bool loop);

    float Length() const;
    /// Throws outside 0..`Length()`. None only when there is no curve.
    std::optional<CurveSample> GetSampleAtDistance(float d) const;
    /// A time is a node's index plus a fraction. These throw outside the spline.
    CurveSample GetSample(float t) const;
    CubicBezierCurve& GetCurve(float t) const;
    int GetNodeIndexForTime(float t) const;
    const Curves& GetCurves() const;

    Event<> CurveChanged;
    ListChangeHandler NodeListChanged;

private:
    /// A copy of the list has nodes of its own.
    struct NodeList : std::vector<std::shared_ptr<SplineNode>> {
        NodeList() = default;
        NodeList(const NodeList& other);
    };
    struct LoopEnd {
        std::shared_ptr<SplineNode> node;
        Subscription changed{};
    };
    struct LoopBinding {
        LoopEnd start, end;
        bool copying = false;
    };

    void OnEnable() override;

    std::shared_ptr<CubicBezierCurve> MakeCurve(std::size_t startNode) const;
    void DropCurves();
    void AfterEdit(const NodeListChange& change);
    void UpdateAfterCurveChanged();
    void UpdateLoopBinding();
    void CopyLoopEnd(const SplineNode& from, SplineNode& to);

    NodeList nodes;
    bool isLoop = false;
    mutable Transient<Curves> curves;                ///< a copy makes its own on first use
    mutable Transient<std::optional<float>> length;  ///< none while out of date
    Transient<LoopBinding> loopBinding;
};
