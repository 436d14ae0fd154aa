/*
 * Drives a StartStepsController frame by frame against a fake host and checks the order in which
 * queued start states run, where a state added mid-run is placed, and what happens once the queue
 * is done. A test sets the host's fields, adds states, calls Start() and then ticks the world,
 * since steps are routines that advance with the frames. StepRecorder supplies steps that log
 * their start and can be held, which freezes the chain at a chosen state. The host keeps the
 * first-open flag beyond one controller's life, so two controllers on one host act as two map
 * starts.
 */
#include "metagame/core/StartStepsController.h"

#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"
#include "tests/metagame/core/FakeStartStepsHost.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Metagame::StartStepsController;
using Metagame::StartStepState;
using State = StartStepState;

// Steps that record when they start and hold the chain while their state is `hold`.
struct StepRecorder {
    // Start order of the steps, one entry per run, so a state with two steps shows up twice.
    std::vector<State> ran;
    // An empty optional equals no state, so reset() releases whichever step is waiting.
    std::optional<State> hold;

    // The factory keeps a raw pointer to the recorder, so the tests declare the recorder before
    // the controller and it is destroyed after it. The lambda is not itself a coroutine: it passes
    // `state` by value into Run(), whose frame then does not depend on the lambda's captures.
    Metagame::StartStepInfo::StepFactory Step(State state) {
        return [this, state] { return Run(state); };
    }
    Engine::Routine Run(State state) {
        // Recorded before the wait, so a held step already counts as started.
        ran.push_back(state);
        co_await Engine::WaitWhile{[this, state] { return hold == state; }};
    }
};

// One late addition: `added` arrives while the step of `running` is held. `expectedQueue` is read
// at once, `expectedRuns` after the chain has ended. They differ where one state has two steps, as
// the queue lists that state once.
struct InsertionCase {
    const char* name;
    std::vector<State> queued;
    State running;
    State added;
    std::vector<State> expectedQueue;
    std::vector<State> expectedRuns;
};

TEST(StartStepsControllerTest, QueuesALateStateByTheInsertionRuleAndRunsEveryStepOnce) {
    // The states used here rank StoryDialog, PlayerLevelUp, AutoOffer, TakeBuffDailyGift. A state
    // above the running one goes to the end without a new sort, so PlayerLevelUp lands behind
    // AutoOffer in the first case. One below it goes directly behind the running state: with
    // AutoOffer running, PlayerLevelUp slips in before TakeBuffDailyGift. Repeating the running
    // state adds a step but no queue entry.
    const std::vector<InsertionCase> cases = {
        {"above the running state: appended",
         {State::StoryDialog, State::AutoOffer},
         State::StoryDialog,
         State::PlayerLevelUp,
         {State::StoryDialog, State::AutoOffer, State::PlayerLevelUp},
         {State::StoryDialog, State::AutoOffer, State::PlayerLevelUp}},
        {"below the running state with nothing lower: next",
         {State::AutoOffer, State::TakeBuffDailyGift},
         State::AutoOffer,
         State::PlayerLevelUp,
         {State::AutoOffer, State::PlayerLevelUp, State::TakeBuffDailyGift},
         {State::AutoOffer, State::PlayerLevelUp, State::TakeBuffDailyGift}},
        {"below the running state behind a lower one: next",
         {State::StoryDialog, State::AutoOffer, State::TakeBuffDailyGift},
         State::AutoOffer,
         State::PlayerLevelUp,
         {State::StoryDialog, State::AutoOffer, State::PlayerLevelUp, State::TakeBuffDailyGift},
         {State::StoryDialog, State::AutoOffer, State::PlayerLevelUp, State::TakeBuffDailyGift}},
        {"below the last running state: run after it",
         {State::StoryDialog, State::TakeBuffDailyGift},
         State::TakeBuffDailyGift,
         State::AutoOffer,
         {State::StoryDialog, State::TakeBuffDailyGift, State::AutoOffer},
         {State::StoryDialog, State::TakeBuffDailyGift, State::AutoOffer}},
        {"the running state again: its second step after the first",
         {State::PlayerLevelUp, State::AutoOffer},
         State::PlayerLevelUp,
         State::PlayerLevelUp,
         {State::PlayerLevelUp, State::AutoOffer},
         {State::PlayerLevelUp, State::PlayerLevelUp, State::AutoOffer}},
    };
    for (const InsertionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Halvo::Testing::TestWorld world;
        Halvo::Testing::FakeStartStepsHost host;
        host.lastMissionType = Metagame::MissionType::Raid; // the story-dialog step ends at once
        StepRecorder steps;
        StartStepsController controller(&host);
        for (State state : c.queued)
            controller.AddStartStep(state, steps.Step(state));
        // Set before Start(), otherwise the chain could run past the state that the case needs.
        steps.hold = c.running;
        controller.Start();
        world.Tick(0.02, 5);
        // An ASSERT, because the insertion rule is relative to the running state and a wrong one
        // would make the later checks meaningless.
        ASSERT_EQ(controller.currentState(), c.running);

        controller.AddStartStep(c.added, steps.Step(c.added));
        // States already passed stay listed: in the third case StoryDialog is still first although
        // AutoOffer is running.
        EXPECT_EQ(controller.processSteps(), c.expectedQueue);

        steps.hold.reset();
        world.Tick(0.02, 20);
        EXPECT_EQ(steps.ran, c.expectedRuns);
        EXPECT_EQ(controller.currentState(), State::AllStateCompleted);
    }
}

