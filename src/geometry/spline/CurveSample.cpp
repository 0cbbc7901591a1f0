/*
 * Blends samples and turns one into the axes along which a mesh is laid. Rotation() and BendFrame
 * both start from FrameOf(), and GetBent() goes through BendFrame, so a lone vertex and a whole
 * ring bend alike.
 */
#include "geometry/spline/CurveSample.h"

namespace {

/// The binormal, the normal and the tangent.
glm::mat3 FrameOf(const CurveSample& sample) {
    const Vec3 rolledUp = sample.roll == 0 ? sample.up : Math::AngleAxis(sample.roll, Math::Forward) * sample.up;
    const Vec3 binormal = Math::Normalize(glm::cross(rolledUp, sample.tangent));
    // An up that is parallel to the tangent has a zero cross product with it, which spans no
    // frame, so LookRotation picks one.
    if (binormal == Vec3(0)) return glm::mat3_cast(Math::LookRotation(sample.tangent, rolledUp));
    return {binormal, glm::cross(sample.tangent, binormal), sample.tangent};
}

}  // namespace

CurveSample CurveSample::Lerp(const CurveSample& a, const CurveSample& b, float t) {
    return {Math::Lerp(a.location, b.location, t),
            Math::Normalize(Math::Lerp(a.tangent, b.tangent, t)),
            Math::Lerp(a.up, b.up, t),
            Math::Lerp(a.scale, b.scale, t),
            Math::Lerp(a.roll, b.roll, t),
            Math::Lerp(a.distanceInCurve, b.distanceInCurve, t),
            Math::Lerp(a.timeInCurve, b.timeInCurve, t)};
}

Quat CurveSample::Rotation() const { return glm::normalize(glm::quat_cast(FrameOf(*this))); }

MeshVertex CurveSample::GetBent(const MeshVertex& vertex) const {
    const BendFrame frame(*this);
    return {frame.Position(vertex.position), frame.Normal(vertex.normal), vertex.uv};
}

BendFrame::BendFrame(const CurveSample& sample) : origin(sample.location), scale(sample.scale) {
    const glm::mat3 frame = FrameOf(sample);
    // Mesh x follows the tangent, y the normal and z the reversed binormal. Multiplying on the
    // right below turns y and z around the first of these.
    axes = {frame[2], frame[1], -frame[0]};
    if (sample.roll != 0) axes *= glm::mat3_cast(Math::AngleAxis(sample.roll, Math::Right));
}
