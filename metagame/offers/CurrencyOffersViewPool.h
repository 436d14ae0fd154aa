#pragma once

#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/PrefabsFactory.h"
#include "metagame/offers/PrefabsPool.h"
#include "metagame/offers/PrefabsPoolCache.h"

namespace Metagame::Offers {

// The reward window's pooled currency cells. A cell going back to its pool is hidden, so the next reward reveals
// it again.
class CurrencyOffersViewFactory final : public PrefabsFactory<CurrencyOffersView> {};

class CurrencyOffersViewPool final : public PrefabsPool<CurrencyOffersViewFactory, CurrencyOffersView> {
protected:
    void OnReturnInstance(CurrencyOffersView* instance) override;
};

class CurrencyOffersViewCache final
    : public PrefabsPoolCache<CurrencyOffersViewPool, CurrencyOffersViewFactory, CurrencyOffersView> {};

} // namespace Metagame::Offers
