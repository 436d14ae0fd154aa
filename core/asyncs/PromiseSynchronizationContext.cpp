#include "core/asyncs/PromiseSynchronizationContext.h"

#include "platform/engine/MainThreadContext.h"

#include <utility>

namespace Halvo::Core::Asyncs {

PromiseSynchronizationContext& PromiseSynchronizationContext::Current() {
    static PromiseSynchronizationContext context;
    return context;
}

void PromiseSynchronizationContext::Send(const SendOrPostCallback& callback, const std::any& state) {
    auto& mainThread = Engine::MainThreadContext::Main();
    // What the context's own Send does on the frame thread, without wrapping the call in another callback.
    if (mainThread.IsMainThread()) {
        callback(state);
        return;
    }
    mainThread.Send([&] { callback(state); });
}

void PromiseSynchronizationContext::Post(SendOrPostCallback callback, std::any state) {
    Engine::MainThreadContext::Main().Post(
        [callback = std::move(callback), state = std::move(state)] { callback(state); });
}

} // namespace Halvo::Core::Asyncs
