/*
 * Drives the state machine with states that log their calls and compares the log with the expected
 * sequence. The usual path is to add states, link them with On, enter one and step with Update;
 * Start also empties the log, so that just the step under test is seen. Conditions made by Check
 * and callbacks made by Note write to the same log, which shows both the order of calls and what
 * was left unevaluated.
 */
#include "game/utilites/statemachine/StateMachine.h"
#include "game/utilites/statemachine/State.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Utilites::StateMachine {
namespace {

using Log = std::vector<std::string>;

struct Owner {
    Log log;
};

// Writes its lifecycle into its owner's log, which is how these tests see that each state got its owner.
class RecordingState : public State<Owner> {
public:
    RecordingState(Owner& owner, std::string name)
        : State(owner)
        , _name(std::move(name)) {}

    void Enter() override { context().log.push_back("enter " + _name); }
    void Update() override { context().log.push_back("update " + _name); }
    void Exit() override { context().log.push_back("exit " + _name); }

private:
    std::string _name;
};

class StateMachineTest : public ::testing::Test {
protected:
    IState& Add(Owner& who, const std::string& name) { return machine.In(std::make_unique<RecordingState>(who, name)); }
    IState& Add(const std::string& name) { return Add(owner, name); }

    // A condition that logs its evaluation, so unevaluated ones are visible.
    std::function<bool()> Check(const std::string& name, bool result) {
        return [this, name, result] {
            owner.log.push_back("check " + name);
            return result;
        };
    }

    std::function<void()> Note(const std::string& text) {
        return [this, text] { owner.log.push_back(text); };
    }

    // Starts in `state` and forgets the start-up entries.
    void Start(IState& state) {
        machine.InitCurrentState(state);
        owner.log.clear();
    }

