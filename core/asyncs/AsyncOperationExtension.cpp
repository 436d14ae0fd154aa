/*
 * Turns an engine operation into a task by looping over one-frame waits. Each wait is a one-shot
 * hook on the player loop, and both public forms with a reporter reduce it to a function that the
 * shared polling loop calls.
 */
#include "core/asyncs/AsyncOperationExtension.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Signal.h"
#include "platform/engine/TaskCompletionSource.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Halvo::Core::Asyncs::AsyncOperationExtension {

namespace {

// Completes in the per-frame pass of the next frame. A loop reset drops the hook and with it the waiting frame.
Engine::Task<> NextFrame() {
    Engine::TaskCompletionSource<> next;
    // Shared with the callback so that it can disconnect itself.
    auto hook = std::make_shared<Engine::Subscription>();
    *hook = Engine::PlayerLoop::hooks().onUpdate.Connect([next, hook] {
        hook->Reset();
        next.TrySetResult();
    });
    return next.Task();
}

Engine::Task<> Poll(Engine::AsyncOperationHandle operation, std::function<void(float)> progress) {
    // An operation found done after two waits gives two reports, the second read after it
    // finished.
    while (!operation->isDone()) {
        co_await NextFrame();
        if (progress) progress(operation->progress());
    }
}

void CheckOperation(const Engine::AsyncOperationHandle& operation) {
    if (!operation) throw std::invalid_argument("AsyncOperationExtension::ToTask: the operation is absent; pass a started one");
}

} // namespace

Engine::Task<> ToTask(Engine::AsyncOperationHandle operation) { return ToTask(std::move(operation), std::function<void(float)>()); }

Engine::Task<> ToTask(Engine::AsyncOperationHandle operation, std::function<void(float)> progress) {
    // Checked outside the coroutine, so a missing operation throws at the call itself instead of
    // faulting the task.
    CheckOperation(operation);
    return Poll(std::move(operation), std::move(progress));
}

Engine::Task<> ToTask(Engine::AsyncOperationHandle operation, IAsyncOperationProgressListener* listener) {
    CheckOperation(operation);
    std::function<void(float)> report;
    if (listener) report = [listener](float progress) { listener->Report(progress); };
    return Poll(std::move(operation), std::move(report));
}

} // namespace Halvo::Core::Asyncs::AsyncOperationExtension
