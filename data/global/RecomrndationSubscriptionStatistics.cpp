#include "data/global/RecomrndationSubscriptionStatistics.h"

#include "data/models/GameProgressModel.h"

#include <algorithm>

namespace Game::Statistics {

RecomrndationSubscriptionStatistics::RecomrndationSubscriptionStatistics(Metagame::GameProgressModel& gameProgress,
                                                                         std::string missionID)
    : _gameProgress(&gameProgress)
    , _missionID(std::move(missionID)) {}

bool RecomrndationSubscriptionStatistics::CheckShowSubscriptionRecomendation(RecomendationType recomendationType) {
    const std::vector<std::string>& finished = _gameProgress->StorylineFinishedMissions;
    if (std::find(finished.begin(), finished.end(), _missionID) == finished.end())
        return false;
    auto counter = std::find_if(_counters.begin(), _counters.end(), [recomendationType](const StatisticsCounter& c) {
        return c.RecomendatioType == recomendationType;
    });
    if (counter == _counters.end())
        counter = _counters.insert(_counters.end(), StatisticsCounter{recomendationType, 0});
    else
        ++counter->Count;
    return counter->Count % _rateShowRecomendation == 0;
}

} // namespace Game::Statistics
