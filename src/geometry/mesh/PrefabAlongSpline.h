#pragma once

#include "engine/scene/Object.h"

class Spline;

/// Scatters copies of a template along the nearest spline above it. Each range adds a random amount to its value.
class PrefabAlongSpline : public Component {
public:
    Ref<Object> prefab;
    float spacing = 1, spacingRange = 0;
    float scale = 1, scaleRange = 0;
    float offset = 0, offsetRange = 0;  ///< to the side
    bool isRandomYaw = false;
    int randomSeed = 0;

    Ref<Object> generated;  ///< holds the copies
    bool toUpdate = true;   ///< the spline has changed since the copies were cleared

    void Sow();
    void DestroyAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void MarkForUpdate() { toUpdate = true; }

    Ref<Spline> spline;
};
