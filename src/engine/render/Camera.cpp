/*
 * Keeps the list of running cameras and converts between world, viewport and screen points. The
 * conversions and the projection share HalfExtentAt, so that a picked point agrees with the drawn
 * one. The camera looks along positive z in its own space.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace {

std::vector<Camera*> running;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // GLM stores columns, hence the transpose. A point is in view while -w <= x <= w in clip
    // space, so w + x and w - x give two planes that face inwards; y and z likewise.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // The last term is the box's reach along the normal: for the plane x + 5 >= 0, a box
        // centred at x = -6 that extends 2 gives 1 and counts as inside.
        return glm::dot(normal, bounds.center) + plane.w + glm::dot(glm::abs(normal), bounds.extents) >= 0;
    });
}

Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(running, [](Camera* camera) { return camera->Owner().tag == "MainCamera"; });
    return found == running.end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::All() { return running; }

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

// At 60 degrees and a distance of 10, half the height is about 5.77.
Vec2 Camera::HalfExtentAt(float distance) const {
    return Vec2(Aspect(), 1) *
           (orthographic ? orthographicSize : distance * std::tan(fieldOfView * Math::DegToRad / 2));
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfExtentAt(seen.z);
    // At distance 0 a perspective view has no extent to divide by. Behind the camera the extent is
    // negative and mirrors the point, so callers must look at z.
    return {half.y == 0 ? Vec2(0) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
    const Vec2 slope = orthographic ? Vec2(0) : (point / PixelSize() * 2.f - 1.f) * HalfExtentAt(1);
    return {ScreenToWorld({point, nearClip}), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec3 Camera::ViewDirectionAt(Vec3 point) const {
    return orthographic ? Owner().Forward() : Math::Normalize(point - Owner().Position());
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Quat unturn = glm::inverse(Owner().Rotation());
    return projection * Math::Compose(unturn * -Owner().Position(), unturn, Vec3(1));
}

void Camera::OnEnable() { running.push_back(this); }

void Camera::OnDisable() { std::erase(running, this); }
