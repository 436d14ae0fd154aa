#pragma once

#include "data/global/RecomendationType.h"
#include "data/global/StatisticsCounter.h"

#include <cstdint>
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
    // The progress must outlive this object.
    RecomrndationSubscriptionStatistics(Metagame::GameProgressModel& gameProgress, std::string missionID);

    bool CheckShowSubscriptionRecomendation(RecomendationType recomendationType);

private:
    std::int32_t _rateShowRecomendation = 3;
    std::vector<StatisticsCounter> _counters;
    Metagame::GameProgressModel* _gameProgress;
    std::string _missionID;
};

} // namespace Game::Statistics
