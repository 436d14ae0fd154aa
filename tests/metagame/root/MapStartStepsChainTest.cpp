/*
 * Runs the map's start steps in a full scene and checks their order and their waiting: the dialog
 * after a story mission, queued level-up windows, the tutorial, and the calendar at the end.
 * Chain() brings the root up and starts the steps, and Passed() asks the tutorial manager's
 * respondent which steps are over. The tests hold a step open through its window, such as the
 * story dialog until finish() or a level-up until its flag is set, and then look at what has and
 * has not happened. The last two tests drive single dialog routines of the root and its steps
 * directly.
 */
#include "tests/metagame/root/MapSceneTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/tables/MetagameData.h"
#include "game/tutorial/ITutorialHelper.h"
#include "metagame/core/IQuestController.h"
#include "metagame/core/StartStepsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::MissionType;
using Metagame::StartStepState;
using MetagameRootTesting::MapSceneFixture;
using UI::Metagame::MetagameTextSettingType;

// The sample tables give this dialog to 01_001_Mission, so a player who has finished that mission
// is due to see it.
constexpr const char* FirstAfterDialog = "dialog_01_001_mission_after";

// Runs the routine and notes when it has ended.
Engine::Routine Tracked(Engine::Routine routine, bool* done) {
    // The flag is written through a pointer once the inner routine is over, so the caller's
    // variable has to outlive this routine.
    co_await std::move(routine);
    *done = true;
}

// A level-up window: noted when it opens, shown until the test closes it.
Engine::Routine LevelUp(std::vector<std::string>* opened, std::string name, const bool* closed) {
    // `name` is a by-value parameter, so the coroutine keeps its own copy while it is suspended.
    // `opened` and `closed` point at the test's locals, which must live until the window is
    // closed.
    opened->push_back(std::move(name));
    co_await Engine::WaitUntil{[closed] { return *closed; }};
}

// The quest controller's answer for the calendar.
class QuestsRecorder final : public Metagame::IQuestController {
public:
    explicit QuestsRecorder(bool completedTask)
        : _completedTask(completedTask) {}
    // The calendar cases turn only on HasCompletedTask(), so the other calls do nothing.
    void CheckDateTime() override {}
    bool HasCompletedTask() const override { return _completedTask; }
    void Dispose() override {}

private:
    bool _completedTask;
};

class MapStartStepsChainTest : public MapSceneFixture {
protected:
    // The map once the loading window has shown it: the chain runs; `frames` let the dialog load.
    Metagame::MetagameController& Chain(int frames = 5) {
        // The map start is held back so that the subscription below is in place before the steps
        // can raise the event. A dialog that ends at once would otherwise go uncounted.
        Metagame::MetagameController& root = StartedScene(false);
        root.GetStartStepsController()->StoryDialogFinished.Subscribe([this] { ++dialogsFinished; });
        root.MapStart();
        scenario.Tick(Halvo::Testing::FrameTime, frames);
        return root;
    }
    // Closes one case of a loop. The tick lets the old scene go before the next is built, and the
    // counter is zeroed by hand because the fixture lives on through all cases.
    void EndScene() {
        Engine::Object::Destroy(map);
        scenario.Tick();
        dialogsFinished = 0;
    }
    // The check is strict: a state counts as finished only once the chain has moved beyond it. At
    // the very end Tutorial is finished while AllStateCompleted is not.
    bool Passed(StartStepState state) const {
        return tutorial->GetSceneLoadingStateRespondent()->IsGameLoadingStateFinish(state);
    }
    // Draining takes the events collected so far, so the dialog's start, reported while the chain
    // ran, and its end come back from a single call made after both.
    std::vector<std::string> DialogReports() {
        std::vector<std::string> ids;
        for (const auto& event : Named(Drain(), "tutorial_end_step")) {
            const auto id = event.Get<std::string>("ItemID");
            // Other steps report under the same event name; only ids with "_dialog_" in them
            // belong to the story dialog.
            if (id.find("_dialog_") != std::string::npos)
                ids.push_back(id);
        }
        return ids;
    }

