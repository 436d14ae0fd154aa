/*
 * Gives the page factory template a concrete, named type for CurrenciesSlots.
 */
#pragma once

#include "metagame/offers/CurrenciesSlots.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class CurrenciesSlotsFactory final : public OfferPageFactory<CurrenciesSlots> {};

} // namespace Metagame::Offers
