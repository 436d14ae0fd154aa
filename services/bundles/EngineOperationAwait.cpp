/*
 * Bridges the engine's completion callbacks to tasks. Each function makes a shared waiter that
 * holds the task source and its subscriptions, and the completion callback captures that waiter,
 * which keeps it alive after the function returns. When the operation completes, the callback
 * settles the task and releases the subscription.
 */
#include "services/bundles/EngineOperationAwait.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/TaskCompletionSource.h"

#include <stdexcept>

namespace Halvo::Download::AssetBundleRuntime {

Engine::Task<Engine::AssetBundle*> AwaitBundleLoad(const std::shared_ptr<Engine::AssetBundleCreateRequest>& request) {
    // The request's own signal owns the waiter until it fires, so the subscription can't outlive it.
    struct Waiter {
        Engine::TaskCompletionSource<Engine::AssetBundle*> done;
        Engine::Subscription completed;
    };
    auto waiter = std::make_shared<Waiter>();
    auto task = waiter->done.Task();
    waiter->completed = request->OnCompleted([waiter](Engine::AssetBundleCreateRequest& finished) {
        waiter->done.TrySetResult(finished.assetBundle());
        // Breaks the ownership circle of waiter, subscription and callback. It comes last so the
        // captured waiter is not touched afterwards.
        waiter->completed.Reset();
    });
    return task;
}

Engine::Task<> AwaitSceneOperation(const Engine::AsyncOperationHandle& operation, std::function<void(float)> progress,
                                   std::string what) {
    struct Waiter {
        Engine::TaskCompletionSource<> done;
        Engine::Subscription completed;
        Engine::Subscription frames;
    };
    auto waiter = std::make_shared<Waiter>();
    auto task = waiter->done.Task();
    // Holds the operation weakly so that reporting does not prolong its life. The isDone test
    // leaves the final report to the completion callback.
    if (progress)
        waiter->frames = Engine::PlayerLoop::hooks().onUpdate.Connect(
            [weak = std::weak_ptr<Engine::AsyncOperation>(operation), progress] {
                if (auto running = weak.lock(); running && !running->isDone())
                    progress(running->progress());
            });
    waiter->completed =
        operation->OnCompleted([waiter, progress, what = std::move(what)](Engine::AsyncOperation& finished) {
            // Per-frame reports stop before the final one, and that one precedes the result, so
            // progress is complete when the task settles, also on failure.
            waiter->frames.Reset();
            if (progress)
                progress(finished.progress());
            if (finished.failed())
                waiter->done.TrySetException(std::make_exception_ptr(std::runtime_error(what + " failed")));
            else
                waiter->done.TrySetResult();
            waiter->completed.Reset();
        });
    return task;
}

} // namespace Halvo::Download::AssetBundleRuntime
