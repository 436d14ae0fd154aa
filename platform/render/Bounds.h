#pragma once

#include "platform/engine/Vector.h"

namespace Render {

// Axis-aligned box in world units, kept as centre and half size.
class Bounds {
public:
    Bounds() = default;
    Bounds(Engine::Vector3 center, Engine::Vector3 size)
        : _center(center)
        , _extents(size * 0.5f) {}

    Engine::Vector3 center() const { return _center; }
    void SetCenter(Engine::Vector3 center) { _center = center; }
    Engine::Vector3 size() const { return _extents * 2.0f; }
    void SetSize(Engine::Vector3 size) { _extents = size * 0.5f; }
    Engine::Vector3 extents() const { return _extents; }
    void SetExtents(Engine::Vector3 extents) { _extents = extents; }
    Engine::Vector3 min() const { return _center - _extents; }
    Engine::Vector3 max() const { return _center + _extents; }
    void SetMinMax(Engine::Vector3 min, Engine::Vector3 max);

    // Faces included.
    bool Contains(Engine::Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(Engine::Vector3 point);
    void Encapsulate(const Bounds& other);

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a._center == b._center && a._extents == b._extents;
    }

private:
    Engine::Vector3 _center;
    Engine::Vector3 _extents;
};

} // namespace Render
