/*
 * Turns an engine operation into a task by sharing one wait record between a per-frame progress
 * listener and a completion listener. An operation that is already done takes a short path: one
 * progress call, then a finished task, with no subscriptions.
 */
#include "core/AsyncOperationTask.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/TaskCompletionSource.h"

#include <memory>
#include <stdexcept>

namespace Halvo::Core {
namespace {

// Lives until the operation completes: the completion listener holds it.
struct OperationWait {
    Engine::TaskCompletionSource<> source;
    Engine::Subscription perFrame;
    Engine::Subscription completed;
};

} // namespace

Engine::Task<> AsyncOperationTask(const Engine::AsyncOperationHandle& operation, std::function<void(float)> progress) {
    if (!operation)
        throw std::invalid_argument("AsyncOperationTask: pass the operation to await, not null");
    if (operation->isDone()) {
        if (progress)
            progress(operation->progress());
        return Engine::Task<>::CompletedTask();
    }
    auto wait = std::make_shared<OperationWait>();
    Engine::Task<> task = wait->source.Task();
    if (progress) {
        // Held weakly, so the per-frame listener does not itself keep the operation alive; once it
        // is gone or done, a frame reports nothing.
        std::weak_ptr<Engine::AsyncOperation> weak = operation;
        wait->perFrame = Engine::PlayerLoop::hooks().onUpdate.Connect([weak, progress] {
            if (auto running = weak.lock(); running && !running->isDone())
                progress(running->progress());
        });
    }
    // The listener keeps the wait alive; completing drops both subscriptions and so the wait itself.
    wait->completed = operation->OnCompleted([wait, progress](Engine::AsyncOperation& done) {
        // Resetting `completed` may destroy this listener together with its captured `wait`, so a
        // local copy holds the record until the last line has run.
        auto keep = wait;
        keep->perFrame.Reset();
        if (progress)
            progress(done.progress());
        keep->source.TrySetResult();
        keep->completed.Reset();
    });
    return task;
}

} // namespace Halvo::Core
