/*
 * Repairs a loaded state against the tables, partly by editing its models and partly through
 * inventory changes. FixSave settles the finished mission ids before FixBrokenSave uses the last
 * of them to choose a level. Inventory changes can run hooks, so counts are read again or ids
 * copied where a change comes in between. Items are found by type, with the first match in the
 * catalogue standing for the type.
 */
#include "data/saves/SaveRepairs.h"

#include "data/models/ChangeAmountReason.h"
#include "data/models/CurrencyType.h"
#include "data/models/Price.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Data {

namespace {

using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
using Metagame::MetagameTablesData::InventoryItems::GameItem;

const GameItem* FirstOfType(const SaveRepairs::MetagameData& tables, ItemType type) {
    for (const GameItem* item : tables.GetGameItems()) {
        if (item->GetItemType() == type) {
            return item;
        }
    }
    return nullptr;
}

// Gives 0 both for a null item and for one the inventory has no entry of, so callers that need the
// item itself must check it for null.
std::int32_t HeldCount(const SaveRepairs::Inventory& inventory, const GameItem* item) {
    if (item == nullptr) {
        return 0;
    }
    const auto* entry = inventory.GetItem(item->ID());
    return entry ? entry->Count() : 0;
}

// The row index of the story mission with the id, or -1.
std::ptrdiff_t MissionIndex(const SaveRepairs::MetagameData& tables, const std::string& id) {
    const auto& missions = tables.StorylineMissions;
    const auto found =
        std::find_if(missions.begin(), missions.end(), [&](const auto& mission) { return mission.ID() == id; });
    return found == missions.end() ? -1 : found - missions.begin();
}

} // namespace

void SaveRepairs::FixSave(SaveLoadData& state, Inventory& inventory, const MetagameData& tables) {
    if (Metagame::GameProgressModel* progress = state.GetGameProgress()) {
        std::vector<std::string>& finished = progress->StorylineFinishedMissions;
        const std::size_t rows = tables.StorylineMissions.size();
        // Replacement goes by position: with table ids A, B, C and finished A, X, the X at index 1
        // becomes B. Entries past the table's last row have no counterpart and stay as they are.
        for (std::size_t i = 0; i < finished.size() && i < rows; ++i) {
            if (MissionIndex(tables, finished[i]) < 0) {
                finished[i] = tables.StorylineMissions[i].ID();
            }
        }
    }
    const Metagame::LotteryModel* lottery = state.GetLotteryModel();
    // This return skips only the ticket rule, as the missions are already done.
    if (lottery && lottery->HadFirstSpin()) {
        return;
    }
    const std::int32_t target = tables.GetSettingIntParametr("LotteryOneSpinPrice", 0);
    const std::int32_t held = inventory.GetCarrencyCount(Metagame::CurrencyType::LotteryTickets, 0);
    // Only the difference is added: at a price of 5 with 2 tickets held, 3 are given. A second run
    // then finds nothing to add.
    if (held < target) {
        inventory.AddCurrencies(
            Metagame::Price(Metagame::PriceCurrency(Metagame::CurrencyType::LotteryTickets, target - held)),
            ChangeAmountReason::FixLotteryTicketsSave);
    }
}

void SaveRepairs::FixBrokenSave(SaveLoadData& state, Inventory& inventory, const MetagameData* tables) {
    if (tables == nullptr) {
        return;
    }
    // Negative currencies are raised before the level repair because AddCurrency gives its amount
    // only at a count of exactly 0; one still below 0 would get nothing.
    FixChests(state);
    FixNegativeCurrencies(inventory, *tables);
    FixPlayerLevel(state, inventory, *tables);
}

void SaveRepairs::FixNegativeCurrencies(Inventory& inventory, const MetagameData& tables) {
    // Ids first: the changes run hooks that may touch the list.
    std::vector<std::pair<std::string, std::int32_t>> negative;
    for (const auto& entry : inventory.Items()) {
        // Null entries and ids the catalogue lacks are left alone, since without an item there is
        // no type to tell a currency by.
        const GameItem* item = entry ? tables.GetGameItem(entry->ID()) : nullptr;
        if (item != nullptr && entry->Count() < 0 &&
            Metagame::MetagameTablesData::MetagameDataUtils::GetCurrencyTypeByItemType(item->GetItemType()) !=
                Metagame::CurrencyType::Unknown) {
            negative.emplace_back(entry->ID(), entry->Count());
        }
    }
    for (const auto& [id, count] : negative) {
        // A change is 32-bit: the negation of the 32-bit minimum takes two.
        for (std::int64_t missing = -static_cast<std::int64_t>(count); missing > 0;) {
            // For a count of -2147483648 the first step adds 2147483647 and the second adds 1.
            const auto step = static_cast<std::int32_t>(std::min<std::int64_t>(missing, INT32_MAX));
            inventory.AddItem(id, step, ChangeAmountReason::FixBrokenSave);
            missing -= step;
        }
    }
}

