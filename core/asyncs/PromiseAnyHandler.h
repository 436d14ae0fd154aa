#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "core/asyncs/PromiseStartKey.h"

namespace Halvo::Core::Asyncs {

// The first-of combination: completes with the start function whose run finishes first (completed or
// terminated); optionally terminates the other runs then. Main thread only.
class PromiseAnyHandler {
public:
    explicit PromiseAnyHandler(bool cancelPromisesOnComplete);

    // The first call wins; later ones do nothing.
    void Complete(const PromiseStart& sender);
    Promise<PromiseStart> WaitComplete();

    // Given to every run of the combination.
    PromiseCancellationToken cancellationToken;

private:
    PromiseCompletionSource<PromiseStart> _completionSource; // cleared by the first completion
    Promise<PromiseStart> _promise;
    bool _cancelPromisesOnComplete;
};

} // namespace Halvo::Core::Asyncs
