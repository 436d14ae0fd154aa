#pragma once

#include "metagame/offers/ChestsByPurchase3UserOffer.h"

#include "platform/runtime/Record.h"

#include <vector>

namespace Metagame::Offers {

// The stored record of the user file "ChestsByPurchase3UserOffers": one entry per offer id, in the order created.
struct ChestsByPurchase3UserOffers {
    std::vector<ChestsByPurchase3UserOffer> userOffers;

    HALVO_FIELDS(ChestsByPurchase3UserOffers, HALVO_FIELD(userOffers, "userOffers"))
};

} // namespace Metagame::Offers