// Before Start() the queue keeps arrival order and folds repeats: three additions give two
// entries, the gift and then the level-up. Start() orders them by state, yet the second gift step
// is kept, so three steps run from two entries.
TEST(StartStepsControllerTest, QueuesInArrivalOrderUntilStartSortsThem) {
    Halvo::Testing::TestWorld world;
    Halvo::Testing::FakeStartStepsHost host;
    StepRecorder steps;
    StartStepsController controller(&host);
    controller.AddStartStep(State::TakeBuffDailyGift, steps.Step(State::TakeBuffDailyGift));
    controller.AddStartStep(State::PlayerLevelUp, steps.Step(State::PlayerLevelUp));
    controller.AddStartStep(State::TakeBuffDailyGift, steps.Step(State::TakeBuffDailyGift));
    EXPECT_EQ(controller.processSteps(), (std::vector<State>{State::TakeBuffDailyGift, State::PlayerLevelUp}));
    // Queuing alone passes nothing, not even Init.
    EXPECT_FALSE(controller.IsGameLoadingStateFinish(State::Init));

    controller.Start();
    EXPECT_EQ(controller.processSteps(), (std::vector<State>{State::PlayerLevelUp, State::TakeBuffDailyGift}));
    world.Tick(0.02, 20);
    // Both registered gift steps run, in registration order, after the level-up.
    EXPECT_EQ(steps.ran,
              (std::vector<State>{State::PlayerLevelUp, State::TakeBuffDailyGift, State::TakeBuffDailyGift}));
    EXPECT_TRUE(controller.IsGameLoadingStateFinish(State::Tutorial));
}

TEST(StartStepsControllerTest, ALevelUpQueuedDuringTheDialogOpensAfterItOnceTheMapShows) {
    Halvo::Testing::TestWorld world;
    Halvo::Testing::FakeStartStepsHost host;
    // One row that gives mission m1 the dialog d1, m1 as the finished mission, and no dialog shown
    // so far, so d1 is due.
    host.storyline = {{{"m1", "d1"}}, {"m1"}, {}};
    StepRecorder steps;
    StartStepsController controller(&host);
    int dialogsFinished = 0;
    controller.StoryDialogFinished.Subscribe([&dialogsFinished] { ++dialogsFinished; });
    // No factory is given: the controller has its own step for the story dialog, unlike AutoOffer
    // in the last test, where a missing step is logged as an error.
    controller.AddStartStep(State::StoryDialog);
    controller.Start();
    world.Tick(0.02, 3);
    ASSERT_EQ(controller.storyDialogState(), Metagame::StoryDialogState::Inited);

    // The level-up sees its state not passed yet, so it queues.
    EXPECT_FALSE(controller.IsGameLoadingStateFinish(State::PlayerLevelUp));
    EXPECT_FALSE(controller.IsGameLoadingStateFinish(State::StoryDialog));
    controller.AddStartStep(State::PlayerLevelUp, steps.Step(State::PlayerLevelUp));
    // Closed before the dialog ends; with the map open the chain could move on to the level-up
    // within the next five frames.
    host.mapScreenOpened = false;
    host.finishDialog();
    world.Tick(0.02, 5);
    EXPECT_EQ(dialogsFinished, 1);
    EXPECT_TRUE(steps.ran.empty()) << "the level-up waits for the map screen";
    // The dialog is over and has been announced, but the state does not advance until the map
    // shows.
    EXPECT_EQ(controller.currentState(), State::StoryDialog);

    host.mapScreenOpened = true;
    world.Tick(0.02, 3);
    EXPECT_EQ(steps.ran, (std::vector<State>{State::PlayerLevelUp}));
    EXPECT_TRUE(controller.IsGameLoadingStateFinish(State::PlayerLevelUp));
    EXPECT_EQ(controller.currentState(), State::AllStateCompleted);
}

