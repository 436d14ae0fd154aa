#pragma once

#include "platform/physics2d/Rigidbody2D.h"

// The 2D body's position with one coordinate replaced.
namespace Halvo::Core::RigidbodyExtension {

void SetX(Engine::Physics2D::Rigidbody2D& rigidbody, float x);
void SetY(Engine::Physics2D::Rigidbody2D& rigidbody, float y);

} // namespace Halvo::Core::RigidbodyExtension
