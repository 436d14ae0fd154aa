/*
 * Checks a progress counter for an unlockable view. Events go to a hooked rule, the rule adds to
 * the count, and each addition pushes the counter to its view. Saving keeps the progress and the
 * identity but not the callbacks, so they must be hooked again after a load.
 */
#include "data/models/RequirementViewCounterModel.h"

#include "data/models/IncrementCounterInfo.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Metagame {
namespace {

using MetagameTablesData::GameTournament::RequirementType;

TEST(RequirementViewCounterModel, CountingRunsTheRuleAndEveryChangePushesTheView) {
    RequirementViewCounterModel counter("Icon_4", RequirementType::OpenChest);
    EXPECT_EQ(counter.Count, 0);
    EXPECT_FALSE(counter.Seen);
    const IncrementCounterInfo opened(MetagameTablesData::ItemType::CurrencyCommonChest, 2, {});
    // Not hooked and not shown: nothing happens and nothing throws.
    counter.IncrementCounter(opened);
    counter.Refresh();
    EXPECT_EQ(counter.Count, 0);

    std::vector<std::int32_t> pushed;
    counter.RefreshAction = [&pushed](RequirementViewCounterModel& shown) { pushed.push_back(shown.Count); };
    // The rule adds 3 although the event carries 2: the amount is the rule's choice, not the
    // counter's.
    counter.CounterAction = [&counter](const BaseCounterInfo&) { counter.AddCount(3); };
    counter.IncrementCounter(opened);
    // Negative amounts are accepted, so 3 drops to 2 and is pushed; Refresh then pushes the same 2
    // again.
    counter.AddCount(-1);
    counter.Refresh();
    EXPECT_EQ(counter.Count, 2);
    EXPECT_EQ(pushed, (std::vector<std::int32_t>{3, 2, 2}));
}

TEST(RequirementViewCounterModel, OnlyTheProgressIsSaved) {
    RequirementViewCounterModel counter("Frame_7", RequirementType::WatchAds);
    counter.Count = 5;
    counter.Seen = true;
    // Hooked so that the exact key list below can show that callbacks are left out.
    counter.CounterAction = [](const BaseCounterInfo&) {};
    Runtime::Json json;
    Runtime::WriteValue(json, counter);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    // Sorting makes the check independent of the order in which keys are written.
    std::ranges::sort(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"Count", "ID", "RequirementType", "Seen"}));

    RequirementViewCounterModel read;
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(json, read, error)) << error;
    // One side has a rule and the other has none, so equality compares the saved progress and
    // ignores callbacks.
    EXPECT_EQ(read, counter);
    EXPECT_FALSE(read.CounterAction) << "hooked again by the next run's hub";
}

} // namespace
} // namespace Metagame
