/*
 * Describes one quest section as a row that is read, not edited: there are getters but no setters,
 * and the private members are exposed for filling through the HALVO_FIELDS list.
 */
#pragma once

#include "data/models/CurrencyType.h"
#include "data/tables/RefreshType.h"
#include "data/tables/SectionQuestType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::Quests {

// One quest section: when it renews, what its quests pay and how much of that earns the section's chest.
class QuestsData {
public:
    Quests::SectionQuestType GetSectionQuestType() const { return _sectionQuestType; }
    Quests::RefreshType GetRefreshType() const { return _refreshType; }
    Metagame::CurrencyType QuestCurrencyType() const { return _questCurrencyType; }
    // Counted in QuestCurrencyType; reaching it earns the chest named by RewardChestID, so the
    // three values belong together.
    std::int32_t CurrencyCountToReward() const { return _currencyCountToReward; }
    const std::string& RewardChestID() const { return _rewardChestID; }
    std::int32_t QuestRefreshPrice() const { return _questRefreshPrice; }
    std::int32_t SlotsCount() const { return _slotsCount; }

    // A member left out of this list would keep its default, as no setter could fill it.
    HALVO_FIELDS(QuestsData, HALVO_FIELD(_sectionQuestType, "_sectionQuestType"),
                 HALVO_FIELD(_refreshType, "_refreshType"), HALVO_FIELD(_questCurrencyType, "_questCurrencyType"),
                 HALVO_FIELD(_currencyCountToReward, "_currencyCountToReward"),
                 HALVO_FIELD(_rewardChestID, "_rewardChestID"), HALVO_FIELD(_questRefreshPrice, "_questRefreshPrice"),
                 HALVO_FIELD(_slotsCount, "_slotsCount"))

private:
    // The enum defaults are ordinary values, not "unset" marks: an unfilled row looks like a daily
    // section that never renews and pays gold.
    Quests::SectionQuestType _sectionQuestType = Quests::SectionQuestType::DailyQuest;
    Quests::RefreshType _refreshType = Quests::RefreshType::Never;
    Metagame::CurrencyType _questCurrencyType = Metagame::CurrencyType::Gold;
    std::int32_t _currencyCountToReward = 0;
    std::string _rewardChestID;
    std::int32_t _questRefreshPrice = 0;
    std::int32_t _slotsCount = 0;
};

} // namespace Metagame::MetagameTablesData::Quests
