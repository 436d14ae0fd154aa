/*
 * Each setter reads the body's current position, replaces one coordinate and writes the whole
 * vector back, so the other coordinate keeps the value just read.
 */
#include "core/extensions/RigidbodyExtension.h"

#include "core/utils/VectorExtension.h"

namespace Halvo::Core::RigidbodyExtension {

void SetX(Engine::Physics2D::Rigidbody2D& rigidbody, float x) {
    rigidbody.SetPosition(VectorExtension::WithX(rigidbody.position(), x));
}

void SetY(Engine::Physics2D::Rigidbody2D& rigidbody, float y) {
    rigidbody.SetPosition(VectorExtension::WithY(rigidbody.position(), y));
}

} // namespace Halvo::Core::RigidbodyExtension
