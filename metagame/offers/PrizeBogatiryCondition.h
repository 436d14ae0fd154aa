#pragma once

#include "metagame/offers/IOfferCondition.h"

#include <string>
#include <vector>

namespace Metagame::Offers {

// "CheckPrizeBogatyri": the value is the id of an offer the player had a record of when this test was made;
// later records are not seen.
class PrizeBogatiryCondition final : public IOfferCondition {
public:
    explicit PrizeBogatiryCondition(std::vector<std::string> offersIds)
        : _offersIds(std::move(offersIds)) {}

    bool CheckOfferCondition(const CheckOfferArgs& e) const override;

private:
    std::vector<std::string> _offersIds;
};

} // namespace Metagame::Offers
