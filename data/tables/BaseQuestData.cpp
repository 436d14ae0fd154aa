#include "data/tables/BaseQuestData.h"

#include "data/models/ResearchModel.h"

#include <optional>

namespace Metagame::MetagameTablesData::Quests {
namespace {

std::optional<Laboratory::ResearchType> ResearchOf(QuestType questType) {
    switch (questType) {
    case QuestType::TakeGold:
        return Laboratory::ResearchType::GoldResearch;
    case QuestType::TakeHerbage:
    case QuestType::TakeHerbageFromFerma:
        return Laboratory::ResearchType::HerbageResearch;
    case QuestType::TakeMetal:
    case QuestType::TakeMetalFromMine:
        return Laboratory::ResearchType::MetalResearch;
    default:
        return std::nullopt;
    }
}

} // namespace

std::int32_t BaseQuestData::QuestCompleteCount() const {
    const std::optional<Laboratory::ResearchType> research = ResearchOf(_questType);
    if (!research || !_researchModel) {
        return _questCompleteCount;
    }
    return _researchModel->ModifyValue(*research, static_cast<float>(_questCompleteCount));
}

} // namespace Metagame::MetagameTablesData::Quests
