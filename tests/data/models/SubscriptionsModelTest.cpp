/*
 * Checks that a lookup by id returns the earliest match, and that the log prints one line per held
 * model, in the order of adding.
 */
#include "data/models/SubscriptionsModel.h"

#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Metagame {
namespace {

TEST(SubscriptionsModelTest, FindTakesTheFirstModelOfAnIdAndLogListsTheIdsBetweenItsMarks) {
    Halvo::Testing::TestWorld world;
    SubscriptionsModel model;
    EXPECT_EQ(model.Find("Subscription_Prince"), nullptr);
    model.Add({"Subscription_Prince", true, 10});
    model.Add({"Subscription_Bogatyr", false, 0});
    // The repeated id is kept as a third entry: Find still answers with the first one's time, 10
    // and not 20, while the log lists the id twice.
    model.Add({"Subscription_Prince", false, 20});
    ASSERT_NE(model.Find("Subscription_Prince"), nullptr);
    EXPECT_EQ(model.Find("Subscription_Prince")->LastUsedTime, 10);
    EXPECT_EQ(model.Find("subscription_prince"), nullptr) << "ids are matched exactly";

    // Capturing starts after the models are added, so the exact comparison sees just the lines of
    // Log.
    const Runtime::LogCapture log;
    model.Log();
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Log SubscriptionsModel start", "Subscription_Prince", "Subscription_Bogatyr",
                                        "Subscription_Prince", "Log SubscriptionsModel end"}));
    model.Clear();
    EXPECT_TRUE(model.SubscriptionModels.empty());
    EXPECT_EQ(model.Find("Subscription_Bogatyr"), nullptr);
}

} // namespace
} // namespace Metagame
