/*
 * Bridges a tween to a promise through a shared State. Completion, kill and termination all go
 * through State::Release, which hands out the tween handle once, so whichever comes first decides
 * the outcome and the later ones do nothing. The tween's listeners hold the State strongly, the
 * promise's terminate listener only weakly.
 */
#include "core/adapters/TweenCompletionSource.h"

#include "core/adapters/TweenAwaiter.h"
#include "platform/tween/TweenManager.h"

#include <utility>

namespace Halvo::Core::Asyncs {

TweenCompletionSource::TweenCompletionSource(Engine::Tween::Handle tween)
    : _state(std::make_shared<State>()) {
    _state->tween = tween;
    _state->onComplete = tween.SubscribeComplete([state = _state] { OnComplete(state); });
    _state->onKill = tween.SubscribeKill([state = _state] { OnComplete(state); });
    // Weak: the promise must not keep its own source alive.
    _state->onTerminate = [weak = std::weak_ptr<State>(_state)] { OnTerminate(weak); };
    _state->promise.terminate().Subscribe(_state->onTerminate);
}

std::optional<Engine::Tween::Handle> TweenCompletionSource::State::Release() {
    auto released = std::exchange(tween, std::nullopt);
    if (released) {
        onComplete.Reset();
        onKill.Reset();
    }
    return released;
}

void TweenCompletionSource::OnComplete(const std::shared_ptr<State>& state) {
    auto keep = state; // releasing drops the listener this runs in
    if (keep->Release())
        keep->promise.SetResult();
}

void TweenCompletionSource::OnTerminate(const std::weak_ptr<State>& weak) {
    auto state = weak.lock();
    if (!state)
        return;
    // Releasing first also drops the kill listener, so the kills below don't set the promise's
    // result.
    auto tween = state->Release();
    if (!tween)
        return;
    Engine::Tween::TweenManager::Kill(tween->id());
    tween->Kill();
}

namespace TweenPromiseExtension {

Promise<> ToPromise(Engine::Tween::Handle tween) {
    // The temporary source may go at once: the tween's listeners keep its State.
    return TweenCompletionSource(std::move(tween)).promise();
}

namespace {
// Takes the handle by value, so the coroutine's frame has its own and doesn't depend on the
// caller's.
Promise<> AwaitTween(Engine::Tween::Handle tween) {
    co_await TweenExtensions::Await(std::move(tween));
}
} // namespace

void Forget(Engine::Tween::Handle tween) {
    AwaitTween(std::move(tween));
}

} // namespace TweenPromiseExtension

} // namespace Halvo::Core::Asyncs
