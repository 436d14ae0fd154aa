/*
 * Computes a mission's gold payout on each call from the stored base gold, which research scaling
 * never overwrites.
 */
#include "data/tables/GameEventMissionData.h"

#include "data/models/ResearchModel.h"

namespace Metagame::MetagameTablesData::Events {

std::int32_t GameEventMissionData::GetRewardGold() const {
    if (!_researchModel) {
        return _rewardGold;
    }
    return _researchModel->ModifyValue(Laboratory::ResearchType::GoldResearch, static_cast<float>(_rewardGold));
}

} // namespace Metagame::MetagameTablesData::Events
