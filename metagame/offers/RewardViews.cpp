/*
 * Pools for the two kinds of offer view, which hide a view through its animator once the base pool
 * has taken it back.
 */
#include "metagame/offers/RewardViews.h"

namespace Metagame::Offers {

namespace {

// A view without an animator is left as it is.
template <class TView> void Hide(TView* instance) {
    if (auto* animator = instance->visibleAnimator())
        animator->SetVisible(false);
}

} // namespace

void CurrencyOffersViewPool::OnReturnInstance(CurrencyOffersView* instance) {
    PrefabsPool::OnReturnInstance(instance);
    Hide(instance);
}

void EquipmentOffersViewPool::OnReturnInstance(EquipmentOffersView* instance) {
    PrefabsPool::OnReturnInstance(instance);
    Hide(instance);
}

} // namespace Metagame::Offers
