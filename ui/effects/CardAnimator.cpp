/*
 * Start sorts the tween animations on the animator object into a start half and an end half by id.
 * StartAnimation plays the sound, blocks scrolling and launches Flip, a coroutine that polls once
 * a frame: first for func, then for the start half, then for the end half. _animPlay links the
 * public calls: StartAnimation sets it, ForceSkip clears it, and Flip looks at it before either
 * half, so a skip takes effect without stopping the coroutine.
 */
#include "ui/effects/CardAnimator.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/tween/TweenAnimation.h"

#include <memory>

namespace UI::Effects {

namespace {

// Restarts the tweens; the first to complete sets the flag. The subscriptions go with the returned list.
std::vector<Engine::Subscription> RestartAll(const std::vector<Engine::Tween::Handle>& tweens,
                                             const std::shared_ptr<bool>& finished) {
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.reserve(tweens.size());
    for (Engine::Tween::Handle tween : tweens) {
        // The callback holds its own share of the flag, so the flag stays valid for as long as a
        // subscription does, whatever becomes of the coroutine.
        subscriptions.push_back(tween.SubscribeComplete([finished] { *finished = true; }));
        tween.Restart(true);
    }
    return subscriptions;
}

} // namespace

void CardAnimator::Start() {
    auto* animator = _animator.Get();
    if (!animator) {
        Runtime::Log::Error("CardAnimator " + name() + ": no animator; set the animator object in the editor");
        return;
    }
    // An animation with neither id is left out, and if both ids are equal it counts as a start
    // tween only. The handles are gathered once, here.
    for (auto* animation : animator->sceneObject().GetComponents<Engine::Tween::TweenAnimation>()) {
        if (animation->id() == _startAnimID)
            _startTweens.push_back(animation->tween());
        else if (animation->id() == _endAnimID)
            _endTweens.push_back(animation->tween());
    }
    _audioSourceWrapper =
        animator->sceneObject().GetComponent<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper>();
}

void CardAnimator::StartAnimation(std::function<bool()> func, std::function<void(bool)> scrollBlocker) {
    if (auto* sound = _audioSourceWrapper.Get())
        sound->Play();
    _animPlay = true;
    _scrollBlocker = std::move(scrollBlocker);
    if (_scrollBlocker)
        _scrollBlocker(true);
    StartCoroutine(Flip(std::move(func)));
}

Engine::Routine CardAnimator::Flip(std::function<bool()> func) {
    // Frame loops rather than WaitWhile/WaitUntil: GCC 12 destroys a co_awaited temporary holding a function
    // twice.
    while (func && func())
        co_await Engine::NextFrame{};
    auto finished = std::make_shared<bool>(false);
    std::vector<Engine::Subscription> subscriptions;
    if (_animPlay) {
        subscriptions = RestartAll(_startTweens, finished);
        // Without tweens of a half there is nothing to wait for.
        while (!*finished && !_startTweens.empty())
            co_await Engine::NextFrame{};
    }
    if (_animPlay) {
        *finished = false;
        // The new list replaces the first half's subscriptions, so a start tween that completes
        // late can't end the wait for the end tweens.
        subscriptions = RestartAll(_endTweens, finished);
        while (!*finished && !_endTweens.empty())
            co_await Engine::NextFrame{};
    }
    subscriptions.clear();
    EndFlip();
}

void CardAnimator::EndFlip() {
    // The member is emptied before the call, so one blocker is told false only once.
    if (auto blocker = std::exchange(_scrollBlocker, nullptr))
        blocker(false);
    _animPlay = false;
}

void CardAnimator::ForceSkip() {
    if (!_animPlay)
        return;
    // The halves are rewound in the reverse of their playing order, so where both drive the same
    // property the start tweens' first values are the ones that remain. With _animPlay cleared,
    // Flip passes over a half it has not begun and goes on to EndFlip, which releases the scroll
    // blocker.
    for (Engine::Tween::Handle tween : _endTweens) {
        tween.Complete();
        tween.Rewind(true);
    }
    for (Engine::Tween::Handle tween : _startTweens) {
        tween.Complete();
        tween.Rewind(true);
    }
    _animPlay = false;
}

} // namespace UI::Effects
