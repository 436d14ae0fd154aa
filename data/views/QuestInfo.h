#pragma once

#include "data/models/PeriodicalQuestModel.h"
#include "data/views/BaseRefreshInfo.h"

#include <cstdint>
#include <functional>

namespace Metagame::Quests {

// A quest section as its window lays it out: how many slots to show, and where each slot registers its refresher.
class QuestInfo final : public BaseRefreshInfo {
public:
    using RegisterRefresherAction = std::function<void(std::int32_t, PeriodicalQuestModel::SlotRefresher)>;

    std::int32_t SlotCount = 0;
    // Called once per slot index; an index outside the section is ignored.
    RegisterRefresherAction RegisterRefresher;
};

} // namespace Metagame::Quests
