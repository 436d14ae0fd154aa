#pragma once

#include "metagame/offers/EquipmentOffersView.h"
#include "metagame/offers/PrefabsFactory.h"
#include "metagame/offers/PrefabsPool.h"
#include "metagame/offers/PrefabsPoolCache.h"

namespace Metagame::Offers {

// The reward window's pooled equipment cells. A cell going back to its pool is hidden, so the next reward reveals
// it again.
class EquipmentOffersViewFactory final : public PrefabsFactory<EquipmentOffersView> {};

class EquipmentOffersViewPool final : public PrefabsPool<EquipmentOffersViewFactory, EquipmentOffersView> {
protected:
    void OnReturnInstance(EquipmentOffersView* instance) override;
};

class EquipmentOffersViewCache final
    : public PrefabsPoolCache<EquipmentOffersViewPool, EquipmentOffersViewFactory, EquipmentOffersView> {};

} // namespace Metagame::Offers
