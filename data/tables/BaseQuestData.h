#pragma once

#include "data/models/QuestType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::Laboratory {
class ResearchModel;
}

namespace Metagame::MetagameTablesData::Quests {

// The fields every quest row shares. Daily, weekly and story quests get the player's research model at start-up;
// calendar quests never do, so their targets stay as authored.
class BaseQuestData {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    // Empty for no chest.
    const std::string& RewardChestID() const { return _rewardChestID; }
    const std::string& RewardCurrencyID() const { return _rewardCurrencyID; }
    // 0 or less gives no currency.
    std::int32_t RewardCurrencyCount() const { return _rewardCurrencyCount; }
    Quests::QuestType GetQuestType() const { return _questType; }
    void SetQuestType(Quests::QuestType value) { _questType = value; }
    // The target after research: gold quests scale with the gold research, herbage and metal quests with theirs,
    // rounded down; other kinds, and rows without a research model, give the stored target.
    std::int32_t QuestCompleteCount() const;
    void SetQuestCompleteCount(std::int32_t value) { _questCompleteCount = value; }
    // The quest kind's extra condition (the mission id of a MissionIDComplete quest).
    const std::string& CompleteQuestParametr() const { return _completeQuestParametr; }

    // Run time: null means no research.
    void SetResearchModifiers(const Laboratory::ResearchModel* researchModel) { _researchModel = researchModel; }

    HALVO_FIELDS(BaseQuestData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"),
                 HALVO_FIELD(_description, "_description"), HALVO_FIELD(_rewardChestID, "_rewardChestID"),
                 HALVO_FIELD(_rewardCurrencyID, "_rewardCurrencyID"),
                 HALVO_FIELD(_rewardCurrencyCount, "_rewardCurrencyCount"), HALVO_FIELD(_questType, "_questType"),
                 HALVO_FIELD(_questCompleteCount, "_questCompleteCount"),
                 HALVO_FIELD(_completeQuestParametr, "_completeQuestParametr"))

private:
    std::string _id;
    std::string _name;
    std::string _description;
    std::string _rewardChestID;
    std::string _rewardCurrencyID;
    std::int32_t _rewardCurrencyCount = 0;
    Quests::QuestType _questType = Quests::QuestType::RaidComplete;
    std::int32_t _questCompleteCount = 0;
    std::string _completeQuestParametr;
    const Laboratory::ResearchModel* _researchModel = nullptr;
};

} // namespace Metagame::MetagameTablesData::Quests
