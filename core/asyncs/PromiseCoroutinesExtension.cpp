#include "core/asyncs/PromiseCoroutinesExtension.h"

#include "core/asyncs/AsyncOperationCompletionSource.h"

namespace Halvo::Core::Asyncs::PromiseCoroutinesExtension {

Promise<> ToPromise(Engine::AsyncOperationHandle asyncOperation) {
    if (!asyncOperation) co_return;
    auto completed = AsyncOperationCompletionSource(asyncOperation).promise();
    // The frame keeps neither the operation nor the source: a cut-off wait then leaves no cycle behind.
    asyncOperation.reset();
    co_await std::move(completed);
}

} // namespace Halvo::Core::Asyncs::PromiseCoroutinesExtension
