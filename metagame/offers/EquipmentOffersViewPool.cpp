/*
 * Hides a cell through its animator after the base pool has handled the return; a cell without an
 * animator is just returned.
 */
#include "metagame/offers/EquipmentOffersViewPool.h"

namespace Metagame::Offers {

void EquipmentOffersViewPool::OnReturnInstance(EquipmentOffersView* instance) {
    PrefabsPool::OnReturnInstance(instance);
    if (auto* animator = instance->visibleAnimator())
        animator->SetVisible(false);
}

} // namespace Metagame::Offers
