#include "platform/physics2d/CircleCollider2D.h"

#include <cmath>

namespace Engine::Physics2D {

void CircleCollider2D::SetRadius(float radius) {
    _radius = std::fabs(radius);
    GeometryChanged();
}

void CircleCollider2D::Awake() {
    SetRadius(_radius); // a file writes the field directly, past SetRadius
}

ColliderShape CircleCollider2D::LocalShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = offset();
    shape.radius = _radius;
    return shape;
}

} // namespace Engine::Physics2D
