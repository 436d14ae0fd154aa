/*
 * Keeps the chain's points and hands them out, each moved by the offset, as a polyline; replacing
 * the list is followed by a call to GeometryChanged.
 */
#include "platform/physics2d/EdgeCollider2D.h"

#include <utility>

namespace Engine::Physics2D {

void EdgeCollider2D::SetPoints(std::vector<Engine::Vector2> points) {
    _points = std::move(points);
    GeometryChanged();
}

ColliderShape EdgeCollider2D::LocalShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Polyline;
    shape.points.reserve(_points.size());
    for (Engine::Vector2 p : _points)
        shape.points.push_back(p + offset());
    return shape;
}

} // namespace Engine::Physics2D
