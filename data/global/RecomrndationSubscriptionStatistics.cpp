/*
 * Answers whether a mission end shows the recommendation: it fetches the progress, looks for the
 * unlock mission among the finished ones, then steps the counter of that kind. A question that
 * gets past the mission check changes the counter, so asking twice for one mission end shifts the
 * rhythm.
 */
#include "data/global/RecomrndationSubscriptionStatistics.h"

#include "data/models/GameProgressModel.h"

#include <algorithm>

namespace Game::Statistics {

RecomrndationSubscriptionStatistics::RecomrndationSubscriptionStatistics(GameProgressSource gameProgress,
                                                                         std::string missionID)
    : _gameProgress(std::move(gameProgress))
    , _missionID(std::move(missionID)) {}

RecomrndationSubscriptionStatistics::RecomrndationSubscriptionStatistics(
    const Metagame::GameProgressModel& gameProgress, std::string missionID)
    : RecomrndationSubscriptionStatistics([progress = &gameProgress] { return progress; }, std::move(missionID)) {}

bool RecomrndationSubscriptionStatistics::CheckShowSubscriptionRecomendation(RecomendationType recomendationType) {
    const Metagame::GameProgressModel* progress = _gameProgress ? _gameProgress() : nullptr;
    if (!progress)
        return false;
    const std::vector<std::string>& finished = progress->StorylineFinishedMissions;
    // Returns before a counter is touched, so questions asked too early don't use up the first
    // yes.
    if (std::find(finished.begin(), finished.end(), _missionID) == finished.end())
        return false;
    auto counter = std::find_if(_counters.begin(), _counters.end(), [recomendationType](const StatisticsCounter& c) {
        return c.RecomendatioType == recomendationType;
    });
    // A new kind starts at 0, not 1: with a rate of 3 its counts run 0, 1, 2, 3 and the answers
    // yes, no, no, yes.
    if (counter == _counters.end())
        counter = _counters.insert(_counters.end(), StatisticsCounter{recomendationType, 0});
    else
        ++counter->Count;
    return counter->Count % _rateShowRecomendation == 0;
}

} // namespace Game::Statistics
