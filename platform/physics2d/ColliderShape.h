#pragma once

#include "platform/engine/Vector.h"

#include <array>
#include <vector>

namespace Engine::Physics2D {

// Geometry of a collider, in the space of its transform (offset applied) or, once mapped, in world or body
// space. Shared by fixture building and the geometric queries of Collider2D.
struct ColliderShape {
    enum class Kind {
        ConvexPolygon, // corners of a convex polygon (a box)
        Circle,        // center and radius
        Polyline,      // open chain of segments, two-sided, no area
        SolidPolygon,  // outline of a simple polygon, any winding
    };

    Kind kind = Kind::ConvexPolygon;
    std::vector<Engine::Vector2> points;
    Engine::Vector2 center;
    float radius = 0.0f;

    // Scales by `scale`, rotates by `angleDegrees`, then moves by `position`. A circle's radius grows with the
    // larger absolute scale.
    ColliderShape Mapped(Engine::Vector2 position, float angleDegrees, Engine::Vector2 scale) const;

    void GetExtent(Engine::Vector2& min, Engine::Vector2& max) const;
    // Inside the area; a polyline has none.
    bool Contains(Engine::Vector2 point) const;
    // Nearest point of the shape: the point itself when inside, else on the outline.
    Engine::Vector2 ClosestPoint(Engine::Vector2 point) const;
};

// Ear-clipping triangulation of a simple polygon of any winding; the triangles come out counter-clockwise.
// Degenerate corners are dropped, so fewer than n - 2 triangles may come back.
std::vector<std::array<Engine::Vector2, 3>> Triangulate(std::vector<Engine::Vector2> outline);

} // namespace Engine::Physics2D
