#pragma once

#include "metagame/offers/CheckOfferArgs.h"

namespace Metagame::Offers {

// One named test of an offer row's conditions.
class IOfferCondition {
public:
    virtual ~IOfferCondition() = default;
    virtual bool CheckOfferCondition(const CheckOfferArgs& e) const = 0;
};

} // namespace Metagame::Offers
