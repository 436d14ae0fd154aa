/*
 * Shows or hides a layout's root object; without one, nothing happens.
 */
#include "metagame/offers/RewardViewLayout.h"

namespace Metagame::Offers {

void RewardViewLayout::SetActive(bool active) const {
    if (auto* root = _layoutRoot.Get())
        root->SetActive(active);
}

} // namespace Metagame::Offers
