/*
 * Runs one slide at a time by moving two pages between three roots. SetupTransition ends whatever
 * ran before, places the pages and starts listening, then R2L or L2R fires the animator. During
 * the animation one trigger object relays Next2Current to the incoming page and another calls
 * Finish, which stops listening, settles the parents and raises the finished event.
 * SwitchImmediate walks the same steps in one call without the triggers.
 */
#include "metagame/offers/OffersTransitionAnimator.h"

#include "metagame/offers/OffersTransitionItem.h"

#include <utility>

namespace Metagame::Offers {

void OffersTransitionAnimator::SetupTransition(Item current, Item next) {
    Finish();
    _current = std::move(current);
    _next = std::move(next);
    SetParents();
    // Listening starts before R2L or L2R fires the animator, so a trigger enabled by the animation
    // finds its listener in place.
    Subscribe(true);
}

void OffersTransitionAnimator::Subscribe(bool subscribe) {
    using Listener = Engine::UI::UIEvent<>::Listener;
    const Listener next2Current = Listener::Bind(this, &OffersTransitionAnimator::Next2CurrentOnEnable);
    const Listener finish = Listener::Bind(this, &OffersTransitionAnimator::Finish);
    // Removed first: a listener is never bound twice.
    if (auto* trigger = _next2Current.Get()) {
        trigger->enable().RemoveListener(next2Current);
        if (subscribe)
            trigger->enable().AddListener(next2Current);
    }
    if (auto* trigger = _finishTrigger.Get()) {
        trigger->enable().RemoveListener(finish);
        if (subscribe)
            trigger->enable().AddListener(finish);
    }
}

void OffersTransitionAnimator::Next2CurrentOnEnable() {
    // Held: a listener of the page may start another slide.
    if (const Item incoming = _next)
        incoming->Next2Current();
}

void OffersTransitionAnimator::Finish() {
    // Unsubscribing comes first, so the finish trigger cannot end the same slide a second time.
    Subscribe(false);
    if (_current)
        _current->SetParent(_pagesRoot.Get());
    if (_next)
        _next->SetParent(_currentRoot.Get());
    _current = std::move(_next);
    _next.reset();
    // Raised last, so a listener already sees the incoming page as current() and InTransition
    // false, and may start another slide.
    _finished.Raise();
}

void OffersTransitionAnimator::Fire(const std::string& trigger) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(trigger);
}

void OffersTransitionAnimator::R2L(Item current, Item next) {
    SetupTransition(std::move(current), std::move(next));
    Fire(_r2lTrigger);
}

void OffersTransitionAnimator::L2R(Item current, Item next) {
    SetupTransition(std::move(current), std::move(next));
    Fire(_l2rTrigger);
}

void OffersTransitionAnimator::SwitchImmediate(Item current, Item next) {
    Finish();
    _current = std::move(current);
    _next = std::move(next);
    SetParents();
    // Called by hand because nothing is subscribed here, and before Finish, which empties _next.
    Next2CurrentOnEnable();
    Finish();
}

void OffersTransitionAnimator::SetCurrent(Item current) {
    _current = std::move(current);
    if (_current)
        _current->SetParent(_currentRoot.Get());
}

void OffersTransitionAnimator::SetParents() {
    if (_current)
        _current->SetParent(_currentRoot.Get());
    if (_next)
        _next->SetParent(_nextRoot.Get());
}

bool OffersTransitionAnimator::InTransition(const Item& item) const {
    // Both slots must be filled: after SetCurrent(A) alone, InTransition(A) is false.
    return item && _current && _next && (item == _current || item == _next);
}

} // namespace Metagame::Offers
