#pragma once

#include "metagame/offers/OfferItem.h"

#include <vector>

namespace Metagame::Offers {

// What a price button hands its listeners after a purchase: the bought row's items and those of them that are
// not consumable and that the player already owned before the grant.
struct DonePurchaseEventArs {
    std::vector<OfferItem> sourceItems;
    std::vector<OfferItem> ownedConsumableItems;
};

} // namespace Metagame::Offers
