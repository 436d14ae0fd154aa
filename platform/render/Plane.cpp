/*
 * Plane arithmetic on signed distances along a unit normal.
 */
#include "platform/render/Plane.h"

#include <cmath>

namespace Engine::Render {

using Engine::Vector3;

namespace {
float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
} // namespace

// The distance uses the member normal, already normalised because it is declared first.
Plane::Plane(Vector3 normal_, Vector3 point)
    : normal(normal_.normalized())
    , distance(-Dot(normal, point)) {}

float Plane::GetDistanceToPoint(Vector3 point) const {
    return Dot(normal, point) + distance;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    // From 5 above an upward-facing plane, straight down: -5 / -1 = 5.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}

} // namespace Engine::Render
