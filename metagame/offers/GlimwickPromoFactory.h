/*
 * Gives GlimwickPromo its own named page factory, adding nothing to OfferPageFactory.
 */
#pragma once

#include "metagame/offers/GlimwickPromo.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class GlimwickPromoFactory final : public OfferPageFactory<GlimwickPromo> {};

} // namespace Metagame::Offers