void SaveRepairs::FixChests(SaveLoadData& state) {
    Metagame::ChestsModel* chests = state.GetChests();
    if (chests == nullptr || !chests->Chests) {
        return;
    }
    // Taken once, so that all slots are judged against the same moment.
    const std::int64_t now = Runtime::DateTime::Now().Ticks();
    bool unlockingSeen = false;
    for (Metagame::ChestSlotModel& slot : *chests->Chests) {
        if (slot.UnlockedTicks == 0) {
            continue;
        }
        // Clearing an empty slot comes before the unlocking test, so it can't take the single
        // place from a slot that holds a chest.
        if (slot.ItemID.empty()) {
            slot.UnlockedTicks = 0;
            continue;
        }
        // A time already reached is a finished unlock and doesn't count. The first slot still
        // waiting keeps its time and later ones are reset: with now at 100 and times 90, 150 and
        // 200, only 200 becomes 0.
        if (now < slot.UnlockedTicks) {
            if (unlockingSeen) {
                slot.UnlockedTicks = 0;
            }
            unlockingSeen = true;
        }
    }
}

void SaveRepairs::FixPlayerLevel(SaveLoadData& state, Inventory& inventory, const MetagameData& tables) {
    const GameItem* levelItem = FirstOfType(tables, ItemType::CurrencyPlayerLevel);
    const GameItem* experienceItem = FirstOfType(tables, ItemType::CurrencyPlayerExperience);
    Metagame::GameProgressModel* progress = state.GetGameProgress();
    const std::size_t finished = progress ? progress->StorylineFinishedMissions.size() : 0;

    // A held level of at least 1 is only adjusted; the starting level and currencies below are for
    // a player without one.
    if (levelItem != nullptr && HeldCount(inventory, levelItem) >= 1) {
        if (HeldCount(inventory, levelItem) == 1 && finished == 3 && experienceItem != nullptr &&
            !tables.PlayerLevels.empty()) {
            // If the first table row asks for 100 experience and the player holds 40, 60 is added.
            const std::int32_t missing =
                tables.PlayerLevels.front().Experience() - HeldCount(inventory, experienceItem);
            inventory.AddItem(experienceItem->ID(), missing, ChangeAmountReason::FixBrokenSave);
        }
        // Read afresh, since the experience change above may have run hooks that altered the
        // level.
        const std::int32_t level = HeldCount(inventory, levelItem);
        const auto rows = static_cast<std::int64_t>(tables.PlayerLevels.size());
        // The highest level allowed equals the number of rows: level 53 with 50 rows loses 3.
        if (level > rows) {
            inventory.RemoveItem(levelItem->ID(), static_cast<std::int32_t>(level - rows),
                                 ChangeAmountReason::FixBrokenSave);
        }
        return;
    }
    if (progress == nullptr) {
        return;
    }
    // With fewer than two finished missions the level is 1; from two on it is what the mission
    // after the last finished one requires.
    std::int32_t levelToGive = 1;
    if (finished >= 2) {
        const std::ptrdiff_t last = MissionIndex(tables, progress->StorylineFinishedMissions.back());
        // An id the table doesn't know gives no level to derive, so neither level nor currencies
        // are given.
        if (last < 0) {
            return;
        }
        // After the last mission the index stays on the final row: with 10 rows and last at 9,
        // next is 9. The mission was found, so the table has a row and the subtraction can't wrap.
        const auto next =
            std::min<std::size_t>(static_cast<std::size_t>(last) + 1, tables.StorylineMissions.size() - 1);
        levelToGive = tables.StorylineMissions[next].PlayerLevelRequirement();
    }
    // A catalogue without a level item still gives the starting currencies.
    if (levelItem != nullptr) {
        inventory.AddItem(levelItem->ID(), levelToGive, ChangeAmountReason::FixBrokenSave);
    }
    AddCurrency(tables, inventory, ItemType::CurrencyEmerald, 500);
    AddCurrency(tables, inventory, ItemType::CurrencyGold, 2000);
}

void SaveRepairs::AddCurrency(const MetagameData& tables, Inventory& inventory, ItemType itemType, std::int32_t count) {
    const GameItem* item = FirstOfType(tables, itemType);
    if (item != nullptr && HeldCount(inventory, item) == 0) {
        inventory.AddItem(item->ID(), count, ChangeAmountReason::FixBrokenSave);
    }
}

} // namespace Data
