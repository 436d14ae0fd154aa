/*
 * Gives PrizeBogatiry pages a concrete factory type; OfferPageFactory supplies all its behaviour.
 */
#pragma once

#include "metagame/offers/OfferPageFactory.h"
#include "metagame/offers/PrizeBogatiry.h"

namespace Metagame::Offers {

class PrizeBogatiryFactory final : public OfferPageFactory<PrizeBogatiry> {};

} // namespace Metagame::Offers
