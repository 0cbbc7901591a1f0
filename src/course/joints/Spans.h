#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"
#include "framework/components/TickedByChannel.h"

class Material;
class MeshRenderer;

/// One plank of a `Bridge`. Its object's x scale is its width.
class BridgePlank : public Component {
public:
    Ref<HingeJoint> joint;
    Ref<MeshRenderer> meshRenderer;
    Ref<Rigidbody> rigidBody;
};

/// One link of a `Rope`. Its renderer is on the same object.
class RopePart : public Component {
public:
    Ref<HingeJoint> joint;
    Ref<Rigidbody> rigidBody;
};

/// One link of a `Chain`.
class ChainObject : public Component {
public:
    /// Lets it move only up and down, on a spring from `connected`.
    void BuildObject(Ref<Rigidbody> connected, float mass, float spring, float damper);
};

namespace Orlam {

/// Planks that hang from one another between two anchors. It calms or rebuilds itself if the simulation runs away.
class Bridge : public Component, public TickedByChannel {
public:
    int length = 0;                     ///< in planks
    float spaceBetweenPlanks = 1.125f;  ///< their pitch, in plank widths
    float plankMass = 0.2f;
    Ref<BridgePlank> prefab;
    Ref<Object> objectsParent;
    Ref<Object> bridgeBegin, bridgeEnd;    ///< each with a kinematic body
    std::vector<Ref<Material>> materials;  ///< used in turn; with none the planks keep their own

    void Build();
    void Clear();
    void OnFixedUpdate(bool started);

private:
    void OnWake() override { Build(); }

    std::vector<Ref<Joint>> joints;
    int countCata = 0;  ///< checks that have found a joint overloaded
};

/// A row of sprung links that sink under a racer, centred on the chain.
class Chain : public Component {
public:
    int length = 0;  ///< in links
    float objectsMass = 0.2f, objectsSpring = 100, objectsDamper = 8;
    std::vector<Ref<Object>> prefabs;  ///< used in turn
    Ref<Object> objectsParent;
    float spaceX = 0;

    /// A missing template, or one with no renderer, ends the chain there.
    void Build();
    void Clear();
    /// Measures the links anew, and returns their widths' sum; -1 when one can't be measured.
    float ChainLengthRecalculateMeshes();
    float ChainLength() const;

private:
    void OnWake() override { Build(); }

    Ref<Object> PrefabFor(int link) const { return prefabs[static_cast<std::size_t>(link) % prefabs.size()]; }

    std::vector<Ref<MeshRenderer>> _meshRenderers;  ///< one for each link
};

/// Hinged links that hang from a fixed point, with a weight at the end.
class Rope : public Component {
public:
    int length = 12;       ///< in links
    Ref<Object> ropeBase;  ///< at local zero
    Ref<RopePart> prefab;
    Ref<Object> ropeTip;  ///< may be none
    float ropeTipMass = 10;

    void Build();
    void Clear();

private:
    void OnStart() override { Build(); }

    void HangTip(Object& lastLink) const;
};

/// All the ropes below it.
class RopeGroup : public Component {
public:
    void BuildRopes() const;
    void ClearRopes() const;
};

}  // namespace Orlam
