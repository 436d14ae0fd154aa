/*
 * Gives ChestsByPurchase3 its own named factory type, with all behaviour inherited from
 * OfferPageFactory.
 */
#pragma once

#include "metagame/offers/ChestsByPurchase3.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class ChestsByPurchase3Factory final : public OfferPageFactory<ChestsByPurchase3> {};

} // namespace Metagame::Offers
