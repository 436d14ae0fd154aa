/*
 * Holds pending animator waits and, in each late update, moves the finished ones out before
 * completing them.
 */
#include "core/adapters/HalvoAsyncAnimatorProxy.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Halvo::Core::Asyncs {

Promise<> HalvoAsyncAnimatorProxy::AddPromise(std::unique_ptr<AnimatorPromiseSource> promiseSource) {
    if (!promiseSource) throw std::invalid_argument("HalvoAsyncAnimatorProxy::AddPromise: the source is null; pass a wait");
    // Taken before the move below, which leaves promiseSource null.
    auto promise = promiseSource->promise();
    _promiseSources.push_back(std::move(promiseSource));
    SetEnabled(true);
    return promise;
}

void HalvoAsyncAnimatorProxy::LateUpdate() {
    _completePromises.clear();
    // Going backwards keeps the remaining indexes valid after an erase. With three waits of which
    // 0 and 2 are complete, the batch becomes 2, 0.
    for (auto index = _promiseSources.size(); index-- > 0;) {
        if (!_promiseSources[index]->IsComplete()) continue;
        _completePromises.push_back(std::move(_promiseSources[index]));
        _promiseSources.erase(_promiseSources.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Newest registration first. Resumed code may register again, which keeps the proxy enabled.
    auto completed = std::move(_completePromises);
    for (const auto& source : completed) source->Complete();
    completed.clear();
    // Hands the emptied vector back, so its storage can serve the next frame.
    _completePromises = std::move(completed);
    if (_promiseSources.empty()) SetEnabled(false);
}

} // namespace Halvo::Core::Asyncs
