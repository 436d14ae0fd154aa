#pragma once

#include "core/asyncs/PirrelPlanner.h"
#include "core/asyncs/Planner.h"
#include "platform/engine/Signal.h"
#include "platform/tween/Handle.h"

#include <memory>
#include <optional>

namespace Halvo::Core::Asyncs::Internal {

// The base of an edition's tween awaiter. Where awaiters are terminable, terminating the awaiting promise kills
// the tween (Derived::KillTween); the legacy edition's awaiters have no such hook.
template <class Derived, bool Terminable> class TweenAwaiterBase : public BasicAsyncAwaiter<void, Terminable> {};

template <class Derived> class TweenAwaiterBase<Derived, true> : public BasicAsyncAwaiter<void, true> {
public:
    void OnTerminatePromise() override { static_cast<Derived&>(*this).KillTween(); }
};

// Awaits a tween's completion; the awaiting code resumes one main-thread pass later. A tween killed without
// completing leaves it waiting (and drops it with the tween). Terminating the awaiting promise (terminable
// editions only) kills, without completing, the tweens under this tween's id and then the tween. While pending the
// tween's completion list holds the awaiter.
template <class Edition>
class BasicTweenAwaiter final : public TweenAwaiterBase<BasicTweenAwaiter<Edition>, Edition::terminableAwaiters> {
public:
    static std::shared_ptr<BasicTweenAwaiter> Create(Engine::Tween::Handle tween);
    explicit BasicTweenAwaiter(Engine::Tween::Handle tween)
        : _tween(std::move(tween)) {}

protected:
    void Completed() override;

private:
    friend TweenAwaiterBase<BasicTweenAwaiter, Edition::terminableAwaiters>;
    void KillTween() requires Edition::terminableAwaiters;

    std::optional<Engine::Tween::Handle> _tween;
    Engine::Subscription _onComplete;
};

extern template class BasicTweenAwaiter<HalvoEdition>;
extern template class BasicTweenAwaiter<Pirrel::Asyncs::Internal::PirrelEdition>;

} // namespace Halvo::Core::Asyncs::Internal

namespace Halvo::Core::Asyncs {

using TweenAwaiter = Internal::BasicTweenAwaiter<Internal::HalvoEdition>;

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

namespace Pirrel::Asyncs {

using TweenAwaiter = Halvo::Core::Asyncs::Internal::BasicTweenAwaiter<Internal::PirrelEdition>;

namespace TweenExtensions {
std::shared_ptr<TweenAwaiter> GetAwaiter(const Engine::Tween::Handle& tween);
} // namespace TweenExtensions

} // namespace Pirrel::Asyncs
