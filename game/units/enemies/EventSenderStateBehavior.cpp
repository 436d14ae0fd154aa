/*
 * Sends one phase event to the controller on the animator's object, timed by an animator state.
 * Entering sends it at once or starts a timer, updates send it when the timer runs out, and
 * leaving clears the timer, so one pass through the state sends at most one event.
 */
#include "game/units/enemies/EventSenderStateBehavior.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Json.h"

#include <stdexcept>
#include <string>

namespace Game::Units::Enemies::SuperAttack {

namespace {

// A missing key keeps the fallback; a value that is not an integer throws.
template <class E> E ReadEnum(const Runtime::Json& settings, const char* key, E fallback) {
    auto found = settings.find(key);
    if (found == settings.end())
        return fallback;
    if (!found->is_number_integer())
        throw std::invalid_argument(std::string("EventSenderStateBehavior: \"") + key +
                                    "\" must be the number of a member");
    return static_cast<E>(found->get<int>());
}

} // namespace

void EventSenderStateBehavior::Configure(const Runtime::Json& settings) {
    if (!settings.is_object())
        return;
    _sendPhaseType = ReadEnum(settings, "sendPhaseType", _sendPhaseType);
    _attackPhase = ReadEnum(settings, "attackPhase", _attackPhase);
    if (auto delay = settings.find("delay"); delay != settings.end()) {
        if (!delay->is_number())
            throw std::invalid_argument("EventSenderStateBehavior: \"delay\" must be a number of seconds");
        _delay = delay->get<float>();
    }
}

IBaseSuperAttackController* EventSenderStateBehavior::FindController(Engine::Animator& animator) {
    if (!_controller)
        _controller = animator.GetComponent<IBaseSuperAttackController>();
    return _controller.Get();
}

void EventSenderStateBehavior::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (_sendPhaseType != SendPhaseType::Start)
        return;
    IBaseSuperAttackController* controller = FindController(animator);
    if (!controller)
        return;
    // The default delay of -1 takes this branch and sends at once.
    if (_delay <= 0.0f) {
        _finishTime = -1.0;
        controller->ApplyEvent(_attackPhase);
    } else {
        // With a delay of 0.5 entered at time 12, this holds 12.5, and the first update later than
        // that sends the event.
        _finishTime = Engine::Time::time() + _delay;
    }
}

void EventSenderStateBehavior::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (_finishTime <= 0.0 || _finishTime >= Engine::Time::time())
        return;
    // Cleared before sending, so later updates of the same state do not repeat the event.
    _finishTime = -1.0;
    // The timer starts only after a controller was found, so no new lookup is needed.
    if (IBaseSuperAttackController* controller = _controller.Get())
        controller->ApplyEvent(_attackPhase);
}

void EventSenderStateBehavior::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // A delayed event not yet sent is dropped with the state.
    _finishTime = -1.0;
    if (_sendPhaseType != SendPhaseType::End)
        return;
    if (IBaseSuperAttackController* controller = FindController(animator))
        controller->ApplyEvent(_attackPhase);
}

} // namespace Game::Units::Enemies::SuperAttack
