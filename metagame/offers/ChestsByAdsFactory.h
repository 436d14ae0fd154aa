/*
 * Binds the generic offer page factory to ChestsByAds and adds nothing itself.
 */
#pragma once

#include "metagame/offers/ChestsByAds.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class ChestsByAdsFactory final : public OfferPageFactory<ChestsByAds> {};

} // namespace Metagame::Offers
