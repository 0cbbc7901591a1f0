#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"

class Rigidbody;

namespace Orlam {

/// Holds bodies in the air until it is activated.
class FallingObjectsTrap : public Component {
public:
    std::vector<Ref<Rigidbody>> doorRigidBodies;

    void Activate();
};

/// Springs a trap the first time that something on one of its layers touches it.
class FallingObjectsActivator : public Component {
public:
    Ref<FallingObjectsTrap> trap;  ///< the one at or above it, when none is given
    LayerMask triggerLayer = 0;

private:
    void OnWake() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool _activated = false;
};

}  // namespace Orlam

enum class HAPTIC_STRENGTH { NONE, SELECTION, LIGHT, MEDIUM, HEAVY };

/// Keeps the bodies below it out of the simulation, where they cost nothing and can't topple, until a racer reaches
/// one of them.
class RigidbodyActivation : public Component {
public:
    Ref<Rigidbody> rigidbody;  ///< holds the others together, or is itself what falls when there are none
    HAPTIC_STRENGTH hapticStrength = HAPTIC_STRENGTH::NONE;

private:
    struct Piece {
        Ref<Object> object;
        float mass;
        int constraints;
    };

    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    void PlayHaptic() const;

    std::vector<Piece> pieces;
    std::vector<Ref<Collider>> colliderList;
    bool isActive = false;
};

/// Hides a loose piece that has fallen off the course, once it is well below the portion that it belongs to. It would
/// otherwise tumble on through the picture, under the course and over whatever is shown at the bottom. It is only
/// hidden: the piece falls on until a destroyer meets it, as it always did, so the race is the same to the last bit.
class SinksOutOfSight : public Component {
public:
    float depth = 10;  ///< below the portion's start, in its units

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Object> portion;
};

/// Breaks a mesh into flying triangles.
class MeshTriangulator {
public:
    /// Hides the object, and leaves a loose body for each of its triangles, which goes after a while.
    static void Triangulate(Object& source);
};

/// Shatters when the player taps its collider.
class Structure : public Component {
    void OnFrame() override;
};

/// A gem that flies off when anything touches it.
class DiamondContainer : public Component {
public:
    Ref<Collider> col;
    Ref<Object> t;       ///< what is seen of it
    Ref<Object> parent;  ///< where that rests

    void DOOnTriggerEnter(const Collider& other);

private:
    void OnEnable() override;

    bool alreadyAnimated = false;
};

/// Passes what enters its trigger on to a `DiamondContainer`.
class DiamondCollisionListener : public Component {
public:
    Ref<DiamondContainer> diamondContainer;

private:
    void OnTriggerEnter(Collider& other) override { diamondContainer->DOOnTriggerEnter(other); }
};

/// Raises an event when a collider with one of its tags enters its trigger, and another when it leaves.
class Trigger : public Component {
public:
    std::vector<std::string> TriggerTags;
    Event<> OnEnter, OnExit;

    static bool CheckForTriggerTag(const std::vector<std::string>& tags, const std::string& tag);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
