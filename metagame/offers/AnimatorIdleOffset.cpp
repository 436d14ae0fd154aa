/*
 * Writes the configured offset into the animator each frame; without an animator it does nothing.
 */
#include "metagame/offers/AnimatorIdleOffset.h"

namespace Metagame::Offers {

void AnimatorIdleOffset::Update() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetFloat(_idleCycleOffsetParameter, _idleCycleOffset);
}

} // namespace Metagame::Offers
