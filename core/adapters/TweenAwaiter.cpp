/*
 * Connects tween handles to the awaiters of both promise editions. Create subscribes to the
 * tween's completion with a listener that holds the awaiter; that reference lasts until Completed
 * or KillTween resets the subscription.
 */
#include "core/adapters/TweenAwaiter.h"

#include "platform/tween/TweenManager.h"

#include <utility>

namespace Halvo::Core::Asyncs::Internal {

template <class Edition>
std::shared_ptr<BasicTweenAwaiter<Edition>> BasicTweenAwaiter<Edition>::Create(Engine::Tween::Handle tween) {
    auto awaiter = std::make_shared<BasicTweenAwaiter>(tween);
    awaiter->_onComplete = tween.SubscribeComplete([awaiter] {
        auto self = awaiter; // Completed() drops the listener this runs in
        self->Complete();
    });
    return awaiter;
}

template <class Edition> void BasicTweenAwaiter<Edition>::Completed() {
    _onComplete.Reset();
    _tween.reset();
}

template <class Edition> void BasicTweenAwaiter<Edition>::KillTween() requires Edition::terminableAwaiters {
    // Emptying the member first makes a second call, or one after completion, return without
    // touching the tween.
    auto tween = std::exchange(_tween, std::nullopt);
    if (!tween)
        return;
    // Drops the listener before the kills, and with it the listener's reference to this awaiter;
    // from here on only the local handle is used.
    _onComplete.Reset();
    Engine::Tween::TweenManager::Kill(tween->id());
    tween->Kill();
}

// The member templates are defined here, so both editions that the header declares extern are
// instantiated here.
template class BasicTweenAwaiter<HalvoEdition>;
template class BasicTweenAwaiter<Pirrel::Asyncs::Internal::PirrelEdition>;

} // namespace Halvo::Core::Asyncs::Internal

namespace Halvo::Core::Asyncs::TweenExtensions {
std::shared_ptr<TweenAwaiter> GetAwaiter(const Engine::Tween::Handle& tween) {
    return TweenAwaiter::Create(tween);
}
} // namespace Halvo::Core::Asyncs::TweenExtensions

namespace Pirrel::Asyncs::TweenExtensions {
std::shared_ptr<TweenAwaiter> GetAwaiter(const Engine::Tween::Handle& tween) {
    return TweenAwaiter::Create(tween);
}
} // namespace Pirrel::Asyncs::TweenExtensions
