/*
 * Gives quests the game clock's time and the research that goes with a quest kind. Neither method
 * keeps any state.
 */
#include "data/models/QuestUtils.h"

#include "core/time/GameDateTime.h"

namespace Metagame::Quests {

Runtime::DateTime QuestUtils::GetDateTimeNow() {
    return Halvo::Core::TimeUtils::GameDateTime::Now();
}

Laboratory::ResearchType QuestUtils::GetResearchTypeByQuestType(MetagameTablesData::Quests::QuestType questType) {
    using MetagameTablesData::Quests::QuestType;
    switch (questType) {
    case QuestType::TakeGold:
        return Laboratory::ResearchType::GoldResearch;
    // Both sources of herbage share one research, as both sources of metal do.
    case QuestType::TakeHerbage:
    case QuestType::TakeHerbageFromFerma:
        return Laboratory::ResearchType::HerbageResearch;
    case QuestType::TakeMetal:
    case QuestType::TakeMetalFromMine:
        return Laboratory::ResearchType::MetalResearch;
    // Kinds with no research, such as OpenChest, end here.
    default:
        return Laboratory::ResearchType::Unknown;
    }
}

} // namespace Metagame::Quests
