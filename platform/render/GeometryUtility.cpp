/*
 * Builds the six planes that enclose a camera's view and tests boxes against them. The planes come
 * from the transform's axes plus the camera's size or opening, and their normals point inward,
 * which is what lets TestPlanesAABB reject a box as soon as it lies wholly on one plane's negative
 * side.
 */
#include "platform/render/GeometryUtility.h"

#include "platform/render/Camera.h"

#include <cmath>
#include <numbers>

namespace Engine::Render {

using Engine::Vector3;

FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    FrustumPlanes planes;
    CalculateFrustumPlanes(camera, planes);
    return planes;
}

void GeometryUtility::CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes) {
    const auto rotation = camera.transform().rotation();
    const Vector3 position = camera.transform().position();
    const Vector3 right = rotation * Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 up = rotation * Vector3(0.0f, 1.0f, 0.0f);
    const Vector3 forward = rotation * Vector3(0.0f, 0.0f, 1.0f);
    if (camera.orthographic()) {
        const float halfHeight = camera.orthographicSize();
        const float halfWidth = halfHeight * camera.aspect();
        // The left plane faces right and passes through the view's left edge; the other three
        // mirror this.
        planes[0] = Plane(right, position - right * halfWidth);
        planes[1] = Plane(-right, position + right * halfWidth);
        planes[2] = Plane(up, position - up * halfHeight);
        planes[3] = Plane(-up, position + up * halfHeight);
    } else {
        // The side planes pass through the eye, each tilted outwards by half the opening.
        constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;
        const float tanHalfHeight = std::tan(camera.fieldOfView() * 0.5f * DegreesToRadians);
        // The aspect scales the tangent, not the angle, because width and height are proportional
        // on a flat view. A 90 degree opening has tangent 1, which tilts the bottom and top planes
        // by 45 degrees.
        const float tanHalfWidth = tanHalfHeight * camera.aspect();
        planes[0] = Plane(right + forward * tanHalfWidth, position);
        planes[1] = Plane(-right + forward * tanHalfWidth, position);
        planes[2] = Plane(up + forward * tanHalfHeight, position);
        planes[3] = Plane(-up + forward * tanHalfHeight, position);
    }
    planes[4] = Plane(forward, position + forward * camera.nearClipPlane());
    planes[5] = Plane(-forward, position + forward * camera.farClipPlane());
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    const Vector3 c = bounds.center(), e = bounds.extents();
    for (const Plane& plane : planes) {
        const Vector3 n = plane.normal;
        // The box's reach towards the positive side.
        const float reach = std::fabs(n.x) * e.x + std::fabs(n.y) * e.y + std::fabs(n.z) * e.z;
        // The centre's distance plus the reach belongs to the corner furthest inside. With extents
        // (1, 1, 1) and normal (0.6, 0.8, 0) the reach is 1.4: a centre at -1.5 is rejected, one
        // at -1.2 is kept.
        if (plane.GetDistanceToPoint(c) + reach < 0.0f)
            return false;
    }
    // A box beyond a corner of the view can still pass, as no single plane has it wholly outside.
    // For culling, that costs a needless draw, not a missing object.
    return true;
}

} // namespace Engine::Render
