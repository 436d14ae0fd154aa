/*
 * Gives the page factory template a concrete, named type for CurrenciesSet1.
 */
#pragma once

#include "metagame/offers/CurrenciesSet1.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class CurrenciesSet1Factory final : public OfferPageFactory<CurrenciesSet1> {};

} // namespace Metagame::Offers
