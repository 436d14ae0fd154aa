/*
 * Keeps a chest's status and passes it to the animator as its integer value, so Active arrives as
 * 2; without an animator the status is still kept.
 */
#include "metagame/offers/OffersChest.h"

namespace Metagame::Offers {

void OffersChest::SetStatus(OffersChestStatus status) {
    _status = status;
    if (IntAnimator* animator = _intAnimator.Get())
        animator->SetState(static_cast<int>(GetStatus(status)));
}

void OffersChest::SetParts(IntAnimator* intAnimator, OffersChestButton* chestButton, ChestsByAdsProgress* progress,
                           OffersChestSkin* skin) {
    _intAnimator = intAnimator;
    _chestButton = chestButton;
    _progress = progress;
    _skin = skin;
}

} // namespace Metagame::Offers
