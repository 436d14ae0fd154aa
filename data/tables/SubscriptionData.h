#pragma once

#include "data/tables/GameBuffType.h"
#include "data/tables/SubscriptionSlotType.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// One subscription and the perks it grants.
class SubscriptionData {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    MetagameTablesData::SubscriptionSlotType SlotType() const { return _slotType; }
    void SetSlotType(MetagameTablesData::SubscriptionSlotType value) { _slotType = value; }
    // Localisation term of the title.
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    // Shown in the congratulation after buying.
    const std::string& SubscriptedDescription() const { return _subscriptedDescription; }
    void SetSubscriptedDescription(std::string value) { _subscriptedDescription = std::move(value); }
    // The perks cell as authored: one perk name per "key:value" line, the value ignored.
    const std::string& GameBuffsCell() const { return _gameBuffs; }
    void SetGameBuffsCell(std::string value) { _gameBuffs = std::move(value); }

    // The perks in cell order, each line keyed by a perk's name or number (TableCell::ParseMember); other lines
    // are skipped.
    std::vector<GameBuffType> GameBuffs() const;

    // The store product of the subscription.
    const std::string& ProductID() const { return _productID; }
    void SetProductID(std::string value) { _productID = std::move(value); }

    HALVO_FIELDS(SubscriptionData, HALVO_FIELD(_id, "ID"), HALVO_FIELD(_slotType, "SlotType"),
                 HALVO_FIELD(_name, "Name"), HALVO_FIELD(_subscriptedDescription, "SubscriptedDescription"),
                 HALVO_FIELD(_gameBuffs, "GameBuffs"), HALVO_FIELD(_productID, "ProductID"))

private:
    std::string _id;
    MetagameTablesData::SubscriptionSlotType _slotType = MetagameTablesData::SubscriptionSlotType::Slot1;
    std::string _name;
    std::string _subscriptedDescription;
    std::string _gameBuffs;
    std::string _productID;
};

} // namespace Metagame::MetagameTablesData
