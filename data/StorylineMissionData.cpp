/*
 * Computes a mission's gold reward from the stored amount, adjusted by gold research when a
 * research model is set.
 */
#include "data/StorylineMissionData.h"

#include "data/ResearchModel.h"

namespace Metagame::MetagameTablesData {

std::int32_t StorylineMissionData::GetRewardGold() const {
    if (_researchModel == nullptr) {
        return _rewardGold;
    }
    return _researchModel->ModifyValue(Laboratory::ResearchType::GoldResearch, static_cast<float>(_rewardGold));
}

} // namespace Metagame::MetagameTablesData
