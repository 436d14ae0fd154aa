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
    void SetSectionQuestType(Quests::SectionQuestType value) { _sectionQuestType = value; }
    Quests::RefreshType GetRefreshType() const { return _refreshType; }
    void SetRefreshType(Quests::RefreshType value) { _refreshType = value; }
    Metagame::CurrencyType QuestCurrencyType() const { return _questCurrencyType; }
    void SetQuestCurrencyType(Metagame::CurrencyType value) { _questCurrencyType = value; }
    std::int32_t CurrencyCountToReward() const { return _currencyCountToReward; }
    void SetCurrencyCountToReward(std::int32_t value) { _currencyCountToReward = value; }
    const std::string& RewardChestID() const { return _rewardChestID; }
    void SetRewardChestID(std::string value) { _rewardChestID = std::move(value); }
    std::int32_t QuestRefreshPrice() const { return _questRefreshPrice; }
    void SetQuestRefreshPrice(std::int32_t value) { _questRefreshPrice = value; }
    std::int32_t SlotsCount() const { return _slotsCount; }
    void SetSlotsCount(std::int32_t value) { _slotsCount = value; }

    HALVO_FIELDS(QuestsData, HALVO_FIELD(_sectionQuestType, "_sectionQuestType"),
                 HALVO_FIELD(_refreshType, "_refreshType"), HALVO_FIELD(_questCurrencyType, "_questCurrencyType"),
                 HALVO_FIELD(_currencyCountToReward, "_currencyCountToReward"),
                 HALVO_FIELD(_rewardChestID, "_rewardChestID"), HALVO_FIELD(_questRefreshPrice, "_questRefreshPrice"),
                 HALVO_FIELD(_slotsCount, "_slotsCount"))

private:
    Quests::SectionQuestType _sectionQuestType = Quests::SectionQuestType::DailyQuest;
    Quests::RefreshType _refreshType = Quests::RefreshType::Never;
    Metagame::CurrencyType _questCurrencyType = Metagame::CurrencyType::Gold;
    std::int32_t _currencyCountToReward = 0;
    std::string _rewardChestID;
    std::int32_t _questRefreshPrice = 0;
    std::int32_t _slotsCount = 0;
};

} // namespace Metagame::MetagameTablesData::Quests
