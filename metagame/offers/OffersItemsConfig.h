#pragma once

#include "metagame/offers/OfferItemsModel.h"
#include "metagame/offers/OfferModel.h"

#include "data/tables/GoogleTableConfig.h"

#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The offer items table, in sheet order; the first row of an id wins every lookup.
class OffersItemsConfig final : public MetagameTablesData::GoogleTableConfig<OfferItemsModel> {
public:
    static constexpr std::string_view AssetName = "OffersItemsConfig";

    // The first row of each of the offer's ids, in the offer's order; ids without a row are skipped.
    std::vector<OfferItemsModel*> GetAllItems(const OfferModel& offer);
    // The first row of the offer's first id; the shared empty row when it has no ids or that id no row.
    OfferItemsModel& GetItems(const OfferModel& offer);
    // The first row with that id, or null.
    OfferItemsModel* Find(std::string_view id);
};

} // namespace Metagame::Offers
