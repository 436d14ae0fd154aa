/*
 * Gives the page factory template a concrete, named type for CurrenciesSet2.
 */
#pragma once

#include "metagame/offers/CurrenciesSet2.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class CurrenciesSet2Factory final : public OfferPageFactory<CurrenciesSet2> {};

} // namespace Metagame::Offers
