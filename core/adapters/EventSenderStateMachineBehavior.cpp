/*
 * Passes a configured text to the object's animation controller on each state entry.
 */
#include "core/adapters/EventSenderStateMachineBehavior.h"

#include "platform/animation/Animator.h"
#include "platform/runtime/Json.h"

#include <stdexcept>

namespace AnimationUtils {

void EventSenderStateMachineBehavior::Configure(const Runtime::Json& settings) {
    auto param = settings.find("param");
    // A missing "param" and one that is not text are both refused; an empty text is accepted.
    if (param == settings.end() || !param->is_string())
        throw std::invalid_argument("EventSenderStateMachineBehavior: the settings need a text \"param\", the event to send");
    _param = param->get<std::string>();
}

void EventSenderStateMachineBehavior::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // The lookup repeats on later entries until it succeeds; an entry without a receiver sends
    // nothing.
    if (!_baseAnimationController) _baseAnimationController = animator.GetComponent<IBaseAnimationController>();
    if (auto* receiver = _baseAnimationController.Get()) receiver->ApplyEvent(_param);
}

} // namespace AnimationUtils
