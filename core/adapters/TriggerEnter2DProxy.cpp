/*
 * Turns the next trigger entry into a completed promise: each wait installs a fresh source, which
 * the entry completes and clears.
 */
#include "core/adapters/TriggerEnter2DProxy.h"

namespace Halvo::Core::Asyncs {

Promise<> TriggerEnter2DProxy::WaitTriggerAsync() {
    _promiseCompletionSource = PromiseCompletionSource<>();
    return _promiseCompletionSource.promise();
}

void TriggerEnter2DProxy::OnTriggerEnter2D(Engine::Physics2D::Collider2D&) {
    PromiseCompletionSource<>::SafeCompleteAndNull(_promiseCompletionSource);
}

} // namespace Halvo::Core::Asyncs
