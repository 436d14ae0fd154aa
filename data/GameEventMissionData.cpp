/*
 * Gives a mission's gold reward, adjusted by research when a model is attached.
 */
#include "data/GameEventMissionData.h"

#include "data/ResearchModel.h"

namespace Metagame::MetagameTablesData::Events {

std::int32_t GameEventMissionData::GetRewardGold() const {
    // No model means the authored amount, unchanged.
    if (!_researchModel) {
        return _rewardGold;
    }
    return _researchModel->ModifyValue(Laboratory::ResearchType::GoldResearch, static_cast<float>(_rewardGold));
}

} // namespace Metagame::MetagameTablesData::Events
