#include "core/asyncs/PromiseCompleteTrigger.h"

namespace Halvo::Core::Asyncs {

Promise<> PromiseCompleteTrigger::Wait() {
    if (_completionSource) {
        auto pending = _completionSource.promise();
        if (!pending.GetAwaiter()->IsCompleted())
            pending.Terminate();
    }
    _completionSource = PromiseCompletionSource<>();
    SetEnabled(false);
    return _completionSource.promise();
}

void PromiseCompleteTrigger::OnEnable() {
    if (_completionSource)
        _completionSource.SetResult();
}

} // namespace Halvo::Core::Asyncs
