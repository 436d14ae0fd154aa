/*
 * Stores the absolute value of each size component, whether set or loaded, and derives the box's
 * corners from it on request.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

namespace Engine::Physics2D {

void BoxCollider2D::SetSize(Engine::Vector2 size) {
    _size = {std::fabs(size.x), std::fabs(size.y)};
    GeometryChanged();
}

void BoxCollider2D::Awake() {
    SetSize(_size); // a file writes the field directly, past SetSize
}

ColliderShape BoxCollider2D::LocalShape() const {
    Engine::Vector2 half = _size * 0.5f;
    Engine::Vector2 o = offset();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::ConvexPolygon;
    // Counter-clockwise from the lower left: size (2, 1) at offset (3, 0) gives (2, -0.5), (4,
    // -0.5), (4, 0.5), (2, 0.5).
    shape.points = {o + Engine::Vector2{-half.x, -half.y}, o + Engine::Vector2{half.x, -half.y},
                    o + Engine::Vector2{half.x, half.y}, o + Engine::Vector2{-half.x, half.y}};
    return shape;
}

} // namespace Engine::Physics2D
