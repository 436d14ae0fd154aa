#pragma once

#include "metagame/offers/IOfferCondition.h"

#include <vector>

namespace Metagame::Offers {

// "UniquePrefabName": with the value "1" (spaces aside), no row already among the current offers may show with
// the same page template. It reads the controller's live list, which grows during the filter.
class UniquePrefabName final : public IOfferCondition {
public:
    explicit UniquePrefabName(const std::vector<OfferModel*>* currentOffersList)
        : _currentOffersList(currentOffersList) {}

    bool CheckOfferCondition(const CheckOfferArgs& e) const override;

private:
    const std::vector<OfferModel*>* _currentOffersList;
};

} // namespace Metagame::Offers
