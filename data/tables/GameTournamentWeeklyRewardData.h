/*
 * Plain record for one row of the weekly prize table: it ties a final position and a category to
 * the type and id of a chest. Only the position can be set in code; the other values have no
 * setter and are reached through the field list.
 */
#pragma once

#include "data/tables/CategoryType.h"
#include "data/models/ItemType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::GameTournament {

// The chest given for one final place of the week.
class GameTournamentWeeklyRewardData {
public:
    std::int32_t Position() const { return _position; }
    void SetPosition(std::int32_t value) { _position = value; }
    GameTournament::CategoryType GetCategoryType() const { return _categoryType; }
    const std::string& CategoryName() const { return _categoryName; }
    MetagameTablesData::ItemType ChestType() const { return _chestType; }
    const std::string& ChestID() const { return _chestID; }

    // The quoted names are the keys of the fields, so a renamed key no longer matches data stored
    // under the old one.
    HALVO_FIELDS(GameTournamentWeeklyRewardData, HALVO_FIELD(_position, "_position"),
                 HALVO_FIELD(_categoryType, "_categoryType"), HALVO_FIELD(_categoryName, "_categoryName"),
                 HALVO_FIELD(_chestType, "_chestType"), HALVO_FIELD(_chestID, "_chestID"))

private:
    std::int32_t _position = 0;
    // A row with no category given counts as Leaders, so the two cases cannot be told apart.
    GameTournament::CategoryType _categoryType = GameTournament::CategoryType::Leaders;
    std::string _categoryName;
    MetagameTablesData::ItemType _chestType = MetagameTablesData::ItemType::Unknown;
    std::string _chestID;
};

} // namespace Metagame::MetagameTablesData::GameTournament
