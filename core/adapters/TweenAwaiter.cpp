#include "core/adapters/TweenAwaiter.h"

#include "platform/tween/TweenManager.h"

#include <utility>

namespace Halvo::Core::Asyncs {

std::shared_ptr<TweenAwaiter> TweenAwaiter::Create(Engine::Tween::Handle tween) {
    auto awaiter = std::make_shared<TweenAwaiter>(tween);
    awaiter->_onComplete = tween.SubscribeComplete([awaiter] {
        auto self = awaiter; // Completed() drops the listener this runs in
        self->Complete();
    });
    return awaiter;
}

void TweenAwaiter::Completed() {
    _onComplete.Reset();
    _tween.reset();
}

void TweenAwaiter::OnTerminatePromise() {
    auto tween = std::exchange(_tween, std::nullopt);
    if (!tween)
        return;
    _onComplete.Reset();
    Engine::Tween::TweenManager::Kill(tween->id());
    tween->Kill();
}

namespace TweenExtensions {
std::shared_ptr<TweenAwaiter> GetAwaiter(const Engine::Tween::Handle& tween) {
    return TweenAwaiter::Create(tween);
}
} // namespace TweenExtensions

} // namespace Halvo::Core::Asyncs
