/*
 * Routes the text of two animation events to the assigned animator as a trigger name. The animator
 * reference is read afresh at each event, so the animator can be assigned after construction.
 */
#include "core/adapters/AnimatorEventController.h"

namespace Utils {

AnimatorEventController::AnimatorEventController() {
    RegisterAnimationEvent("DoorsAnimator_SetTrigger", &AnimatorEventController::DoorsAnimator_SetTrigger);
    RegisterAnimationEvent("DoorsAnimator_ResetTrigger", &AnimatorEventController::DoorsAnimator_ResetTrigger);
}

void AnimatorEventController::DoorsAnimator_SetTrigger(const std::string& parametr) {
    if (auto* animator = _animator.Get()) animator->SetTrigger(parametr);
}

void AnimatorEventController::DoorsAnimator_ResetTrigger(const std::string& parametr) {
    if (auto* animator = _animator.Get()) animator->ResetTrigger(parametr);
}

} // namespace Utils
