/*
 * Answers ray, ball-sweep and ball-overlap queries against the fixtures of a space. `Cast`
 * normalises the ray, gathers candidates, sorts them by `Id` and keeps the nearest hit that
 * `CastOn` reports. `CastOn` works in the shape's space: it shortens the ray to a box around the
 * shape, then clips it to faces or hands it to Bullet, and maps the result back. The three helpers
 * it picks from leave the collider null and count distance from the shortened start, so `CastOn`
 * fills in both.
 */
#include "engine/physics/backend/Casts.h"

#include <algorithm>

#include "engine/physics/backend/Fixture.h"

namespace Physics::Backend {
namespace {

constexpr float LongestCast = 1e5f;
// Gap left between the box and a restarted cast, so that it begins clear of the shape instead of
// touching it.
constexpr float RunUp = 0.1f;

/// The stretch of a ray that lies behind every face it has been clipped to.
struct Span {
    float enter = 0;
    float exit = 0;
    Vec3 normal;  ///< of the face entered last; zero when the ray began inside

    bool IsEmpty() const { return enter > exit; }

    // Height along the ray is `height + climb * t`, which reaches zero at `-height / climb`. A
    // start 2 above a face with a climb of -0.5 enters at 4. Falling towards a face moves `enter`
    // up, and rising from it moves `exit` down.
    void Clip(const Ray& ray, const Face& face) {
        const float height = face.HeightOf(ray.origin);
        const float climb = glm::dot(face.normal, ray.direction);
        if (climb > 0) {
            exit = std::min(exit, -height / climb);
        } else if (climb == 0) {
            // A parallel ray above the face can't get behind it. As `enter` starts at 0 and only
            // grows, an `exit` of -1 leaves the span empty for good.
            if (height > 0) exit = -1;
        } else if (-height / climb > enter) {
            enter = -height / climb;
            normal = face.normal;
        }
    }
};

// These work in the shape's own space.

std::optional<RaycastHit> RayOnFaces(const Shape& shape, const Ray& ray, float length) {
    Span span{0, length};
    for (const Face& face : shape.Faces()) span.Clip(ray, face);
    // A ray that starts inside, or on a face and heading in, has entered no face and so hits
    // nothing.
    if (span.IsEmpty() || span.normal == Vec3(0)) return std::nullopt;
    return RaycastHit{nullptr, ray.At(span.enter), span.normal, span.enter};
}

std::optional<RaycastHit> RayOnShape(const Shape& shape, const Ray& ray, float length) {
    const btTransform from = ToBullet(Pose{ray.origin}), to = ToBullet(Pose{ray.At(length)});
    btCollisionObject target;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &target, &shape.Bullet(), btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;
    return RaycastHit{nullptr, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      result.m_closestHitFraction * length};
}

// The distance returned is how far the ball's centre travels, while the point is where the
// surfaces touch.
std::optional<RaycastHit> BallOnShape(const Shape& shape, const Ray& ray, float length, const btSphereShape& ball) {
    const btTransform from = ToBullet(Pose{ray.origin}), to = ToBullet(Pose{ray.At(length)});
    btCollisionObject target;
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, from, to, &target, &shape.Bullet(), btTransform::getIdentity(), result,
                                        0);
    if (!result.hasHit()) return std::nullopt;
    return RaycastHit{nullptr, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      result.m_closestHitFraction * length};
}

std::optional<RaycastHit> CastOn(const Fixture& fixture, const Ray& worldRay, float radius, float maxDistance) {
    const Shape& shape = fixture.Geometry();
    const Pose pose = fixture.WorldPose();
    // A pose holds no scale, so distances measured in the shape's space are also true in the
    // world.
    const Pose back = pose.Inverse();
    const Ray whole{back * worldRay.origin, back.rotation * worldRay.direction};

    // A cast from far away starts again close to the shape, where floats are fine enough.
    Span near{0, maxDistance};
    for (Vec3 axis : {Math::Right, Math::Up, Math::Forward}) {
        // With a half-size of 1 and a radius of 0, reach is 1.1: a ray coming straight in from
        // 1000 away restarts at 998.9 and is 2.2 long.
        const float reach = glm::dot(shape.Extents(), axis) + radius + RunUp;
        near.Clip(whole, {axis, reach});
        near.Clip(whole, {-axis, reach});
    }
    if (near.IsEmpty()) return std::nullopt;
    const Ray ray{back * worldRay.At(near.enter), whole.direction};
    const float length = near.exit - near.enter;

    const btSphereShape ball(radius);
    // A start that already touches the shape gives no hit on either path: `RayOnFaces` finds no
    // normal, and `Overlaps` stops the other two.
    std::optional<RaycastHit> hit;
    if (radius == 0 && shape.IsPolyhedron())
        hit = RayOnFaces(shape, ray, length);
    else if (!shape.Overlaps({}, ball, {ray.origin}))
        hit = radius == 0 ? RayOnShape(shape, ray, length) : BallOnShape(shape, ray, length, ball);
    if (!hit) return std::nullopt;
    return RaycastHit{fixture.Source(), pose * hit->point, Math::Normalize(pose.rotation * hit->normal),
                      near.enter + hit->distance};
}

}  // namespace

std::optional<RaycastHit> Cast(Space& space, Ray ray, float radius, float maxDistance, const FixtureFilter& accepts) {
    ray.direction = Math::Normalize(ray.direction);
    if (ray.direction == Vec3(0) || !Math::IsFinite(ray.At(1)) || !(maxDistance > 0)) return std::nullopt;
    // An infinite distance passes the test above, and this keeps the ray's end finite.
    maxDistance = std::min(maxDistance, LongestCast);

    std::vector<const Fixture*> candidates;
    space.CollectAlong(ray.origin, ray.At(maxDistance), radius, candidates);
    // With the strict comparison below, equal distances go to the lowest `Id`, whatever order the
    // space gave.
    std::ranges::sort(candidates, {}, &Fixture::Id);

    std::optional<RaycastHit> nearest;
    for (const Fixture* fixture : candidates) {
        if (!accepts(*fixture)) continue;
        const std::optional<RaycastHit> hit = CastOn(*fixture, ray, radius, maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<Ref<Collider>> Overlapping(Space& space, Vec3 center, float radius, const FixtureFilter& accepts) {
    std::vector<const Fixture*> candidates;
    // The box reaches further than the ball, 3.46 at its corners for a radius of 2, hence the
    // exact test below.
    space.Collect({center, Vec3(radius)}, candidates);
    std::ranges::sort(candidates, {}, &Fixture::Id);

    const btSphereShape ball(radius);
    std::vector<Ref<Collider>> found;
    for (const Fixture* fixture : candidates)
        if (accepts(*fixture) && fixture->Geometry().Overlaps(fixture->WorldPose(), ball, {center}))
            found.push_back(fixture->Source());
    return found;
}

}  // namespace Physics::Backend
