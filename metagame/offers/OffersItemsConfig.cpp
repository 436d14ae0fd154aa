/*
 * Resolves an offer's item ids to rows of the items table by linear search, returning pointers and
 * references into the table's own data.
 */
#include "metagame/offers/OffersItemsConfig.h"

#include <algorithm>

namespace Metagame::Offers {

OfferItemsModel* OffersItemsConfig::Find(std::string_view id) {
    const auto found =
        std::find_if(data.begin(), data.end(), [&](const OfferItemsModel& row) { return row.id() == id; });
    return found == data.end() ? nullptr : &*found;
}

std::vector<OfferItemsModel*> OffersItemsConfig::GetAllItems(const OfferModel& offer) {
    std::vector<OfferItemsModel*> rows;
    // An id listed twice yields its row twice.
    for (const std::string& id : offer.itemsIds())
        if (OfferItemsModel* row = Find(id))
            rows.push_back(row);
    return rows;
}

OfferItemsModel& OffersItemsConfig::GetItems(const OfferModel& offer) {
    if (offer.itemsIds().empty())
        return OfferItemsModel::empty();
    OfferItemsModel* row = Find(offer.itemsIds().front());
    // The empty row is shared by all callers, so it must not be modified through this reference.
    return row ? *row : OfferItemsModel::empty();
}

} // namespace Metagame::Offers
