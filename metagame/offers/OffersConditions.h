#pragma once

#include "metagame/offers/IOfferCondition.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame {
class GameProgressModel;
class StoreStatisticsModel;
struct GameTournamentModel;
} // namespace Metagame

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

struct OfferCondition;
class UserOffersConfig;

// The registry of the offer conditions: every registered name's test, a false one for any other name. The tests
// keep what they are given; the current offers list is the controller's live one.
class OffersConditions {
public:
    OffersConditions(const GameProgressModel* gameProgress, const StoreStatisticsModel* storeStatisticsModel,
                     const std::vector<OfferModel*>* currentOffersList, const GameTournamentModel* gameTournamentModel,
                     const MetagameTablesData::MetagameData* metagameData, const Inventory::Inventory* inventory,
                     const UserOffersConfig* userOffers);

    // Each condition in order; the first that fails ends the check. No conditions pass.
    bool CheckConditions(const OfferModel& offerModel, const std::vector<OfferCondition>& conditions) const;
    const IOfferCondition& GetCondition(const std::string& name) const;

    // What the table editor offers: the names, and each name's values over the configuration assets given.
    static const std::vector<std::string>& conditionsNames();
    static std::vector<std::string>
    GetConditionValues(std::string_view conditionName,
                       const std::vector<const MetagameTablesData::MetagameData*>& assets);
    // The ids of every story mission of the assets, in asset order and table order.
    static std::vector<std::string> GetMissionsList(const std::vector<const MetagameTablesData::MetagameData*>& assets);

private:
    std::map<std::string, std::unique_ptr<IOfferCondition>, std::less<>> _conditions;
    std::unique_ptr<IOfferCondition> _defaultCondition;
};

} // namespace Metagame::Offers
