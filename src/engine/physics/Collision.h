#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< out of the other collider, towards this one
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// Two solid colliders touching, as one of them sees it. It reaches the components of that collider's object and those
/// of its body's object.
struct Collision {
    Ref<Collider> collider;    ///< the other one
    Ref<Rigidbody> rigidbody;  ///< the other one's body, or none
    Ref<Object> object;        ///< the object of that body, or of the collider when it is static
    Ref<Collider> thisCollider;
    std::vector<ContactPoint> contacts;  ///< none when they part
};
