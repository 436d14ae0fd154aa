/*
 * Implements a locked callback queue: Post appends requests, Update runs them in order, and Send
 * bypasses both queue and lock.
 */
#include "core/asyncs/PromiseSynchronizationContextInternal.h"

#include <utility>

namespace Halvo::Core::Asyncs {

void WorkRequest::Invoke() const {
    _delegateCallback(_delegateState);
    if (_waitHandle) _waitHandle->count_down();
}

PromiseSynchronizationContextInternal& PromiseSynchronizationContextInternal::Current() {
    static PromiseSynchronizationContextInternal context;
    return context;
}

void PromiseSynchronizationContextInternal::Send(const SendOrPostCallback& callback, const std::any& state) {
    callback(state);
}

void PromiseSynchronizationContextInternal::Post(SendOrPostCallback callback, std::any state) {
    std::lock_guard lock(_lock);
    _asyncWorkQueue.push_back(WorkRequest{std::move(callback), std::move(state), nullptr});
}

void PromiseSynchronizationContextInternal::Update() {
    std::lock_guard lock(_lock);
    // The count is fixed up front, so with two requests queued and the first posting a third, this
    // call runs two and leaves one.
    for (std::size_t count = _asyncWorkQueue.size(); count > 0; --count) {
        // Taken off the queue before it runs, so a callback that throws is not run again.
        WorkRequest request = std::move(_asyncWorkQueue.front());
        _asyncWorkQueue.pop_front();
        request.Invoke();
    }
}

} // namespace Halvo::Core::Asyncs
