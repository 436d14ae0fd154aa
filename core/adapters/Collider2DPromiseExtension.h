#pragma once

#include "core/asyncs/Promise.h"
#include "platform/physics2d/Collider2D.h"

namespace Halvo::Core::Asyncs::Collider2DPromiseExtension {

// The next pointer click the event system reports for the collider's object, through the object's
// HalvoAsyncCollider2DPointerClickHandlerProxy (added on the first wait).
Promise<> WaitClick(Engine::Physics2D::Collider2D& collider);

} // namespace Halvo::Core::Asyncs::Collider2DPromiseExtension
