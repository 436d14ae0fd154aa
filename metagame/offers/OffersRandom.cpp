/*
 * Draws one offer by weight: the weights go in list order, so the index that comes back fits the
 * list, and a negative one means no pick.
 */
#include "metagame/offers/OffersRandom.h"

#include "metagame/offers/OfferModel.h"

namespace Metagame::Offers {

OfferModel* OffersRandom::Choose(const std::vector<OfferModel*>& offers) {
    std::vector<std::int32_t> weights;
    weights.reserve(offers.size());
    for (const OfferModel* offer : offers)
        weights.push_back(offer->weight());
    const int index = _weightRandom->Choose(weights);
    return index < 0 ? nullptr : offers[static_cast<std::size_t>(index)];
}

} // namespace Metagame::Offers
