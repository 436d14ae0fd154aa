#pragma once

#include "data/GameBuffType.h"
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
    // The perks cell as authored: one perk name per "key:value" line, the value ignored.
    const std::string& GameBuffsCell() const { return _gameBuffs; }
    void SetGameBuffsCell(std::string value) { _gameBuffs = std::move(value); }

    // The perks in cell order, each line keyed by a perk's name or number; other lines are skipped.
    std::vector<GameBuffType> GameBuffs() const;

    HALVO_FIELDS(SubscriptionData, HALVO_FIELD(_id, "ID"), HALVO_FIELD(_gameBuffs, "GameBuffs"))

private:
    std::string _id;
    std::string _gameBuffs;
};

} // namespace Metagame::MetagameTablesData
