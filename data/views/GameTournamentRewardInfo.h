#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/GamerRatingInfo.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Metagame {

// The week's reward state pushed to the tournament window.
class GameTournamentRewardInfo : public BaseRefreshInfo {
public:
    // The end of the week: its start plus 7 days.
    std::int64_t TournamentFinishTimeTicks = 0;
    // The week has ended and its reward waits.
    bool NeedTakeReward = true;
    // Empty while no reward waits.
    std::function<void()> TakeReward;
    std::function<const std::vector<GamerRatingInfo>&()> GamerRatingInfosFunc;
};

} // namespace Metagame
