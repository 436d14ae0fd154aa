/*
 * Moves a 2D rigidbody along one axis: the current position is read, one coordinate replaced, and
 * the whole position written back.
 */
#include "core/RigidbodyExtension.h"

#include "core/VectorExtension.h"

namespace Halvo::Core::RigidbodyExtension {

void SetX(Physics2D::Rigidbody2D& rigidbody, float x) {
    rigidbody.SetPosition(VectorExtension::WithX(rigidbody.position(), x));
}

void SetY(Physics2D::Rigidbody2D& rigidbody, float y) {
    rigidbody.SetPosition(VectorExtension::WithY(rigidbody.position(), y));
}

} // namespace Halvo::Core::RigidbodyExtension
