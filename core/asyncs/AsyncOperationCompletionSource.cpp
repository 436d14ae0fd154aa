#include "core/asyncs/AsyncOperationCompletionSource.h"

#include <stdexcept>

namespace Halvo::Core::Asyncs {

AsyncOperationCompletionSource::AsyncOperationCompletionSource(const Engine::AsyncOperationHandle& operation)
    : _state(std::make_shared<State>()) {
    if (!operation)
        throw std::invalid_argument("AsyncOperationCompletionSource: the operation is absent; pass a started operation");
    // The listener owns the state; the state owns only the scoped removal of the listener.
    auto subscription = operation->OnCompleted([state = _state](Engine::AsyncOperation&) { AsyncOperationOnCompleted(state); });
    _state->subscription = std::move(subscription);
}

void AsyncOperationCompletionSource::AsyncOperationOnCompleted(const std::shared_ptr<State>& state) {
    auto keep = state; // removing the listener may release the capture this was called through
    keep->subscription.Reset();
    keep->promise.SetResult();
}

} // namespace Halvo::Core::Asyncs
