#pragma once

#include "geometry/mesh/MeshAlongSplineV2.h"

class QvParticleSystem;

/// One look of the arms: its tiles, and what goes with them.
struct ElementSkinUpgrade : TileSkin {
    std::vector<Ref<Material>> handMaterials;
    std::vector<Ref<Object>> handGameObjectsPrefab;
    Vec3 handScale{1};
    std::vector<Ref<QvParticleSystem>> particlesWhenTouchingFloorPrefab;
    std::vector<Ref<Object>> trailsPrefab;
};

/// One look of the ground.
struct SplineSkin {
    std::vector<Ref<Object>> groundPrefabs;
};

/// A list of looks of any kind.
template <class T>
class UpgradePack : public Asset {
public:
    std::vector<T> elements;

    void AddNewOne() { elements.emplace_back(); }
};

/// Marks an object on which arms are tried out.
class ArmCreationTool : public Component {};
