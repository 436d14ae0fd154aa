/*
 * Describes an axis-aligned rectangle by corner and size and derives its edges, center and hit
 * test from them.
 */
#pragma once

#include "platform/engine/Vector.h"

namespace Engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Engine::Vector2 min() const { return {x, y}; }
    Engine::Vector2 max() const { return {x + width, y + height}; }
    Engine::Vector2 size() const { return {width, height}; }
    Engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside: {0, 0, 2, 1} contains (2, 1). A negative width or height
    // contains nothing.
    bool Contains(Engine::Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
