/*
 * Works out the gold a story mission pays, from its stored base gold and the player's gold
 * research.
 */
#include "data/tables/StorylineMissionData.h"

#include "data/models/ResearchModel.h"

namespace Metagame::MetagameTablesData {

std::int32_t StorylineMissionData::GetRewardGold() const {
    if (_researchModel == nullptr) {
        return _rewardGold;
    }
    // With a factor of 1.25, a base of 90 gives 112.5 and pays 112. The cast to float is exact up
    // to 16,777,216; a larger base may be rounded first.
    return _researchModel->ModifyValue(Laboratory::ResearchType::GoldResearch, static_cast<float>(_rewardGold));
}

} // namespace Metagame::MetagameTablesData
