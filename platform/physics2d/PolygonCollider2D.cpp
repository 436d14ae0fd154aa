/*
 * Keeps a polygon's points as given and builds a solid shape from them on request, adding the
 * collider's offset.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include <utility>

namespace Engine::Physics2D {

void PolygonCollider2D::SetPoints(std::vector<Engine::Vector2> points) {
    _points = std::move(points);
    GeometryChanged();
}

ColliderShape PolygonCollider2D::LocalShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::SolidPolygon;
    shape.points.reserve(_points.size());
    // Shifts copies, so `_points` stays free of the offset and repeated calls don't add it twice.
    for (Engine::Vector2 p : _points)
        shape.points.push_back(p + offset());
    return shape;
}

} // namespace Engine::Physics2D
