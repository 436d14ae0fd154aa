#pragma once

#include "platform/engine/Vector.h"

namespace Engine {

// Axis-aligned box in world units, kept as centre and half size: what renderers and colliders report.
class Bounds {
public:
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size)
        : _center(center)
        , _extents(size * 0.5f) {}

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 size() const { return _extents * 2.0f; }
    void SetSize(Vector3 size) { _extents = size * 0.5f; }
    Vector3 extents() const { return _extents; }
    void SetExtents(Vector3 extents) { _extents = extents; }
    Vector3 min() const { return _center - _extents; }
    Vector3 max() const { return _center + _extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    // Faces included.
    bool Contains(Vector3 point) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a._center == b._center && a._extents == b._extents;
    }

private:
    Vector3 _center;
    Vector3 _extents;
};

} // namespace Engine
