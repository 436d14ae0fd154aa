/*
 * Queues click waits and completes all of them on the next click, then switches itself off unless
 * new ones arrived.
 */
#include "core/adapters/HalvoAsyncCollider2DPointerClickHandlerProxy.h"

#include <utility>

namespace Halvo::Core::Asyncs {

Promise<> HalvoAsyncCollider2DPointerClickHandlerProxy::AddPromise() {
    PromiseCompletionSource<> source;
    _promiseSources.push_back(source);
    SetEnabled(true);
    return source.promise();
}

void HalvoAsyncCollider2DPointerClickHandlerProxy::OnPointerClick(::Engine::UI::PointerEventData&) {
    _completePromises.clear();
    // The queue is drained before any wait completes, so a wait added by resumed code is left for
    // a later click instead of this one.
    while (!_promiseSources.empty()) {
        _completePromises.push_back(std::move(_promiseSources.back()));
        _promiseSources.pop_back();
    }
    // Newest first; resumed code that waits again keeps the proxy enabled.
    auto completed = std::move(_completePromises);
    for (const auto& source : completed)
        source.SetResult();
    completed.clear();
    _completePromises = std::move(completed);
    if (_promiseSources.empty())
        SetEnabled(false);
}

} // namespace Halvo::Core::Asyncs
