/*
 * Passes a state number on to an animator parameter, whose animator and name come from SetAnimator
 * or the component's stored fields.
 */
#include "metagame/offers/IntAnimator.h"

#include <utility>

namespace Metagame::Offers {

void IntAnimator::SetState(int stateId) {
    Engine::Animator* animator = _animator.Get();
    if (animator && !_stateFieldName.empty())
        animator->SetInteger(_stateFieldName, stateId);
}

void IntAnimator::SetAnimator(Engine::Animator* animator, std::string stateFieldName) {
    _animator = animator;
    _stateFieldName = std::move(stateFieldName);
}

} // namespace Metagame::Offers
