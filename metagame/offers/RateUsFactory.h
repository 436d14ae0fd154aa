/*
 * Names a factory type for RateUs pages, with all behaviour inherited from OfferPageFactory.
 */
#pragma once

#include "metagame/offers/OfferPageFactory.h"
#include "metagame/offers/RateUs.h"

namespace Metagame::Offers {

class RateUsFactory final : public OfferPageFactory<RateUs> {};

} // namespace Metagame::Offers
