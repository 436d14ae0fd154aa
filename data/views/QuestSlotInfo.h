#pragma once

#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "data/models/QuestType.h"
#include "data/tables/ButtonWayType.h"
#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseRefreshInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame {
class ChestFillingInfo;
namespace Inventory {
struct InventoryItemSet;
}
} // namespace Metagame

namespace Metagame::Quests {

// One held quest as its slot shows it, with the slot's actions. The window offers the take buttons only while the
// shown progress has reached the target and the quest is not completed.
class QuestSlotInfo final : public BaseRefreshInfo {
public:
    using ChestTaken = std::function<void(std::shared_ptr<Inventory::InventoryItemSet>)>;

    MetagameTablesData::Quests::QuestType QuestType{};
    // Not filled.
    MetagameTablesData::ItemType QuestItemType = MetagameTablesData::ItemType::Unknown;
    bool Completed = false;
    // Localisation terms.
    std::string Name;
    std::string Description;
    // The progress shown: capped at the target.
    std::int32_t PeriodicalQuestSlotCurrencyCount = 0;
    // 0 once the currency was taken.
    std::int32_t PeriodicalQuestCurrencyRewardCount = 0;
    // Not filled.
    MetagameTablesData::Quests::ButtonWayType ButtonWayType = MetagameTablesData::Quests::ButtonWayType::ToTown;
    std::int32_t PeriodicalQuestSlotCurrencyCompleteCount = 0;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> ChestIconLoader;
    // Empty when the quest pays no currency or it was taken; calls back once paid.
    std::function<void(std::function<void()>)> TakeCurrencyReward;
    // Empty when the quest has no chest or is completed; calls back with the opened set.
    std::function<void(ChestTaken)> TakeChestReward;
    // The re-roll for RefreshPrice.
    std::function<void()> RefreshQuest;
    // Set for an advertising quest that counts watched adverts.
    std::function<void(std::int32_t)> CountingAction;
    MetagameTablesData::Quests::ButtonWayType WayType = MetagameTablesData::Quests::ButtonWayType::ToNowhere;
    Price RefreshPrice;
    std::shared_ptr<Metagame::ChestFillingInfo> ChestFillingInfo;
};

} // namespace Metagame::Quests
