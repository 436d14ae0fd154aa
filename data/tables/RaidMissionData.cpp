/*
 * Scales a raid mission's gold by the player's research.
 */
#include "data/tables/RaidMissionData.h"

#include "data/models/ResearchModel.h"

namespace Metagame::MetagameTablesData {

std::int32_t RaidMissionData::GetRewardGold() const {
    if (_researchModel == nullptr) {
        return _rewardGold;
    }
    // The float parameter holds whole amounts exactly only up to 16777216.
    return _researchModel->ModifyValue(Laboratory::ResearchType::GoldResearch, static_cast<float>(_rewardGold));
}

} // namespace Metagame::MetagameTablesData
