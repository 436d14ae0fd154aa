/*
 * Binds the page factory template to the Buildings page and adds nothing else.
 */
#pragma once

#include "metagame/offers/Buildings.h"
#include "metagame/offers/OfferPageFactory.h"

namespace Metagame::Offers {

class BuildingsFactory final : public OfferPageFactory<Buildings> {};

} // namespace Metagame::Offers
