#pragma once

#include <string>
#include <vector>

#include "framework/components/TickedByChannel.h"
#include "geometry/mesh/MeshAlongSplineV2.h"

class BezierCurve;
class RandomSource;
class TreadmillPart;

/// A row of slats along a path. It can run as a conveyor, ripple as a wave, and leave gaps in a repeating pattern.
///
/// The path is cut into slots. On a conveyor each slat crosses its slot and takes over the next one, and the slat that
/// runs off the end comes back in at the start.
class Treadmill : public Component, public TickedByChannel {
public:
    using Parts = std::vector<Ref<TreadmillPart>>;

    // The row
    std::vector<Ref<Object>> meshPrefab;
    PREFAB_MODE prefabMode = PREFAB_MODE::ORDER;
    Ref<Object> UseThisRendererBounds;  ///< measured in place of every template
    Ref<BezierCurve> bezierCurve;
    Vec3 rotation;
    Vec3 scale{1};
    float spawnDist = 1;     ///< the gap between slats
    bool doStretch = false;  ///< widens the gaps until the row covers the path
    bool doRotate = false;   ///< turns each slat along the path
    std::string hideObjectList = "1,1,1,1";
    LayerMask layerForColliders = 0;
    Ref<PhysicsMaterial> physicMaterialForColliders;
    bool castShadows = false;
    bool receiveShadows = true;
    bool onPlayerLevelOnly = false;

    // The conveyor
    bool doAnimation = false;
    float AnimationSpeed = 1;  ///< slots a second; below 0 it runs backwards
    Vec3 scaleAtStartEnd{1};   ///< of a slat as it comes in or goes out
    float scaleTimeRatio = 1;  ///< the share of a slot over which it grows
    float velocityRatio = 0;   ///< the push on a racer, for each slot a second
    float velocityDuration = 0.5f;
    bool showUnusedPartAtStart = false, showUnusedPartAtEnd = false;

    // The wave
    bool doWaveAnimation = false;
    float waveAmplitude = 1;
    float waveLength = 1;       ///< degrees of phase for each unit of path
    float waveSpeed = 1;        ///< degrees of phase a second
    float wavePos = 0;          ///< in units of path
    float waveSmoothRatio = 0;  ///< the share of the path over which it dies down, at each end

    void Build();
    void Clear();
    /// Once a physics step.
    void DoUpdate();

    /// In the order of the slots. A conveyor's spare slat is not among them.
    const Parts& parts() const { return treadmillPartsList; }

    static float Map(float x, float x1, float x2, float y1, float y2) { return y1 + (x - x1) * (y2 - y1) / (x2 - x1); }
    static float Map01(float x, float y1, float y2) { return Math::LerpUnclamped(y1, y2, x); }
    static Vec3 Vector3Map01(float x, Vec3 a, Vec3 b) { return Math::LerpUnclamped(a, b, x); }
    /// The highest layer in the mask.
    static int ToLayer(LayerMask bitmask) { return bitmask == 0 ? 0 : Tiler::ToLayer(bitmask); }

private:
    void OnStart() override;
    void OnDestroy() override { Clear(); }

    bool IsOnPlayersLevel() const;
    bool RunsBackwards() const { return AnimationSpeed < 0; }

    void UpdateMeshPrefab();
    float LengthOf(const Object& prefab) const;
    int NextIndex(int previous, RandomSource& random);
    void AddPart(const std::vector<Vec3>& points, int index, float along);
    void Dress(const Object& part) const;

    void ReadPattern();
    void DealPattern(const std::vector<Vec3>& points);
    void ShowByPattern(const TreadmillPart& part);

    void Convey();
    void ShiftSlots(bool forward);
    void ScaleEnd(TreadmillPart& part, float fromEnd) const;
    Quat RotationAlong(Vec3 tangent, const TreadmillPart& part) const;
    /// 0 at the path's ends, and 1 where the wave has its full height.
    float WaveRamp(float along) const;
    Vec3 WaveOffset(Vec3 tangent, float along) const;

    bool isStarted = false;
    Parts treadmillPartsList;
    Ref<TreadmillPart> treadmillPartTMP1;  ///< the spare
    std::vector<int> prefabIndex;
    std::vector<float> spawnLengths;  ///< from the slat before
    float splineLength = 0;
    bool yoyoDirect = true;
    float catmullPos = 0;  ///< how far through their slots the slats are, 0 to 1
    std::vector<bool> hideObjectArray;
    std::size_t hideObjectIndex = 0;
    float waveTimer = 0;  ///< seconds that the wave has run
};