    int dialogsFinished = 0;
};

TEST_F(MapStartStepsChainTest, TheLastMissionsAfterDialogPlaysInRussianOnlyAndOnlyOnce) {
    struct Case {
        const char* name;
        const char* language;
        MissionType lastMission;
        bool shownBefore;
        bool plays;
        int finishedRaised;
    };
    // An already shown dialog does not play but still raises the finished event, hence 1 in the
    // second row. A wrong language, or a last mission that is not a story one, raises nothing,
    // hence 0.
    const Case cases[] = {
        {"a story mission", "Russian", MissionType::Story, false, true, 1},
        {"its dialog already shown", "Russian", MissionType::Story, true, false, 1},
        {"in English", "English", MissionType::Story, false, false, 0},
        {"a raid", "Russian", MissionType::Raid, false, false, 0},
        {"an event without its controller", "Russian", MissionType::BigRacingEvent, false, false, 0},
    };
    // One player serves all the cases. Only the scenes are rebuilt, so the reference to the
    // completed list stays good, and the list must be reset for each case.
    Data::GlobalData& data = Player({"01_001_Mission"});
    auto& completed = data.GetGameProgress()->StorylineDialogCompleted;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguage(c.language);
        // Set before the chain runs, because the type of the last mission decides whether a story
        // dialog is due.
        record->MissionType = c.lastMission;
        completed.clear();
        if (c.shownBefore)
            completed.push_back(FirstAfterDialog);
        Chain();
        Drain();
        if (c.plays) {
            ASSERT_EQ(story->started, std::vector<std::string>{FirstAfterDialog});
            EXPECT_FALSE(Passed(StartStepState::StoryDialog)) << "the chain waits for the dialog";
            story->finish();
            scenario.Tick(Halvo::Testing::FrameTime, 2);
            // Counting, rather than searching, also catches the id being stored twice.
            EXPECT_EQ(std::count(completed.begin(), completed.end(), FirstAfterDialog), 1);
        } else {
            EXPECT_TRUE(story->started.empty());
            EXPECT_EQ(completed.size(), c.shownBefore ? 1u : 0u);
        }
        EXPECT_EQ(dialogsFinished, c.finishedRaised);
        // With or without a dialog, the chain must come to its end; a step that is skipped must
        // not hold up the tutorial.
        EXPECT_TRUE(Passed(StartStepState::Tutorial));
        EndScene();
    }
}

TEST_F(MapStartStepsChainTest, TheDialogReportsItsStartAndEndAndKeepsItsValuesOnTheGlobalDataRoot) {
    Data::GlobalData& data = Player({"01_001_Mission"});
    SetLanguage("Russian");
    Chain();
    ASSERT_EQ(story->started.size(), 1u);
    // The value is written through the dialog and read back both from the global data and through
    // the dialog, which shows that the two work on one store.
    story->set("mission_01_001_chased_robbers", 1);
    EXPECT_EQ(data.GetStorylineValue("mission_01_001_chased_robbers"), 1);
    EXPECT_EQ(story->get("mission_01_001_chased_robbers"), 1);
    story->finish();
    // The step id is "Step_start_dialog_" or "Step_end_dialog_" followed by the dialog's id, which
    // itself begins with "dialog_". That is why the word stands twice.
    EXPECT_EQ(DialogReports(), (std::vector<std::string>{"Step_start_dialog_dialog_01_001_mission_after",
                                                         "Step_end_dialog_dialog_01_001_mission_after"}));
}

