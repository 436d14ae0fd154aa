/*
 * Binds the generic page factory to the fast-start page, adding no behaviour.
 */
#pragma once

#include "metagame/offers/FastStartOffer.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class FastStartOfferFactory final : public OfferPageFactory<FastStartOffer> {};

} // namespace Metagame::Offers
