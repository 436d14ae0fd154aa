#pragma once

#include "core/asyncs/Promise.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Delegate.h"
#include "platform/tween/Handle.h"

#include <memory>
#include <optional>

namespace Halvo::Core::Asyncs {

// A promise completed once when the tween completes or is killed. Terminating the promise first kills, without
// completing, the tweens under this tween's id and then the tween. The tween's callback lists hold the source
// while it waits.
class TweenCompletionSource {
public:
    explicit TweenCompletionSource(Engine::Tween::Handle tween);

    Promise<> promise() const { return _state->promise; }

private:
    struct State {
        std::optional<Engine::Tween::Handle> tween;
        Promise<> promise;
        Engine::Subscription onComplete;
        Engine::Subscription onKill;
        Runtime::Delegate<void()> onTerminate;

        // Clears the tween and its callbacks; none when already done.
        std::optional<Engine::Tween::Handle> Release();
    };
    static void OnComplete(const std::shared_ptr<State>& state);
    static void OnTerminate(const std::weak_ptr<State>& weak);

    std::shared_ptr<State> _state;
};

// Tweens as promises.
namespace TweenPromiseExtension {
Promise<> ToPromise(Engine::Tween::Handle tween);
// Awaits the tween in a routine nobody observes; terminating is then impossible.
void Forget(Engine::Tween::Handle tween);
} // namespace TweenPromiseExtension

} // namespace Halvo::Core::Asyncs
