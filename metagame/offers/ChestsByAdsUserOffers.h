#pragma once

#include "metagame/offers/ChestsByAdsUserOffer.h"

#include "platform/runtime/Record.h"

#include <vector>

namespace Metagame::Offers {

// The stored record of the user file "ChestsByAdsUserOffers": one entry per offer id, in the order created.
struct ChestsByAdsUserOffers {
    std::vector<ChestsByAdsUserOffer> userOffers;

    HALVO_FIELDS(ChestsByAdsUserOffers, HALVO_FIELD(userOffers, "userOffers"))
};

} // namespace Metagame::Offers
