/*
 * Does its box arithmetic on corner points taken from centre and half size, and stores grown boxes
 * back through SetMinMax.
 */
#include "platform/engine/Bounds.h"

#include <algorithm>

namespace Engine {


namespace {
Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
} // namespace

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Corners (0,0,0) and (4,2,2) give extents and centre (2,1,1). They are not sorted: a min
    // above max yields negative extents, and Contains is then false for every point.
    _extents = (max - min) * 0.5f;
    _center = min + _extents;
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    // The boxes must overlap on all three axes; touching counts, as with [0,1] and [1,2].
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Min(min(), point), Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Min(min(), other.min()), Max(max(), other.max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    // std::clamp requires lo <= hi, so extents must not be negative here.
    return {std::clamp(point.x, lo.x, hi.x), std::clamp(point.y, lo.y, hi.y), std::clamp(point.z, lo.z, hi.z)};
}

} // namespace Engine
