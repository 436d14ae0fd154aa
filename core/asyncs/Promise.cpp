#include "core/asyncs/Promise.h"

#include "core/asyncs/PromiseCompletionSource.h"
#include "core/asyncs/PromiseSynchronizationContext.h"

namespace Halvo::Core::Asyncs {

namespace {

void InvokeSetResultInSynchronizationContext(const std::any& state) {
    if (const auto* source = std::any_cast<PromiseCompletionSource<>>(&state)) source->SetResult();
}

// The source lives only in the queued callback, so a Yield that is terminated leaves nothing behind once it ran.
Promise<> PostedCompletion() {
    PromiseCompletionSource<> source;
    PromiseSynchronizationContext::Current().Post(&InvokeSetResultInSynchronizationContext, source);
    return source.promise();
}

} // namespace

Promise<> Detail::YieldRoutine() {
    co_await PostedCompletion();
}

} // namespace Halvo::Core::Asyncs