// Host settings when the chain ends, then what should have opened. `completedCalendarTask` has
// three values: true opens the calendar if no offer goes first, false opens nothing, and nullopt
// means there is no quest controller to ask.
struct ChainEndCase {
    const char* name;
    bool firstOpenFinished;
    bool tutorialFinished;
    bool hasOffers;
    bool shownAutoOffer;
    std::optional<bool> completedCalendarTask;
    int firstOffers;
    int calendarWindows;
    bool flagAfter;
};

TEST(StartStepsControllerTest, TheEndOfTheChainOpensTheFirstOfferOrTheCalendarOncePerRun) {
    // An unshown offer goes before the calendar: the third case has a completed task too, yet
    // opens the offer alone. The flag ends up set even where nothing opened, except without a
    // quest controller, where the check is left for a later start.
    const std::vector<ChainEndCase> cases = {
        {"already done this run", true, true, true, false, true, 0, 0, true},
        {"tutorial running", false, false, true, false, true, 0, 0, true},
        {"an unshown offer", false, true, true, false, true, 1, 0, true},
        {"offer shown, calendar task done", false, true, true, true, true, 0, 1, true},
        {"no offers, no calendar task", false, true, false, false, false, 0, 0, true},
        {"no quest controller: flag stays clear", false, true, false, false, std::nullopt, 0, 0, false},
    };
    for (const ChainEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Halvo::Testing::TestWorld world;
        Halvo::Testing::FakeStartStepsHost host;
        host.firstOpenFinished = c.firstOpenFinished;
        host.tutorialFinished = c.tutorialFinished;
        host.hasOffers = c.hasOffers;
        host.shownAutoOffer = c.shownAutoOffer;
        host.completedCalendarTask = c.completedCalendarTask;
        StartStepsController controller(&host);
        // Nothing is queued, so Start() goes straight on to the end of the chain.
        controller.Start();
        world.Tick(0.02, 3);
        EXPECT_EQ(controller.currentState(), State::AllStateCompleted);
        EXPECT_EQ(host.firstOffersOpened, c.firstOffers);
        EXPECT_EQ(host.calendarWindowsOpened, c.calendarWindows);
        EXPECT_EQ(host.firstOpenFinished, c.flagAfter);
    }
}

TEST(StartStepsControllerTest, WithoutQuestsTheCheckRepeatsAtTheNextMapStart) {
    Halvo::Testing::TestWorld world;
    Halvo::Testing::FakeStartStepsHost host;
    host.completedCalendarTask = std::nullopt;
    {
        StartStepsController first(&host);
        first.Start();
        world.Tick(0.02, 3);
        first.Dispose();
    }
    EXPECT_FALSE(host.firstOpenFinished);

    // The quests can now be asked, and since the flag is still clear the second controller repeats
    // the check and opens the calendar once.
    host.completedCalendarTask = true;
    StartStepsController second(&host);
    second.Start();
    world.Tick(0.02, 3);
    EXPECT_EQ(host.calendarWindowsOpened, 1);
    EXPECT_TRUE(host.firstOpenFinished);
}

TEST(StartStepsControllerTest, AQueuedStateWithoutAStepIsLoggedAndPassed) {
    Halvo::Testing::TestWorld world;
    Halvo::Testing::FakeStartStepsHost host;
    // In place before the chain runs, so the error logged on the way is caught.
    Runtime::LogCapture log;
    StartStepsController controller(&host);
    controller.AddStartStep(State::AutoOffer);
    controller.Start();
    world.Tick(0.02, 3);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "without a step"));
    EXPECT_EQ(controller.currentState(), State::AllStateCompleted);
}

} // namespace
