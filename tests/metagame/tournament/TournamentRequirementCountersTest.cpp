/*
 * Checks that requirement counters are kept in the tournament model once per id, follow what the
 * player earns and how tournaments end, and survive saving and loading. A rating gain enters
 * through the inventory and reaches the hooked counters by way of the statistics hub; a finish is
 * given directly to the counters object. The inventory outlives a restart while the hub does not,
 * so the order in which objects are replaced, and how long a model's counters live, matters here.
 */
#include "metagame/tournament/TournamentRequirementCounters.h"

#include "data/models/GameTournamentModel.h"
#include "data/models/RequirementViewCounterModel.h"
#include "data/statistics/TournamentStatistics.h"
#include "platform/runtime/Json.h"
#include "tests/common/SampleTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Metagame::Tournament {
namespace {

using RequirementType = MetagameTablesData::GameTournament::RequirementType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
using GameTournament::TournamentStatistics;

// The counters of a tournament model on a hub over the sample inventory; a restart is a new hub, as in a new run.
class TournamentRequirementCountersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables must be loaded before the first hub is made, since Restart dereferences them.
        // The opening stock of 10 comes in before a counter exists and so is part of no count.
        sample.Start();
        sample.inventory.AddItem("Currency_TournamentRating", 10, Reason::TakeOnStart);
        Restart();
    }
    void Restart() {
        // The counters object was built on the hub, so it goes first; assigning the new hub
        // destroys the old one. The model is left alone, which is what lets counts carry over.
        counters.reset();
        statistics = std::make_unique<TournamentStatistics>(sample.inventory, *sample.tables);
        counters = std::make_unique<TournamentRequirementCounters>(model, *statistics);
    }
    void WinRating(std::int32_t amount) {
        sample.inventory.AddItem("Currency_TournamentRating", amount, Reason::EarnInMission);
    }
    std::int32_t Count(const std::string& id) const {
        const std::optional<IGameTournamentRequirements::Counter> counter = counters->FindCounter(id);
        // A count of -1 marks an unknown id, which 0 could not, being a valid count.
        return counter ? counter->Count : -1;
    }

    // Members are destroyed from the last to the first: the counters object goes before the hub
    // and the model it was built on, and the inventory goes last.
    TablesTest::SampleInventory sample;
    GameTournamentModel model;
    std::unique_ptr<TournamentStatistics> statistics;
    std::unique_ptr<TournamentRequirementCounters> counters;
};

TEST_F(TournamentRequirementCountersTest, ANewCounterIsSavedInTheModelAndHookedOnce) {
    EXPECT_FALSE(model.RequirementViewCounters) << "a new model has no list";
    counters->RegisterCounters();
    ASSERT_TRUE(model.RequirementViewCounters) << "the list is created when absent";

    counters->AddCounter("Icon_Rating", RequirementType::Rating, 3);
    // The same id with another type and count: the first entry wins, so the type stays Rating and
    // the count 3.
    counters->AddCounter("Icon_Rating", RequirementType::Win, 40);
    // Many more counters: the first one must stay where its hooks point.
    for (int i = 0; i < 40; ++i)
        counters->AddCounter("Frame_" + std::to_string(i), RequirementType::None, 0);
    // Repeated registration must not hook a counter again. With one hook the gain of 7 turns 3
    // into 10; a second would make it 17.
    counters->RegisterCounters();
    counters->RegisterCounters();
    ASSERT_EQ(model.RequirementViewCounters->size(), 41u) << "an existing id adds nothing";
    const RequirementViewCounterModel& saved = *model.RequirementViewCounters->front();
    EXPECT_EQ(saved.ID, "Icon_Rating");
    EXPECT_EQ(saved.RequirementType, RequirementType::Rating);
    EXPECT_EQ(saved.Count, 3);
    EXPECT_FALSE(saved.Seen);

    WinRating(7);
    EXPECT_EQ(Count("Icon_Rating"), 10) << "counted once, however often registered";
    // Unregistering does not cut the hook: the next gain of 5 still takes the count from 10 to 15.
    counters->UnregisterCounters();
    WinRating(5);
    EXPECT_EQ(Count("Icon_Rating"), 15) << "a counter keeps counting while its model lives";
    EXPECT_EQ(Count("Missing"), -1);
}

