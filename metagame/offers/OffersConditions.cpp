/*
 * Decides whether an offer may be shown by testing its named conditions against the player's
 * state. OffersConditions builds one test object per name, and CheckConditions looks each name up
 * through GetCondition and passes the offer and the condition's value to the test found. The tests
 * hold pointers to the models and so see their current state, except for the user offer ids, which
 * are copied at construction. The static functions at the end are independent of the registry and
 * supply lists of names and values.
 */
#include "metagame/offers/OffersConditions.h"

#include "metagame/offers/ConstCondition.h"
#include "metagame/offers/FinishedMissionCondition.h"
#include "metagame/offers/OfferCondition.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/PayingPlayerTypeCondition.h"
#include "metagame/offers/PrizeBogatiryCondition.h"
#include "metagame/offers/TournamentPlayerHelperCondition.h"
#include "metagame/offers/UniquePrefabName.h"
#include "metagame/offers/UserOffersConfig.h"

#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/tables/IniCustomParser.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "platform/runtime/NumberParse.h"

#include <algorithm>
#include <optional>

namespace Metagame::Offers {
namespace {

std::string_view Trimmed(std::string_view text) {
    return MetagameTablesData::IniCustomParser::Trim(text);
}

// Null records are skipped, and without a configuration the list is empty, so a test built on it
// matches no id.
std::vector<std::string> RecordIds(const UserOffersConfig* userOffers) {
    std::vector<std::string> ids;
    if (!userOffers)
        return ids;
    for (const auto& record : userOffers->data().userOffers)
        if (record)
            ids.push_back(record->id);
    return ids;
}

} // namespace

// Passes when the value equals the id of a finished story mission exactly; unlike the two tests
// after it, this one does not trim the value. Without a progress model it fails.
bool FinishedMissionCondition::CheckOfferCondition(const CheckOfferArgs& e) const {
    if (!_gameProgress)
        return false;
    const auto& finished = _gameProgress->StorylineFinishedMissions;
    return std::find(finished.begin(), finished.end(), e.value) != finished.end();
}

const std::vector<std::string>& PayingPlayerTypeCondition::values() {
    static const std::vector<std::string> list = {"0", "1"};
    return list;
}

// Only a trimmed value of "1" asks for a paying player. Any other text, such as "0" or an empty
// value, asks for a free one, which is also what a player without a statistics model counts as.
bool PayingPlayerTypeCondition::CheckOfferCondition(const CheckOfferArgs& e) const {
    const PayingPlayerType type =
        _storeStatisticsModel ? _storeStatisticsModel->GetPayingPlayerType() : PayingPlayerType::Free;
    return Trimmed(e.value) == "1" ? type == PayingPlayerType::Paid : type == PayingPlayerType::Free;
}

// Restricts the offer only when the value is "1"; otherwise, or without a list or an offer, it
// passes. With "1" and a listed offer whose prefab is "A", another offer with prefab "A" fails and
// one with "B" passes. The comparison is by prefab name, so an offer already in the list fails
// against its own entry.
bool UniquePrefabName::CheckOfferCondition(const CheckOfferArgs& e) const {
    if (Trimmed(e.value) != "1" || !_currentOffersList || !e.offerModel)
        return true;
    const std::string& prefab = e.offerModel->prefabName();
    return std::none_of(_currentOffersList->begin(), _currentOffersList->end(),
                        [&prefab](const OfferModel* row) { return row && row->prefabName() == prefab; });
}

// Compares the rarity of the tournament's helper with the value: "3" passes only if the helper's
// row gives 3. It fails when no helper is chosen, when the helper has no row or when the value is
// not a number.
bool TournamentPlayerHelperCondition::CheckOfferCondition(const CheckOfferArgs& e) const {
    if (!_gameTournamentModel || !_metagameData || _gameTournamentModel->PlayerHelperID.empty())
        return false;
    const std::string& helperId = _gameTournamentModel->PlayerHelperID;
    const auto& helpers = _metagameData->PlayerHelpers;
    const auto row = std::find_if(helpers.begin(), helpers.end(),
                                  [&helperId](const auto& helper) { return helper.ID() == helperId; });
    if (row == helpers.end())
        return false;
    const std::optional<std::int32_t> rarity = Runtime::ParseInt(e.value);
    if (!rarity)
        return false;
    return *rarity == row->Rare();
}

// The value is an offer id, looked up among the ids copied when the test was built.
bool PrizeBogatiryCondition::CheckOfferCondition(const CheckOfferArgs& e) const {
    return std::find(_offersIds.begin(), _offersIds.end(), e.value) != _offersIds.end();
}

OffersConditions::OffersConditions(const GameProgressModel* gameProgress,
                                   const StoreStatisticsModel* storeStatisticsModel,
                                   const std::vector<OfferModel*>* currentOffersList,
                                   const GameTournamentModel* gameTournamentModel,
                                   const MetagameTablesData::MetagameData* metagameData,
                                   const Inventory::Inventory* inventory, const UserOffersConfig* userOffers)
    : _defaultCondition(std::make_unique<ConstCondition>(false)) {
    _conditions.emplace("FinishedMission", std::make_unique<FinishedMissionCondition>(gameProgress));
    _conditions.emplace("PayingPlayer", std::make_unique<PayingPlayerTypeCondition>(storeStatisticsModel));
    _conditions.emplace("UniquePrefabName", std::make_unique<UniquePrefabName>(currentOffersList));
    _conditions.emplace("CheckTournamentPlayerHelper", std::make_unique<TournamentPlayerHelperCondition>(
                                                           metagameData, inventory, gameTournamentModel));
    _conditions.emplace("CheckPrizeBogatyri", std::make_unique<PrizeBogatiryCondition>(RecordIds(userOffers)));
    // A condition with an empty name always passes, so a blank entry does not block its offer.
    _conditions.emplace("", std::make_unique<ConstCondition>(true));
}

// The conditions are joined by AND: with results true, false, true the third is not tested and the
// offer fails.
bool OffersConditions::CheckConditions(const OfferModel& offerModel,
                                       const std::vector<OfferCondition>& conditions) const {
    return std::all_of(conditions.begin(), conditions.end(), [&](const OfferCondition& condition) {
        return GetCondition(condition.conditionName).CheckOfferCondition({&offerModel, condition.conditionValue});
    });
}

// An unregistered name gets the false test, so a misspelt condition blocks its offer instead of
// letting it through. The reference stays owned by this object.
const IOfferCondition& OffersConditions::GetCondition(const std::string& name) const {
    const auto found = _conditions.find(name);
    return found == _conditions.end() ? *_defaultCondition : *found->second;
}

const std::vector<std::string>& OffersConditions::conditionsNames() {
    static const std::vector<std::string> names = {"", "FinishedMission", "PayingPlayer", "UniquePrefabName"};
    return names;
}

std::vector<std::string>
OffersConditions::GetConditionValues(std::string_view conditionName,
                                     const std::vector<const MetagameTablesData::MetagameData*>& assets) {
    if (conditionName == "FinishedMission")
        return GetMissionsList(assets);
    if (conditionName == "PayingPlayer")
        return PayingPlayerTypeCondition::values();
    // Names without a set of choices, such as "UniquePrefabName", give an empty list.
    return {};
}

// Null assets are skipped and repeated ids are kept: assets with missions a, b and b, c give a, b,
// b, c.
std::vector<std::string>
OffersConditions::GetMissionsList(const std::vector<const MetagameTablesData::MetagameData*>& assets) {
    std::vector<std::string> ids;
    for (const auto* asset : assets) {
        if (!asset)
            continue;
        for (const auto& mission : asset->StorylineMissions)
            ids.push_back(mission.ID());
    }
    return ids;
}

} // namespace Metagame::Offers
