/*
 * Plays a configured state straight on the animator, bypassing show and hide.
 */
#include "data/loading/LoadingWindowVisibleAnimator.h"

namespace Data {

void LoadingWindowVisibleAnimator::SetTransitionState() {
    if (auto* animator = this->animator())
        animator->Play(_transitionState);
}

} // namespace Data