TEST_F(TournamentRequirementCountersTest, FinishesReachThePlaceCountersAndViewsFollowTheCount) {
    counters->AddCounter("Frame_First", RequirementType::FirstPlace, 0);
    counters->AddCounter("Frame_Middle", RequirementType::MiddleCategory, 0);
    int refreshed = 0;
    counters->SetRefreshAction("Frame_Middle", [&refreshed] { ++refreshed; });
    // Setting an action for an unknown id is ignored and creates no counter.
    counters->SetRefreshAction("Missing", [&refreshed] { ++refreshed; });

    counters->IncrementTournamentFinish(-1);
    EXPECT_EQ(Count("Frame_Middle"), 0) << "no place counts for nothing";
    // Places count from 0, so 4 is the fifth: not a first place, but enough for the middle
    // category. The finish at 0 further down raises both counters, so a better place also
    // satisfies the middle one.
    counters->IncrementTournamentFinish(4);
    EXPECT_EQ(Count("Frame_First"), 0);
    EXPECT_EQ(Count("Frame_Middle"), 1);
    EXPECT_EQ(refreshed, 1);
    counters->SetRefreshAction("Frame_Middle", [&refreshed] { refreshed += 10; });
    counters->IncrementTournamentFinish(0);
    EXPECT_EQ(Count("Frame_First"), 1);
    EXPECT_EQ(Count("Frame_Middle"), 2);
    // One call of the first action and one of the second give 1 + 10. Had both run on the second
    // finish, it would be 12.
    EXPECT_EQ(refreshed, 11) << "a new action replaces the previous one";

    counters->MarkSeen("Frame_First");
    counters->MarkSeen("Missing");
    EXPECT_TRUE(counters->FindCounter("Frame_First")->Seen);
    EXPECT_FALSE(counters->FindCounter("Frame_Middle")->Seen);
}

TEST_F(TournamentRequirementCountersTest, ARestartReadsTheCountersBackAndHooksThemOnce) {
    counters->AddCounter("Icon_Rating", RequirementType::Rating, 4);
    counters->AddCounter("Frame_Win", RequirementType::Win, 2);
    counters->MarkSeen("Frame_Win");
    const std::string saved = Runtime::ToJson(model);

    std::optional<GameTournamentModel> read = Runtime::FromJson<GameTournamentModel>(saved);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->RequirementViewCounters);
    EXPECT_EQ(*read, model) << "the counters compare by their saved values";
    // Equal values in separate objects: the loaded model shares no counter with the first, so
    // hooks on one do not move the other.
    EXPECT_NE(read->RequirementViewCounters->front().get(), model.RequirementViewCounters->front().get());
    EXPECT_FALSE(read->RequirementViewCounters->front()->CounterAction) << "read back unhooked";

    // The first run's counters stay alive: the inventory, shared by both runs here, still holds their hooks.
    const GameTournamentModel firstRun = std::move(model);
    // Assigned into the same model object, and before Restart, so that the new counters object
    // finds the loaded list.
    model = std::move(*read);
    Restart();
    // Adding a known id with 0, as a run does at its start, must not reset the saved 4. The later
    // gain of 6 gives 10 only if the counter was hooked exactly once.
    counters->AddCounter("Icon_Rating", RequirementType::Rating, 0);
    counters->RegisterCounters();
    counters->RegisterCounters();
    EXPECT_EQ(Count("Icon_Rating"), 4) << "the saved count is kept";
    EXPECT_TRUE(counters->FindCounter("Frame_Win")->Seen);
    WinRating(6);
    EXPECT_EQ(Count("Icon_Rating"), 10);

    // A cleared model has an empty list, whereas a new one has none at all. Saving keeps that
    // difference, so code reading the list has to allow for both.
    model.Clear();
    ASSERT_TRUE(model.RequirementViewCounters);
    EXPECT_TRUE(model.RequirementViewCounters->empty()) << "Clear empties the list";
    EXPECT_EQ(Runtime::FromJson<GameTournamentModel>(Runtime::ToJson(GameTournamentModel()))->RequirementViewCounters,
              std::nullopt)
        << "an absent list stays absent";
}

} // namespace
} // namespace Metagame::Tournament
