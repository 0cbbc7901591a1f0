#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Vocabulary.h"
#include "framework/settings/ListAssets.h"

class MeshAlongSplineV2;

class Spline;
class SplineSmoother;

/// Draws the opponent's stroke for it. The spline is on a child, which the racer takes away.
class ArmShape : public QvMonoBehaviour {
public:
    Ref<SOArmList> ArmList;
    float splineDeformRatio = 0;  ///< each point is off by up to this much
    bool randomOrientation = false;
    Ref<Spline> spline;
    Ref<MeshAlongSplineV2> meshAlongSpline;
    Ref<SplineSmoother> splineSmoother;
    bool castShadows = true;
    bool receiveShadows = false;
    std::vector<Ref<GlobalString>> portionFeatures;  ///< the ground that the spline's own shape suits
    float meshNormalShift = 0.1f;

    /// Builds a recorded shape that suits the feature, using up entries of `indexList`. Without a feature or a list, it
    /// builds the shape that the spline already has.
    void Init(const std::optional<std::string>& portionFeature, std::vector<int>* indexList, bool canGoFast);
    /// An unused shape of one of those types; failing that a used one; failing that any. Null when there are none.
    const ArmShapeList* PickRandomArm(const std::vector<ARM_TYPE>& armTypes, std::vector<int>& indexList) const;
    /// `dontRevert` keeps a hook turned the way it was recorded.
    void DrawSpline(const std::vector<Vec3>& wayPoints, Spline& tmpSpline, MeshAlongSplineV2& tmpMeshAlongSpline,
                    bool dontRevert);
    void Clear();
    bool IsArmListNull() const { return !ArmList; }
};
