#pragma once

#include "metagame/offers/EventListener.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::Offers {

// Sets an animator trigger each time its event arrives on the page's bus; without an animator, nothing.
template <class T> class AnimationTriggerOnEvent : public EventListener<T> {
public:
    Engine::Animator* animator() const { return _animator.Get(); }
    const std::string& trigger() const { return _trigger; }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    HALVO_FIELDS(AnimationTriggerOnEvent, HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_trigger, "_trigger"))

protected:
    void EventBusOnEvent(const T&) override {
        if (Engine::Animator* target = _animator.Get())
            target->SetTrigger(_trigger);
    }

private:
    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _trigger = "Show";
};

} // namespace Metagame::Offers
