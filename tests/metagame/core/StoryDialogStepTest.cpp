/*
 * Checks what the story-dialog step and the daily-gift step do with the host's data: which dialog
 * is chosen, when it is loaded, reported and recorded, and when the chain moves on. MapStart sets
 * up a host with a storyline source and an event source; a test changes the host, calls Run() and
 * ends the dialog through the host's callbacks. The StoryDialogFinished count and the controller's
 * state are checked separately, because the step can end without raising the event. The gift tests
 * build their own controller and do without MapStart.
 */
#include "metagame/core/StartStepsController.h"

#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"
#include "tests/metagame/core/FakeStartStepsHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::MissionType;
using Metagame::StartStepsController;
using Metagame::StartStepState;
using Metagame::StoryDialogState;

// The map start: the story dialog queued alone, then the chain.
struct MapStart {
    // Members are destroyed in reverse order, so the controller goes before the host it points to
    // and the world it runs in.
    Halvo::Testing::TestWorld world;
    Halvo::Testing::FakeStartStepsHost host;
    std::unique_ptr<StartStepsController> controller;
    int dialogsFinished = 0;

    MapStart() {
        // m1 and m2 are both finished and both have a row; the last finished one decides, so
        // story_after_2 is the dialog to expect.
        host.storyline = {{{"m1", "dialog_01_001_mission_after"}, {"m2", "story_after_2"}}, {"m1", "m2"}, {}};
        host.events = {{{"e1", "event_after_1"}}, {"e1"}, {}};
    }
    // Separate from the constructor so that a test can change the host before the controller
    // exists. The subscription captures `this`, so a MapStart must stay in place afterwards.
    void Run(int frames = 3) {
        controller = std::make_unique<StartStepsController>(&host);
        // Subscribed before Start(), since the event can be raised without a dialog on screen, as
        // for one already shown.
        controller->StoryDialogFinished.Subscribe([this] { ++dialogsFinished; });
        controller->AddStartStep(StartStepState::StoryDialog);
        controller->Start();
        world.Tick(0.02, frames);
    }
};

// `loaded` lists the dialogs expected to be requested; an empty list means that the mission type
// leads to no after-dialog.
struct SourceCase {
    MissionType type;
    std::vector<std::string> loaded;
};

TEST(StoryDialogStepTest, TheLastMissionsTypeChoosesWhereTheAfterDialogComesFrom) {
    // In this list Story takes the storyline, six event types take the event source, and the
    // remaining four types load nothing.
    const std::vector<SourceCase> cases = {
        {MissionType::Story, {"story_after_2"}},
        {MissionType::BigRacingEvent, {"event_after_1"}},
        {MissionType::HorseOnThroneEvent, {"event_after_1"}},
        {MissionType::BogatyrTournament, {"event_after_1"}},
        {MissionType::LookingForYouth, {"event_after_1"}},
        {MissionType::StaelGoldGamumu, {"event_after_1"}},
        {MissionType::PupZemli, {"event_after_1"}},
        {MissionType::Raid, {}},
        {MissionType::Tournament_Mode_Racing, {}},
        {MissionType::Tournament_Mode_UseHelper, {}},
        {MissionType::LittleFancyKnyaz, {}},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MapStart start;
        start.host.lastMissionType = c.type;
        start.Run();
        EXPECT_EQ(start.host.loadedDialogs, c.loaded);
        // With no dialog source the step ends without raising StoryDialogFinished; the chain
        // completes all the same.
        if (c.loaded.empty()) {
            EXPECT_EQ(start.dialogsFinished, 0);
            EXPECT_EQ(start.controller->currentState(), StartStepState::AllStateCompleted);
            continue;
        }
        // The callbacks below belong to a running dialog, so the case stops here if none was set
        // up.
        ASSERT_EQ(start.controller->storyDialogState(), StoryDialogState::Inited);
        start.host.makeChoice();
        start.host.makeChoice();
        start.host.finishDialog();
        start.world.Tick(0.02, 3);
        EXPECT_EQ(start.dialogsFinished, 1);
        EXPECT_EQ(start.host.choicesCounted, 2);
        EXPECT_EQ(start.controller->currentState(), StartStepState::AllStateCompleted);
        const bool story = c.type == MissionType::Story;
        // A shown dialog is recorded with the source it came from, and the other source's record
        // stays empty.
        EXPECT_EQ(start.host.recordedStoryline, story ? c.loaded : std::vector<std::string>{});
        EXPECT_EQ(start.host.recordedEvents, story ? std::vector<std::string>{} : c.loaded);
        // Event dialogs never report, whatever the source says.
        const std::vector<std::string> storyReports = {"Step_start_dialog_story_after_2",
                                                       "Step_end_dialog_story_after_2"};
        EXPECT_EQ(start.host.reports, story ? storyReports : std::vector<std::string>{});
    }
}

// The limit is inclusive: five finished missions still give two reports, start and end, while six
// give none. The dialog itself plays in each case, so StoryDialogFinished is raised once
// regardless.
TEST(StoryDialogStepTest, DialogsReportWhileAtMostFiveMissionsAreFinished) {
    for (const std::size_t finished : {std::size_t{1}, std::size_t{5}, std::size_t{6}}) {
        SCOPED_TRACE(finished);
        MapStart start;
        // Fills the list to the wanted length and puts m1 last, because the last mission picks the
        // dialog and m0 has no row. The smallest length is 1, so back() is valid.
        start.host.storyline.finished.assign(finished, "m0");
        start.host.storyline.finished.back() = "m1";
        start.Run();
        start.host.finishDialog();
        start.world.Tick(0.02, 3);
        EXPECT_EQ(start.host.reports.size(), finished <= 5 ? 2u : 0u);
        EXPECT_EQ(start.dialogsFinished, 1);
    }
}

