/*
 * Asks the statistics object a fixed run of win and fail questions, before and after the unlock
 * mission is finished. The object is built once, while the mission is still open, and has to
 * notice when the test adds it to the same progress object. It therefore has to look at the
 * progress when asked, not just when built.
 */
#include "data/global/RecomrndationSubscriptionStatistics.h"

#include "data/models/GameProgressModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Game::Statistics {
namespace {

using enum RecomendationType;

TEST(RecomrndationSubscriptionStatisticsTest, AnswersEveryThirdQuestionOfEachKindOnceTheUnlockMissionIsWon) {
    Metagame::GameProgressModel progress;
    progress.StorylineFinishedMissions = {"1_001", "1_002"};
    RecomrndationSubscriptionStatistics statistics(progress, "1_003");
    // Four questions go past one cycle of three. Had they been counted, the first win after the
    // unlock would be the fifth and answer false instead of true.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(statistics.CheckShowSubscriptionRecomendation(WinRecomendation)) << "before the unlock, " << i;
        EXPECT_FALSE(statistics.CheckShowSubscriptionRecomendation(FailRecomendation));
    }

    progress.AddFinishedMission("1_003");
    // Questions after the unlock, in order: (kind, answer). Wins and fails count apart; nothing before counted.
    const std::vector<std::pair<RecomendationType, bool>> questions = {
        {WinRecomendation, true},   {WinRecomendation, false}, {FailRecomendation, true},  {WinRecomendation, false},
        {FailRecomendation, false}, {WinRecomendation, true},  {FailRecomendation, false}, {FailRecomendation, true},
        {WinRecomendation, false},  {WinRecomendation, false}, {WinRecomendation, true},
    };
    // Within one kind, questions 1, 4 and 7 answer true and those between answer false.
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(statistics.CheckShowSubscriptionRecomendation(questions[i].first), questions[i].second)
            << "question " << i;

    // The first object has counted seven wins, so its next answer would be false; true here shows
    // that the counts belong to the object, not to the progress.
    RecomrndationSubscriptionStatistics nextRun(progress, "1_003");
    EXPECT_TRUE(nextRun.CheckShowSubscriptionRecomendation(WinRecomendation)) << "the counts start again each run";
}

} // namespace
} // namespace Game::Statistics
