#pragma once

#include "metagame/offers/IOfferCondition.h"

#include <string>
#include <vector>

namespace Metagame {
class StoreStatisticsModel;
}

namespace Metagame::Offers {

// "PayingPlayer": the value "1" (spaces aside) asks for a paying player, any other value for a free one.
class PayingPlayerTypeCondition final : public IOfferCondition {
public:
    explicit PayingPlayerTypeCondition(const StoreStatisticsModel* storeStatisticsModel)
        : _storeStatisticsModel(storeStatisticsModel) {}

    bool CheckOfferCondition(const CheckOfferArgs& e) const override;

    // The values the table editor offers: "0", "1".
    static const std::vector<std::string>& values();
    static const std::vector<std::string>& GetPaidTypeList() { return values(); }

private:
    const StoreStatisticsModel* _storeStatisticsModel;
};

} // namespace Metagame::Offers
