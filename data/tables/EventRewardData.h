#pragma once

#include "data/tables/EventRewrdType.h"
#include "data/tables/IniPair.h"
#include "data/models/Price.h"

#include <optional>
#include <vector>

namespace Metagame::MetagameTablesData::Chests {
class ChestData;
}

namespace Metagame::MetagameTablesData::Events {

// One reward of an event's reward track: a currency amount or a chest.
class EventRewardData {
public:
    virtual ~EventRewardData() = default;

    virtual EventRewrdType GetEventRewardType() const = 0;
};

// A currency amount. The cell's first pair names the currency and its amount; later pairs are ignored. A pair that
// names no currency or no integer amount gives a reward without a price.
class CurrencyEventRewardData : public EventRewardData {
public:
    explicit CurrencyEventRewardData(const std::vector<IniPair>& pairs);

    EventRewrdType GetEventRewardType() const override { return EventRewrdType::CurrancyReward; }
    // Nothing when the cell didn't read.
    const std::optional<Metagame::Price>& GetPrice() const { return _price; }

private:
    std::optional<Metagame::Price> _price;
};

// A chest row of the chest table, or none when the cell named no chest.
class ChestEventRewardData : public EventRewardData {
public:
    explicit ChestEventRewardData(const Chests::ChestData* chestData)
        : _chestData(chestData) {}

    EventRewrdType GetEventRewardType() const override { return EventRewrdType::ChestReward; }
    const Chests::ChestData* GetChestData() const { return _chestData; }

private:
    const Chests::ChestData* _chestData;
};

} // namespace Metagame::MetagameTablesData::Events