TEST_F(MapStartStepsChainTest, ADialogMissingFromTheDefaultPackageEndsItsStep) {
    Data::GlobalData& data = Player({"01_001_Mission"});
    SetLanguage("Russian");
    // A reference is needed: the change to the row below has to reach the tables the chain reads.
    auto& missions = data.GetMetagameData()->StorylineMissions;
    const auto first =
        std::find_if(missions.begin(), missions.end(), [](const auto& row) { return row.ID() == "01_001_Mission"; });
    ASSERT_NE(first, missions.end());
    first->SetMissionDialogAfter("dialog_never_packed");
    // Ten frames instead of the default five leave more time for the failed load to come back.
    Chain(10);
    EXPECT_TRUE(story->started.empty());
    // A failed load raises the finished event just as a played dialog does, but it leaves no entry
    // in the completed list.
    EXPECT_EQ(dialogsFinished, 1);
    EXPECT_TRUE(Passed(StartStepState::Tutorial)) << "the tutorial does not wait for ever";
    EXPECT_TRUE(data.GetGameProgress()->StorylineDialogCompleted.empty()) << "it was never shown";
}

TEST_F(MapStartStepsChainTest, LevelUpsQueuedDuringTheDialogOpenAfterItEachOnceTheMapShows) {
    Player({"01_001_Mission"});
    SetLanguage("Russian");
    Metagame::MetagameController& root = Chain();
    ASSERT_EQ(story->started.size(), 1u);
    EXPECT_TRUE(Passed(StartStepState::Init));
    EXPECT_FALSE(Passed(StartStepState::StoryDialog));

    Metagame::StartStepsController& steps = *root.GetStartStepsController();
    std::vector<std::string> opened;
    bool firstClosed = false;
    bool secondClosed = false;
    // The step is given as a function that makes the routine, not as a running routine, so the
    // window opens only when its turn comes. It is queued here while the dialog still holds the
    // chain.
    steps.AddStartStep(StartStepState::PlayerLevelUp, [&] { return LevelUp(&opened, "level 2", &firstClosed); });
    // Opened before the dialog ends, so that the level-up step finds the map covered from the
    // moment it is reached.
    quests->opened = true;
    story->finish();
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_TRUE(opened.empty()) << "the quests book still covers the map";
    quests->opened = false;
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    ASSERT_EQ(opened, std::vector<std::string>{"level 2"});
    EXPECT_TRUE(Passed(StartStepState::StoryDialog));

    // Added while the level 2 window is still on screen. The step must take in this late arrival
    // before the chain moves on.
    steps.AddStartStep(StartStepState::PlayerLevelUp, [&] { return LevelUp(&opened, "level 3", &secondClosed); });
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    EXPECT_EQ(opened.size(), 1u) << "one window at a time";
    firstClosed = true;
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(opened, (std::vector<std::string>{"level 2", "level 3"}));
    // Both windows belong to the same step, so closing the first does not let the chain through to
    // its end.
    EXPECT_FALSE(Passed(StartStepState::Tutorial));
    secondClosed = true;
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_TRUE(Passed(StartStepState::Tutorial));
    EXPECT_FALSE(Passed(StartStepState::AllStateCompleted)) << "strict";
}

