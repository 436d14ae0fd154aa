/*
 * Lets the base pool handle a returned cell first, then hides it through its animator, if any.
 */
#include "metagame/offers/CurrencyOffersViewPool.h"

namespace Metagame::Offers {

void CurrencyOffersViewPool::OnReturnInstance(CurrencyOffersView* instance) {
    PrefabsPool::OnReturnInstance(instance);
    if (auto* animator = instance->visibleAnimator())
        animator->SetVisible(false);
}

} // namespace Metagame::Offers
