/*
 * Finds the items row for a page through a table reference that the caller keeps, so a successful
 * lookup is not repeated on the next call.
 */
#include "metagame/offers/OfferPageItems.h"

#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/RuntimeOffer.h"

namespace Metagame::Offers {

OfferItemsModel& OfferPageItems(Engine::ObjectRef<OffersItemsConfig>& itemsConfig,
                                const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    if (!itemsConfig)
        itemsConfig = FromDefaultPackage<OffersItemsConfig>(OffersItemsConfig::AssetName);
    OffersItemsConfig* table = itemsConfig.Get();
    // If the lookup gave no table, or the offer or its model is null, the caller still gets a
    // valid row.
    return table && runtimeOffer && runtimeOffer->model ? table->GetItems(*runtimeOffer->model)
                                                        : OfferItemsModel::empty();
}

} // namespace Metagame::Offers
