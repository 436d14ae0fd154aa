#pragma once

#include "data/models/ItemType.h"
#include "data/tables/LoaderWrapper.h"
#include "data/views/BaseRefreshInfo.h"
#include "platform/runtime/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Metagame {
class ChestFillingInfo;
namespace Inventory {
struct InventoryItemSet;
}
} // namespace Metagame

namespace Metagame::Quests {

// A section's quest currency and its big chest, bought with the threshold amount of that currency.
class PeriodicalQuestInfo final : public BaseRefreshInfo {
public:
    using ChestTaken = std::function<void(std::shared_ptr<Inventory::InventoryItemSet>)>;

    MetagameTablesData::ItemType QuestItemType = MetagameTablesData::ItemType::Unknown;
    Runtime::DateTime RefreshTime;
    bool HideCompletedQuests = true;
    // The count the previous record showed below the threshold: -1 for the first record, 0 after the threshold.
    std::int32_t LastCurrencyCount = -1;
    std::int32_t CurrencyCount = 0;
    std::int32_t CurrencyToRewardCount = 0;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> ChestIconLoader;
    std::shared_ptr<Metagame::ChestFillingInfo> ChestFillingInfo;
    // Buys the big chest; calls back with the opened set.
    std::function<void(ChestTaken)> TakeReward;
    // Flips the window's hiding of completed quests and pushes again.
    std::function<void()> SwitchShowCompletedQuest;
};

} // namespace Metagame::Quests
