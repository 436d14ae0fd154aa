#pragma once

#include "data/saves/SaveLoadData.h"

#include "data/models/ItemType.h"
#include "data/inventory/Inventory.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Data {

// The two repairs that bring a loaded state in line with the current tables, run after the inventory is built over
// it: FixSave, then FixBrokenSave. Each rule acts only on a state that breaks it, so a sound state passes
// unchanged. Their inventory changes carry FixLotteryTicketsSave or FixBrokenSave.
class SaveRepairs {
public:
    using MetagameData = Metagame::MetagameTablesData::MetagameData;
    using Inventory = Metagame::Inventory::Inventory;

    // Finished missions that the story table no longer has take the id of the table's row at their place; a player
    // who never spun the lottery holds at least the price of one spin.
    static void FixSave(SaveLoadData& state, Inventory& inventory, const MetagameData& tables);
    // At most one chest unlocking and none in an empty slot; no currency below 0; a player level that fits the level
    // table, the level-1 experience after the first three missions; a player without a level gets one with emeralds
    // and gold (the currencies also when the catalogue has no level item). Nothing without tables.
    static void FixBrokenSave(SaveLoadData& state, Inventory& inventory, const MetagameData* tables);
    // Gives `count` of the first catalogue item of the type when the player holds none of it.
    static void AddCurrency(const MetagameData& tables, Inventory& inventory,
                            Metagame::MetagameTablesData::ItemType itemType, std::int32_t count);

private:
    static void FixChests(SaveLoadData& state);
    static void FixNegativeCurrencies(Inventory& inventory, const MetagameData& tables);
    static void FixPlayerLevel(SaveLoadData& state, Inventory& inventory, const MetagameData& tables);
};

} // namespace Data
