/*
 * Suspends the calling coroutine on a promise from the click proxy of the collider's object, so
 * concurrent waits on one object share that proxy.
 */
#include "core/adapters/Collider2DPromiseExtension.h"

#include "core/adapters/HalvoAsyncCollider2DPointerClickHandlerProxy.h"
#include "core/utils/ComponentExtension.h"

namespace Halvo::Core::Asyncs::Collider2DPromiseExtension {

Promise<> WaitClick(Engine::Physics2D::Collider2D& collider) {
    co_await ComponentExtension::GetOrAddComponent<HalvoAsyncCollider2DPointerClickHandlerProxy>(collider)
        ->AddPromise();
}

} // namespace Halvo::Core::Asyncs::Collider2DPromiseExtension
