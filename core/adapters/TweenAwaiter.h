#pragma once

#include "core/asyncs/Planner.h"
#include "platform/engine/Signal.h"
#include "platform/tween/Handle.h"

#include <memory>
#include <optional>

namespace Halvo::Core::Asyncs {

// Awaits a tween's completion; the awaiting code resumes one main-thread pass later. A tween killed without
// completing leaves it waiting (and drops it with the tween). Terminating the awaiting promise kills, without
// completing, the tweens under this tween's id and then the tween. While pending the tween's completion list
// holds the awaiter.
class TweenAwaiter final : public AsyncAwaiter<> {
public:
    static std::shared_ptr<TweenAwaiter> Create(Engine::Tween::Handle tween);
    explicit TweenAwaiter(Engine::Tween::Handle tween)
        : _tween(std::move(tween)) {}

    void OnTerminatePromise() override;

protected:
    void Completed() override;

private:
    std::optional<Engine::Tween::Handle> _tween;
    Engine::Subscription _onComplete;
};

// What a promise routine co_awaits to wait for a tween: `co_await TweenExtensions::Await(tween);`. It makes its
// awaiter only when awaited, so the routine's frame holds nothing but the weak handle.
struct AwaitableTween {
    Engine::Tween::Handle tween;
    std::shared_ptr<TweenAwaiter> GetAwaiter() const { return TweenAwaiter::Create(tween); }
};

namespace TweenExtensions {
std::shared_ptr<TweenAwaiter> GetAwaiter(const Engine::Tween::Handle& tween);
inline AwaitableTween Await(Engine::Tween::Handle tween) {
    return AwaitableTween{std::move(tween)};
}
} // namespace TweenExtensions

} // namespace Halvo::Core::Asyncs
