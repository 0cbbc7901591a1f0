/*
 * Carries poses between scene objects and Bullet's types, and chains them by multiplication, the
 * inner pose being applied first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/Object.h"

namespace Physics::Backend {

/// A place and a turn. Scale is baked into the shapes.
struct Pose {
    Vec3 position;
    Quat rotation;

    static Pose Of(const Object& object) { return {object.Position(), glm::normalize(object.Rotation())}; }

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    // Takes the position off first and then turns back: (1, 2, 3) without a turn becomes (-1, -2,
    // -3). A conjugate is the inverse of a unit quaternion only, which is why the conversions into
    // a pose normalise.
    Pose Inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Quat takes w first, btQuaternion takes it last.
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

inline float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace Physics::Backend
