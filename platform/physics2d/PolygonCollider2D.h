#pragma once

#include "platform/physics2d/Collider2D.h"

#include <vector>

namespace Engine::Physics2D {

// Solid simple polygon with the outline `points` (offset added), any winding, convex or not: what terrain
// pieces are made of. It is split into triangles for the simulation; a self-intersecting outline keeps only
// the part that splits cleanly.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Engine::Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Engine::Vector2> points);

    ColliderShape LocalShape() const override;

    HALVO_FIELDS_DERIVED(PolygonCollider2D, Collider2D, HALVO_FIELD(_points, "points"))

private:
    std::vector<Engine::Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace Engine::Physics2D
