/*
 * Works out a quest's completion target, sending the stored count through the research model when
 * the quest type maps to a known research.
 */
#include "data/tables/BaseQuestData.h"

#include "data/models/QuestUtils.h"
#include "data/models/ResearchModel.h"

namespace Metagame::MetagameTablesData::Quests {

std::int32_t BaseQuestData::QuestCompleteCount() const {
    const Laboratory::ResearchType research = Metagame::Quests::QuestUtils::GetResearchTypeByQuestType(_questType);
    if (research == Laboratory::ResearchType::Unknown || !_researchModel) {
        return _questCompleteCount;
    }
    // A float holds whole counts exactly up to 16,777,216.
    return _researchModel->ModifyValue(research, static_cast<float>(_questCompleteCount));
}

} // namespace Metagame::MetagameTablesData::Quests
