#pragma once

#include "tests/game/mission/MissionTestSupport.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/InventoryItem.h"
#include "data/tables/MetagameData.h"
#include "tests/common/AnalyticsRecorder.h"

#include <functional>
#include <memory>
#include <string>

namespace Game::Testing {

using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

// A started mission over the sample tables, about to end: 10 + 20 + 30 gold picked up, the statistics hubs and the
// chest helpers as doubles.
class WinMission {
public:
    // `prepare` runs on the root before the controller starts, `configure` on the controller before it wakes.
    GameController& Start(Metagame::MissionType type, const std::function<void(Data::GlobalData&)>& prepare = {},
                          const std::function<void(GameController&)>& configure = {});

    Metagame::Inventory::Inventory& inventory() { return *world.root->GetInventory(); }
    std::int32_t Count(Metagame::CurrencyType type) { return inventory().GetCarrencyCount(type, 0); }
    std::int32_t ItemCount(const std::string& id) {
        const auto* item = inventory().GetItem(id);
        return item ? item->Count() : 0;
    }
    std::string GoldItemID() { return inventory().GetItemByCurrencyType(Metagame::CurrencyType::Gold)->ID(); }
    void SetCount(Metagame::CurrencyType type, std::int32_t count);
    // None: the setting is absent.
    static void SetMultiplier(Data::GlobalData& root, const char* value);
    void EmptyChestStash();
    // The reward record the map hands over: `exp` experience, `gold` the level's whole gold, extra currencies.
    void SetRewardInfo(std::int32_t exp, std::int32_t gold = 0, Metagame::Price currencies = {});

    MissionWorld world;
    QuestStatisticsDouble quests;
    TournamentStatisticsDouble tournament;
    ChestUtilsDouble chests;
    GameController* controller = nullptr;
};

} // namespace Game::Testing
