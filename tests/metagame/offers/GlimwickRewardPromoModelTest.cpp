/*
 * Drives one progress model through its steps and setters, and checks the percentage, the list of
 * completed steps and what reaches storage. Saved values are read back through a second model, so
 * a change kept only in memory fails. The last test goes the other way: it stores a bad list first
 * and lets the model load it.
 */
#include "metagame/offers/GlimwickRewardPromoModel.h"

#include "platform/runtime/Log.h"
#include "services/users/HalvoUserIOHelper.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <vector>

namespace Metagame::Offers {
namespace {

using Type = GlimwickRewardType;

// The model over a fresh data root, and a second model reading what the first saved.
class GlimwickRewardPromoModelTest : public ::testing::Test {
protected:
    // Builds a new reader on each call, so the result comes from storage and not from the
    // fixture's model.
    GlimwickRewardData Stored() {
        GlimwickRewardPromoModel reader;
        EXPECT_TRUE(reader.Load());
        return reader.data();
    }

    // Declared before the model, so it is constructed first and destroyed last.
    Halvo::Testing::Scenario scenario;
    GlimwickRewardPromoModel model;
};

TEST_F(GlimwickRewardPromoModelTest, ProgressGoesByQuartersOfTheSteps) {
    const std::vector<Type> order = {Type::Vote, Type::Video, Type::OpenUrl, Type::SlideShow};
    const std::vector<int> expected = {0, 25, 50, 75, 100};
    EXPECT_EQ(model.GetProgress(), expected[0]);
    // Entry 0 is the state before any step, hence i + 1: after Video, the second step, 50 is due.
    for (std::size_t i = 0; i < order.size(); ++i) {
        model.TakeReward(order[i]);
        EXPECT_EQ(model.GetProgress(), expected[i + 1]) << i + 1 << " steps";
    }
    EXPECT_EQ(model.received(), order) << "in the order completed";
}

TEST_F(GlimwickRewardPromoModelTest, AStepIsListedOnceAndEveryChangeIsSavedAtOnce) {
    model.TakeReward(Type::SlideShow);
    model.TakeReward(Type::SlideShow);
    EXPECT_EQ(Stored().RewardsTaken, std::vector<Type>{Type::SlideShow});
    EXPECT_EQ(model.GetProgress(), 25);

    model.SetDialogShown();
    EXPECT_TRUE(Stored().DialogShown);
    model.SetVotedCharacter("Kikimora");
    EXPECT_EQ(Stored().VoteCharacter, "Kikimora");
    model.SetStep(2);
    EXPECT_EQ(Stored().SlideShowStep, 2);
    model.SetCrossPromoPinShown();
    EXPECT_TRUE(Stored().CrossPromoDonePinShown);
    EXPECT_EQ(model.fileName(), "GlimwickRewardData");
}

TEST_F(GlimwickRewardPromoModelTest, AStoredListNamingAStepTwiceCountsItOnceAndSaysSo) {
    GlimwickRewardData broken;
    // The repeated Video and the value 9 both drop out; two steps remain, so progress is 2 * 25 =
    // 50.
    broken.RewardsTaken = {Type::Video, Type::Video, static_cast<Type>(9), Type::Vote};
    ASSERT_TRUE(Halvo::Users::HalvoUserIOHelper::Save(model.fileName(), broken).Ok());
    const Runtime::LogCapture log;
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(model.received(), (std::vector<Type>{Type::Video, Type::Vote}));
    EXPECT_EQ(model.GetProgress(), 50);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "GlimwickRewardData"));
}

} // namespace
} // namespace Metagame::Offers