    // Declared before the machine and so destroyed after it, because the states the machine holds
    // refer to this owner.
    Owner owner;
    StateMachine machine;
};

TEST_F(StateMachineTest, OneStepTakesTheFirstTrueTransitionThenUpdatesTheCurrentState) {
    struct Case {
        bool a;
        bool b;
        Log expected;
    };
    // Transitions are tried in the order they were added. With both true, a wins and "check b" is
    // missing from the log, as the search stops at the first hit; with a false and b true both are
    // checked and Y is entered.
    const Case cases[] = {
        {false, false, {"check a", "check b", "update A"}},
        {true, false, {"check a", "exit A", "enter X", "update X"}},
        {false, true, {"check a", "check b", "exit A", "enter Y", "update Y"}},
        {true, true, {"check a", "exit A", "enter X", "update X"}},
    };
    for (const Case& c : cases) {
        // A fresh machine keeps the transitions of one row from reaching the next. The owner is
        // shared between rows, which is why its log is cleared after the start.
        StateMachine m;
        IState& a = m.In(std::make_unique<RecordingState>(owner, "A"));
        IState& x = m.In(std::make_unique<RecordingState>(owner, "X"));
        IState& y = m.In(std::make_unique<RecordingState>(owner, "Y"));
        a.On(Check("a", c.a), x).On(Check("b", c.b), y);
        m.InitCurrentState(a);
        owner.log.clear();

        m.Update();

        EXPECT_EQ(owner.log, c.expected) << "a=" << c.a << " b=" << c.b;
    }
}

TEST_F(StateMachineTest, EachFormOfOnRunsItsOwnExitAndEnter) {
    struct Case {
        const char* form;
        Log expected;
    };
    // A given callback replaces the state's own Exit or Enter instead of adding to it, so "custom
    // exit" appears without "exit A". A transition back to the same state is a full one: A is left
    // and entered again.
    const Case cases[] = {
        {"default", {"exit A", "enter X", "update X"}},
        {"exit given", {"custom exit", "enter X", "update X"}},
        {"both given", {"custom exit", "custom enter", "update X"}},
        {"self-loop", {"exit A", "enter A", "update A"}},
    };
    for (const Case& c : cases) {
        owner.log.clear();
        StateMachine m;
        IState& a = m.In(std::make_unique<RecordingState>(owner, "A"));
        IState& x = m.In(std::make_unique<RecordingState>(owner, "X"));
        const std::string form = c.form;
        if (form == "default") {
            a.On([] { return true; }, x);
        } else if (form == "exit given") {
            a.On([] { return true; }, x, Note("custom exit"));
        } else if (form == "both given") {
            a.On([] { return true; }, x, Note("custom exit"), Note("custom enter"));
        } else {
            a.On([] { return true; }, a);
        }
        m.InitCurrentState(a);
        owner.log.clear();

        m.Update();

        EXPECT_EQ(owner.log, c.expected) << form;
    }
}

TEST_F(StateMachineTest, AbsentCallbacksAreSkipped) {
    IState& a = Add("A");
    IState& x = Add("X");
    // Passing null differs from leaving the argument out: neither the state's own Exit nor its
    // Enter runs, which leaves just the update.
    a.On([] { return true; }, x, nullptr, nullptr);
    Start(a);

    machine.Update();

    EXPECT_EQ(owner.log, (Log{"update X"}));
}

TEST_F(StateMachineTest, WithNoTrueTransitionTheStateStaysAndIsUpdatedEveryStep) {
    IState& lonely = Add("A");
    IState& other = Add("B");
    // This condition would be true, but it belongs to a state that is not current and so is not
    // evaluated.
    other.On(Check("never asked", true), lonely);
    Start(lonely);

    machine.Update();
    machine.Update();

    EXPECT_EQ(owner.log, (Log{"update A", "update A"}));
}

TEST_F(StateMachineTest, TheNewStatesTransitionsWaitForTheNextStep) {
    IState& a = Add("A");
    IState& b = Add("B");
    // Both conditions hold all the time, so a machine that followed transitions until none was
    // true would never finish; one step takes one transition.
    a.On(Check("a to b", true), b);
    b.On(Check("b to a", true), a);
    Start(a);

    machine.Update();
    EXPECT_EQ(owner.log, (Log{"check a to b", "exit A", "enter B", "update B"}));

    owner.log.clear();
    machine.Update();
    EXPECT_EQ(owner.log, (Log{"check b to a", "exit B", "enter A", "update A"}));
}

TEST_F(StateMachineTest, InitCurrentStateEntersOnceAndExitsNothing) {
    IState& a = Add("A");
    IState& b = Add("B");
    machine.InitCurrentState(a);
    // The second start replaces the current state without calling A's Exit.
    machine.InitCurrentState(b);

    EXPECT_EQ(owner.log, (Log{"enter A", "enter B"}));
}

TEST_F(StateMachineTest, StatesActOnTheOwnerTheyWereGiven) {
    Owner hero;
    Owner pet;
    IState& heroIdle = Add(hero, "hero idle");
    IState& petIdle = Add(pet, "pet idle");
    heroIdle.On([] { return true; }, petIdle);
    machine.InitCurrentState(heroIdle);

    machine.Update();

    EXPECT_EQ(hero.log, (Log{"enter hero idle", "exit hero idle"}));
    EXPECT_EQ(pet.log, (Log{"enter pet idle", "update pet idle"}));
}

TEST_F(StateMachineTest, AThrowingEnterLeavesTheMachineInTheTargetState) {
    IState& a = Add("A");
    IState& b = Add("B");
    // The current state is switched before the enter callback runs, so the throw cuts off the
    // update but not the move. The next step just updates B and does not try the entry again.
    a.On([] { return true; }, b, nullptr, [] { throw std::runtime_error("enter failed"); });
    Start(a);

    EXPECT_THROW(machine.Update(), std::runtime_error);
    EXPECT_TRUE(owner.log.empty());

    machine.Update();
    EXPECT_EQ(owner.log, (Log{"update B"}));
}

TEST_F(StateMachineTest, MisuseThrowsInsteadOfCrashing) {
    // This has to come before any InitCurrentState, as the error is about stepping with no current
    // state.
    EXPECT_THROW(machine.Update(), std::logic_error);
    EXPECT_THROW(machine.In(nullptr), std::invalid_argument);
    IState& a = Add("A");
    EXPECT_THROW(a.On(nullptr, a), std::invalid_argument);
}

} // namespace
} // namespace Game::Utilites::StateMachine
