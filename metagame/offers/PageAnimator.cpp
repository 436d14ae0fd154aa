/*
 * Fires the left or right trigger on the animator inherited from VisibleAnimator, and does nothing
 * when there is none.
 */
#include "metagame/offers/PageAnimator.h"

namespace Metagame::Offers {

void PageAnimator::MoveLeft() {
    if (Engine::Animator* animator = this->animator())
        animator->SetTrigger(_moveLeftTrigger);
}

void PageAnimator::MoveRight() {
    if (Engine::Animator* animator = this->animator())
        animator->SetTrigger(_moveRightTrigger);
}

} // namespace Metagame::Offers
