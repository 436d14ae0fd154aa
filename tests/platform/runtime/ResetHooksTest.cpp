#include "platform/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Runtime {
namespace {

// Every run of a test hook, in order. Hooks outlive their test (the registry only grows), so they write here and
// never into a fixture.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

ResetHooks::Hook Note(std::string name) {
    return [name = std::move(name)] { Journal().push_back(name); };
}

// Each test names its hooks under a prefix of its own, new on every repetition, and reads back only their runs.
class ResetHooksTest : public testing::Test {
protected:
    ResetHooksTest() {
        static int generation = 0;
        _prefix = testing::UnitTest::GetInstance()->current_test_info()->name() + std::to_string(++generation) + ".";
    }

    std::string Name(const std::string& hook) const { return _prefix + hook; }
    void Add(const std::string& hook) const { ResetHooks::Add(Name(hook), Note(Name(hook))); }
    // Runs every hook; this test's runs, in order.
    std::vector<std::string> RunAll() const {
        Journal().clear();
        ResetHooks::RunAll();
        return Mine();
    }
    std::vector<std::string> Mine() const {
        std::vector<std::string> mine;
        for (const auto& run : Journal())
            if (run.starts_with(_prefix))
                mine.push_back(run);
        return mine;
    }

private:
    std::string _prefix;
};

TEST_F(ResetHooksTest, RunAllRunsEveryHookNewestFirstEachTime) {
    Add("engine");
    Add("tween");
    Add("planner");
    const std::vector<std::string> newestFirst{Name("planner"), Name("tween"), Name("engine")};
    EXPECT_EQ(RunAll(), newestFirst);
    EXPECT_EQ(RunAll(), newestFirst);
}

TEST_F(ResetHooksTest, AHookAddedDuringARunWaitsForTheNextOne) {
    const std::string first = Name("first");
    const std::string added = Name("added");
    ResetHooks::Add(first, [first, added, done = false]() mutable {
        Journal().push_back(first);
        if (!std::exchange(done, true))
            ResetHooks::Add(added, Note(added));
    });
    EXPECT_EQ(RunAll(), std::vector<std::string>{first});
    EXPECT_EQ(RunAll(), (std::vector<std::string>{added, first}));
}

TEST_F(ResetHooksTest, AThrowingHookEndsTheRunAndReachesTheCaller) {
    Add("older");
    auto armed = std::make_shared<bool>(true);
    ResetHooks::Add(Name("throwing"), [armed] {
        if (std::exchange(*armed, false))
            throw std::logic_error("reset inside a frame");
    });
    Journal().clear();
    EXPECT_THROW(ResetHooks::RunAll(), std::logic_error);
    EXPECT_TRUE(Mine().empty()) << "an older hook ran after the error";
    EXPECT_EQ(RunAll(), std::vector<std::string>{Name("older")});
}

TEST_F(ResetHooksTest, MisuseIsAProgrammingError) {
    EXPECT_THROW(ResetHooks::Add("", [] {}), std::invalid_argument);
    EXPECT_THROW(ResetHooks::Add(Name("empty"), {}), std::invalid_argument);
    Add("twice");
    try {
        Add("twice");
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("'" + Name("twice") + "' is already added"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(RunAll(), std::vector<std::string>{Name("twice")}) << "the first one stays, and runs once";
}

int counterResets = 0;

// A module's state accessor, as the modules write it: its hook is added on the first use of the state.
int& CounterState() {
    static int counter = 0;
    static const ResetHooks::Registration reset("ResetHooksTest.counter", [] {
        counter = 0;
        ++counterResets;
    });
    return counter;
}

TEST(ResetHooksAccessor, AddsItsHookOnceOnFirstUse) {
    ResetHooks::RunAll();
    EXPECT_EQ(counterResets, 0) << "nothing is added before the state is used";

    CounterState() = 3;
    ++CounterState();
    ResetHooks::RunAll();
    EXPECT_EQ(CounterState(), 0);
    EXPECT_EQ(counterResets, 1);
}

} // namespace
} // namespace Runtime