TEST_F(MapStartStepsChainTest, TheChainsEndOpensACompletedCalendarOncePerRunAndWaitsForTheQuests) {
    struct Case {
        const char* name;
        bool questsUnlocked;
        bool completedTask;
        bool flagSet;
        bool calendarOpened;
    };
    // In the first row the completed task cannot count, because no quest controller is created
    // while quests are locked. In the second the flag is set although nothing opens: it records
    // that the check was made, not that the calendar was shown.
    const Case cases[] = {
        {"quests locked", false, true, false, false},
        {"no completed task", true, false, true, false},
        {"a completed task", true, true, true, true},
    };
    SetLanguage("English");
    Data::GlobalData& data = Player({"01_001_Mission", "01_002_Mission", "01_003_Mission"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is kept on the player's data, which outlasts each scene, so the second row's
        // value would otherwise reach the third.
        data.FirstOpenFinished = false;
        // The finished mission is not taken back afterwards, so the locked case has to stay first
        // in the table.
        if (c.questsUnlocked)
            data.GetGameProgress()->AddFinishedMission("01_004_Mission"); // unlocks the quests
        // StartedScene() would tick the root before returning, too late to set the factory below,
        // so its steps are written out here.
        if (!Data::LoadingWindow::instance())
            LoadingWindow();
        Metagame::MetagameController& root = Scene();
        // Must be in place before the first tick, as the root creates its controllers when it
        // starts. The answer is captured by value because the factory is called later.
        root.controllerSlots().quests.factory = [completed = c.completedTask] {
            return std::make_unique<QuestsRecorder>(completed);
        };
        scenario.Tick(Halvo::Testing::FrameTime, 3);
        ASSERT_EQ(root.GetQuestController() != nullptr, c.questsUnlocked);
        root.MapStart();
        scenario.Tick(Halvo::Testing::FrameTime, 3);
        ASSERT_TRUE(Passed(StartStepState::Tutorial));
        EXPECT_EQ(data.FirstOpenFinished, c.flagSet);
        EXPECT_EQ(quests->opened, c.calendarOpened);
        EndScene();
    }
}

TEST_F(MapStartStepsChainTest, TheDailyGiftGrantsTheParsedPriceAndLastsWhileItsPopupIsOpen) {
    struct Case {
        const char* param;
        std::int32_t emeralds; // added
    };
    // "Emerald:30" parses to a price of 30 emeralds. The other two rows, one without an amount and
    // one that is no price at all, grant 0, so no popup opens and the routine ends by itself.
    const Case cases[] = {{"Emerald:30", 30}, {"Emerald:", 0}, {"not a price", 0}};
    Data::GlobalData& data = Player({});
    SetLanguage("English");
    Metagame::MetagameController& root = Chain();
    auto& buffs = data.GetMetagameData()->GameBuffsData;
    const auto gift = std::find_if(buffs.begin(), buffs.end(), [](const auto& row) {
        return row.GetGameBuffType() == Metagame::MetagameTablesData::GameBuffType::DailyGift;
    });
    ASSERT_NE(gift, buffs.end());
    auto& inventory = *data.GetInventory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        gift->SetParam(c.param);
        // Emeralds from earlier cases stay in the inventory, so only the difference is compared.
        const std::int32_t before = inventory.GetCarrencyCount(Metagame::CurrencyType::Emerald, 0);
        bool done = false;
        root.StartCoroutine(Tracked(root.GetStartStepsController()->ShowGiftDialog(), &done));
        scenario.Tick(Halvo::Testing::FrameTime, 3);
        EXPECT_EQ(inventory.GetCarrencyCount(Metagame::CurrencyType::Emerald, 0) - before, c.emeralds);
        EXPECT_EQ(dailyGift->IsOpenedSelf(), c.emeralds > 0);
        // With a gift the routine is still waiting for its popup here; without one it must already
        // be over.
        EXPECT_EQ(done, c.emeralds == 0);
        dailyGift->Close();
        scenario.Tick(Halvo::Testing::FrameTime, 2);
        EXPECT_TRUE(done);
    }
}

TEST_F(MapStartStepsChainTest, ATextPopupDialogLastsUntilThePlayerDismissesIt) {
    Player({});
    // The map start is never run in this test, so no start step can compete with the dialog.
    Metagame::MetagameController& root = StartedScene(false);
    bool done = false;
    root.StartCoroutine(Tracked(root.ShowDialog(MetagameTextSettingType::OpenChest), &done));
    scenario.Tick(Halvo::Testing::FrameTime, 5);
    EXPECT_TRUE(root.IsDialogShown());
    EXPECT_TRUE(dialog->dialog->IsOpenedSelf());
    // The title holds the key from the text row, not a translated text.
    EXPECT_EQ(dialog->title->term(), "chest_title");
    EXPECT_FALSE(done);
    dialog->close->onClick().Invoke();
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(root.IsDialogShown());

    // MissionExit has no row in the fixture's text settings, so a single frame is enough for the
    // routine to end.
    done = false;
    root.StartCoroutine(Tracked(root.ShowDialog(MetagameTextSettingType::MissionExit), &done));
    scenario.Tick();
    EXPECT_TRUE(done) << "a type without a text row shows nothing";
    EXPECT_FALSE(root.IsDialogShown());
}

} // namespace
