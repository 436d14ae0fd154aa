#include "services/ads/NextFrame.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Signal.h"
#include "platform/engine/TaskCompletionSource.h"

#include <memory>

namespace Halvo::Ads {

Engine::Task<> NextFrame() {
    struct Wait {
        Engine::TaskCompletionSource<> source;
        Engine::Subscription subscription;
    };
    // The hook's listener owns the wait until it fires; a loop reset drops both, and with them the awaiting frame.
    auto wait = std::make_shared<Wait>();
    Engine::Task<> task = wait->source.Task();
    wait->subscription = Engine::PlayerLoop::hooks().onUpdate.Connect([wait] {
        Engine::TaskCompletionSource<> source = wait->source;
        wait->subscription.Reset();
        source.TrySetResult();
    });
    return task;
}

} // namespace Halvo::Ads
