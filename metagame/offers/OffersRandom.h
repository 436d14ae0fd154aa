#pragma once

#include "metagame/offers/WeightRandom.h"

#include <memory>
#include <vector>

namespace Metagame::Offers {

class OfferModel;

// One filter pass's pick among the candidates of a category, by their weights, on a generator of its own.
class OffersRandom {
public:
    OffersRandom()
        : _weightRandom(WeightRandom::Create()) {}

    // The picked row, or null when every weight is 0 or there is none.
    OfferModel* Choose(const std::vector<OfferModel*>& offers);

private:
    std::unique_ptr<WeightRandom> _weightRandom;
};

} // namespace Metagame::Offers
