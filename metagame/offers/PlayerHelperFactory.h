/*
 * Names the generic page factory for PlayerHelperOffer and adds nothing of its own.
 */
#pragma once

#include "metagame/offers/OfferPageFactory.h"
#include "metagame/offers/PlayerHelperOffer.h"

namespace Metagame::Offers {

class PlayerHelperFactory final : public OfferPageFactory<PlayerHelperOffer> {};

} // namespace Metagame::Offers