TEST(StoryDialogStepTest, NothingToShowEndsTheStep) {
    struct Case {
        const char* name;
        bool canShow;
        std::vector<std::string> finished;
        std::vector<std::string> completed;
        // The event is expected only for the case whose dialog was found but already shown. A
        // mission without a row also ends in Finished, though silently, so the state alone does
        // not tell the two apart.
        int raised;
        StoryDialogState state;
    };
    const std::vector<Case> cases = {
        {"another language", false, {"m1"}, {}, 0, StoryDialogState::NotInited},
        {"no finished mission", true, {}, {}, 0, StoryDialogState::NotInited},
        {"a mission without a row", true, {"m9"}, {}, 0, StoryDialogState::Finished},
        {"the dialog already shown", true, {"m1"}, {"dialog_01_001_mission_after"}, 1, StoryDialogState::Finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapStart start;
        start.host.canShowStoryDialog = c.canShow;
        start.host.storyline.finished = c.finished;
        start.host.storyline.completed = c.completed;
        start.Run();
        EXPECT_TRUE(start.host.loadedDialogs.empty());
        EXPECT_TRUE(start.host.startedDialogs.empty());
        EXPECT_EQ(start.dialogsFinished, c.raised);
        EXPECT_EQ(start.controller->storyDialogState(), c.state);
        EXPECT_EQ(start.controller->currentState(), StartStepState::AllStateCompleted);
    }
}

TEST(StoryDialogStepTest, ADialogThatDoesNotLoadEndsItsStepLogged) {
    MapStart start;
    start.host.assetLoads = false;
    Runtime::LogCapture log;
    start.Run();
    // The request is made and recorded; what fails is the load, so nothing starts or is reported.
    // The event is still raised once and the chain passes on, so a dialog that fails to load does
    // not hold up the start.
    EXPECT_EQ(start.host.loadedDialogs, (std::vector<std::string>{"story_after_2"}));
    EXPECT_TRUE(start.host.startedDialogs.empty());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "story_after_2"));
    EXPECT_TRUE(start.host.reports.empty());
    EXPECT_EQ(start.dialogsFinished, 1);
    EXPECT_TRUE(start.controller->IsGameLoadingStateFinish(StartStepState::Tutorial));
}

TEST(StoryDialogStepTest, TheDailyGiftGrantsAParsedPriceAndWaitsForThePopup) {
    struct Case {
        const char* name;
        std::optional<std::string> param;
        bool granted;
    };
    // Newlines separate the entries: the first text gives 100 gold and 5 emeralds. An amount that
    // is not a number, as in Gold:ten, voids the gift, and nullopt stands for a host with no gift
    // row.
    const std::vector<Case> cases = {
        {"a price", "Gold:100\nEmerald:5", true},
        {"an unparsable price", "Gold:ten", false},
        {"an empty cell", "", false},
        {"no gift row", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Halvo::Testing::TestWorld world;
        Halvo::Testing::FakeStartStepsHost host;
        host.dailyGiftParam = c.param;
        StartStepsController controller(&host);
        // The factory hands over the routine of ShowGiftDialog(), so the chain waits until that
        // routine ends.
        controller.AddStartStep(StartStepState::TakeBuffDailyGift,
                                [&controller] { return controller.ShowGiftDialog(); });
        controller.Start();
        world.Tick(0.02, 3);
        // Also guards the [0] access further down.
        ASSERT_EQ(host.giftsAdded.size(), c.granted ? 1u : 0u);
        if (!c.granted) {
            EXPECT_FALSE(host.dailyGiftPopupOpen);
            EXPECT_EQ(controller.currentState(), StartStepState::AllStateCompleted);
            continue;
        }
        ASSERT_EQ(host.giftsAdded[0].Currencies().size(), 2u);
        EXPECT_EQ(host.giftsAdded[0].Currencies()[0].Count(), 100);
        EXPECT_EQ(controller.currentState(), StartStepState::TakeBuffDailyGift) << "waits while the popup shows";
        // Closing the popup is what lets the step end.
        host.dailyGiftPopupOpen = false;
        world.Tick(0.02, 3);
        EXPECT_EQ(controller.currentState(), StartStepState::AllStateCompleted);
    }
}

// The controller hooks both actions on construction, so gifts show here although Start() is not
// called. Activation with false gives nothing, with true one gift, and the daily action a second.
TEST(StoryDialogStepTest, TheGiftPerkRowsActionsShowTheGift) {
    Halvo::Testing::TestWorld world;
    Halvo::Testing::FakeStartStepsHost host;
    host.dailyGiftParam = "Gold:10";
    StartStepsController controller(&host);
    ASSERT_TRUE(host.giftActivation && host.giftDaily);
    host.giftActivation(false);
    world.Tick(0.02, 2);
    EXPECT_TRUE(host.giftsAdded.empty());
    host.giftActivation(true);
    world.Tick(0.02, 2);
    // The first popup is closed before the next gift is asked for, so the two do not overlap.
    host.dailyGiftPopupOpen = false;
    host.giftDaily();
    world.Tick(0.02, 2);
    EXPECT_EQ(host.giftsAdded.size(), 2u);
    controller.Dispose();
    host.giftDaily();
    world.Tick(0.02, 2);
    EXPECT_EQ(host.giftsAdded.size(), 2u) << "a disposed controller shows nothing";
}

} // namespace
