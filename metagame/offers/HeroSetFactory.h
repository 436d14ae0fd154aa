/*
 * Binds the generic OfferPageFactory to HeroSet and adds nothing else.
 */
#pragma once

#include "metagame/offers/HeroSet.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class HeroSetFactory final : public OfferPageFactory<HeroSet> {};

} // namespace Metagame::Offers
