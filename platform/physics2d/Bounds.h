#pragma once

#include "platform/engine/Vector.h"

#include <algorithm>

namespace Physics2D {

// Axis-aligned box in world space, as colliders report it: z is the collider's depth with no extent.
struct Bounds {
    Engine::Vector3 center;
    Engine::Vector3 extents;

    Engine::Vector3 size() const { return extents * 2.0f; }
    Engine::Vector3 min() const { return center - extents; }
    Engine::Vector3 max() const { return center + extents; }
    bool Contains(Engine::Vector3 point) const {
        Engine::Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // The point of the box nearest to `point` (the point itself when inside).
    Engine::Vector3 ClosestPoint(Engine::Vector3 point) const {
        Engine::Vector3 lo = min(), hi = max();
        return {std::clamp(point.x, lo.x, hi.x), std::clamp(point.y, lo.y, hi.y), std::clamp(point.z, lo.z, hi.z)};
    }
};

} // namespace Physics2D
