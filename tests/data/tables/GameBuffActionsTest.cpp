/*
 * Exercises the two reaction lists of a buff row, one for activation and one for the daily tick. A
 * holder registers with a mode and gets a subscription back; resetting it ends that registration.
 * Replacing clears the list first, adding appends to it, and the row then calls the remaining
 * reactions in order. The tests also cover a throwing reaction, copied and moved rows, and a
 * subscription that outlives its row.
 */
#include "data/tables/GameBuffData.h"

#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

using Mode = GameBuffActions::Mode;
using Calls = std::vector<std::string>;

// Each holder registers on the row in turn; `released` holders then drop their subscription.
struct Holder {
    const char* name;
    Mode mode;
};

TEST(GameBuffActionsTest, ReplacingSupersedesEarlierHoldersAddingStandsBesideAndReleasingEndsOnlyTheOwn) {
    struct Case {
        const char* name;
        std::vector<Holder> holders;
        // Indexes into holders, applied after all of them have registered.
        std::vector<std::size_t> released;
        // Expected calls as "name:1", in registration order; the 1 is the bool true put through
        // std::to_string.
        Calls activation;
    };
    const std::vector<Case> cases = {
        {"one holder", {{"chests", Mode::Replaces}}, {}, {"chests:1"}},
        {"a second replaces the first",
         {{"chests", Mode::Replaces}, {"tournament", Mode::Replaces}},
         {},
         {"tournament:1"}},
        {"adds stand beside the replacing one",
         {{"tournament", Mode::Replaces}, {"chests", Mode::Adds}, {"quests", Mode::Adds}},
         {},
         {"tournament:1", "chests:1", "quests:1"}},
        {"a later replace drops the added ones too",
         {{"chests", Mode::Adds}, {"tournament", Mode::Replaces}},
         {},
         {"tournament:1"}},
        {"releasing one added holder keeps the rest",
         {{"tournament", Mode::Replaces}, {"chests", Mode::Adds}},
         {1},
         {"tournament:1"}},
        // The superseded holder's late release must not take the new holder's place away.
        {"a superseded holder's release leaves the new holder",
         {{"old", Mode::Replaces}, {"new", Mode::Replaces}},
         {0},
         {"new:1"}},
        {"every holder released", {{"a", Mode::Replaces}, {"b", Mode::Adds}}, {0, 1}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Halvo::Testing::TestWorld world;
        GameBuffData row;
        Calls calls;
        // Keeps the subscriptions alive, at the same indexes as the holders, until a case resets
        // some of them.
        std::vector<Runtime::ScopedSubscription> held;
        for (const Holder& holder : test.holders) {
            const std::string name = holder.name;
            held.push_back(row.RegisterActivationAction(
                holder.mode, [&calls, name](bool on) { calls.push_back(name + ":" + std::to_string(on)); }));
        }
        for (std::size_t index : test.released)
            held[index].Reset();
        row.ActivationAction(true);
        EXPECT_EQ(calls, test.activation);
        // The count must match as well, so a superseded or released entry may not linger in the
        // list uncalled.
        EXPECT_EQ(row.actions().activationCount(), test.activation.size());
    }
}

TEST(GameBuffActionsTest, ActivationAndDailyListsAreApartAndAFailingReactionSkipsNoOther) {
    Halvo::Testing::TestWorld world;
    GameBuffData row;
    Calls calls;
    auto activation =
        row.RegisterActivationAction(Mode::Replaces, [&calls](bool on) { calls.push_back(on ? "on" : "off"); });
    // Registered ahead of the working reaction, so "daily" is recorded only if the exception is
    // contained and the loop goes on.
    auto failing = row.RegisterDailyAction(Mode::Replaces, [] { throw std::runtime_error("disposed view"); });
    auto daily = row.RegisterDailyAction(Mode::Adds, [&calls] { calls.push_back("daily"); });

    row.DailyAction();
    row.ActivationAction(false);
    EXPECT_EQ(calls, (Calls{"daily", "off"}));
    // An empty function is refused at registration, not when the row is triggered.
    EXPECT_THROW((void)row.RegisterDailyAction(Mode::Adds, nullptr), std::invalid_argument);
}

TEST(GameBuffActionsTest, ACopiedRowStartsWithoutReactionsAndAReleaseAfterTheRowIsGoneDoesNothing) {
    Halvo::Testing::TestWorld world;
    int calls = 0;
    // Declared outside the block so that it outlives the rows.
    Runtime::ScopedSubscription kept;
    {
        std::vector<GameBuffData> rows(1);
        kept = rows[0].RegisterDailyAction(Mode::Replaces, [&calls] { ++calls; });
        // std::vector moves its elements here only if their move constructor is noexcept or they
        // cannot be copied; otherwise it copies them, and the reaction would be lost since copies
        // start empty.
        rows.reserve(16); // the rows move: their reactions go with them
        rows[0].DailyAction();
        GameBuffData copy = rows[0];
        copy.DailyAction();
        EXPECT_EQ(copy.actions().dailyCount(), 0u);
    }
    // One call from the moved row and none from its copy.
    EXPECT_EQ(calls, 1);
    // The row is destroyed by now, so the reset must not reach into it.
    kept.Reset();
}

} // namespace
} // namespace Metagame::MetagameTablesData
