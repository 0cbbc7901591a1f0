#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Assets.h"

namespace MorvekPackages::Tech::Items {

/// How one property of a particle gets from one value to another. It never overshoots.
struct Curve {
    // clang-format off
    enum Type {
        Custom,
        QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, ExpoIn, ExpoOut, ExpoInOut,
        CircIn, CircOut, CircInOut, Linear, Spring, BounceIn, BounceOut, BounceInOut,
        BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
    };
    // clang-format on

    bool useCurve = true;  ///< off, the property is left alone
    bool reversed = false;
    AnimationCurve curve;         ///< for `Custom`
    int curveTypeIndex = Custom;  ///< any number that is no `Type` is linear
};

/// The ring over which particles scatter, from `radiusMin` to `radiusMax` times `radiusFactor` canvas units.
struct Disc {
    Vec3 center{0}, normal{0};
    float range = 360;
    float radiusMin = 1, radiusMax = 1.2f, radiusFactor = 100;
};

/// One look of a reward's burst: the icons scatter ("appearing"), hang, and fly to the counter ("grouping").
class ItemAnimationData : public Asset {
public:
    float delayAppearing = 1;  ///< seconds that the scatter takes
    Disc disc;
    float dispersion = 1;  ///< the share of a full turn that it covers
    Curve scaleAppearing;
    Vec3 startScaleAppearing{0}, endScaleAppearing{0};
    Curve speedAppearing;

    float delayAfterAppear = 0;
    float delayGrouping = 1;  ///< seconds that each flight takes
    bool allTogether = false;
    float delayBetweenRewards = 0;
    Curve scaleGrouping;
    Vec3 endScaleGrouping{0};
    Curve speedGrouping;

    bool waveMovement = false;
    Vec3 waveAxis{0};
};

}  // namespace MorvekPackages::Tech::Items
