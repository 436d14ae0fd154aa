#pragma once

#include "data/global/RecomendationType.h"
#include "data/global/StatisticsCounter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Metagame {
class GameProgressModel;
}

namespace Game::Statistics {

// Decides when a mission end recommends the subscription: once the unlock mission is won, the first, fourth,
// seventh ... question of each kind answers yes. The counts start again with each run of the app.
class RecomrndationSubscriptionStatistics {
public:
    // Reads the progress the source gives at each question (none: not won yet), so that a progress replaced by
    // a restored save is followed.
    using GameProgressSource = std::function<const Metagame::GameProgressModel*()>;
    RecomrndationSubscriptionStatistics(GameProgressSource gameProgress, std::string missionID);
    // Over one progress, which must outlive this object.
    RecomrndationSubscriptionStatistics(const Metagame::GameProgressModel& gameProgress, std::string missionID);

    bool CheckShowSubscriptionRecomendation(RecomendationType recomendationType);

private:
    std::int32_t _rateShowRecomendation = 3;
    std::vector<StatisticsCounter> _counters;
    GameProgressSource _gameProgress;
    std::string _missionID;
};

} // namespace Game::Statistics
