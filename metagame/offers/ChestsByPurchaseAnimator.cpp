/*
 * Hands the status's numeric value to the animator as its state, doing nothing when no animator is
 * set.
 */
#include "metagame/offers/ChestsByPurchaseAnimator.h"

namespace Metagame::Offers {

void ChestsByPurchaseAnimator::SetStatus(OffersChestStatus status) {
    if (IntAnimator* animator = _intAnimator.Get())
        animator->SetState(static_cast<int>(GetStatus(status)));
}

} // namespace Metagame::Offers
