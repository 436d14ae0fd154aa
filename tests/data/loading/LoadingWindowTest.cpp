/*
 * Drives the loading window through real scene switches and checks which scene ends up active,
 * what was unloaded, what was reported and how often the player was asked. Most tests use the
 * fixture's fakes: answers are queued first, the window is told to switch, and frames are run
 * until the target scene is active, after which the recorded questions, messages and requests are
 * counted. The later classes replace the faked question with the dialog and fader found in the
 * scene, and press its buttons. Assertions follow the waits, because a switch takes several frames
 * to finish.
 */
#include "LoadingTestSupport.h"

#include "data/loading/LoadingWindow.h"

#include "services/download/DownloadConfig.h"

#include "platform/engine/SceneManager.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/dialogs/Fader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using LoadingTesting::Bucket;
using LoadingTesting::LoadingFixture;
using StartupTesting::DialogResult;

// Keeps the order and length of the events, one name per event, so a position found in the result
// is also valid as an index into the events.
std::vector<std::string> Names(const std::vector<Halvo::Testing::ReportedEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events)
        names.push_back(event.name);
    return names;
}

using LoadingWindowTest = LoadingFixture;

TEST_F(LoadingWindowTest, ASwitchToALevelActivatesItRunsItsStartOnceAndKeepsTheLoadingScene) {
    Start("01_001_Mission");
    ASSERT_TRUE(WaitForActive("Scenes/Levels/Level_01_001"));
    EXPECT_EQ(starts["Scenes/Levels/Level_01_001"], 1);
    EXPECT_FALSE(window()->isSwitching());
    EXPECT_TRUE(Engine::SceneManager::GetSceneByPath("Scenes/Loading/Loading").isLoaded())
        << "the first switch unloads nothing";
    EXPECT_EQ(music->played, std::vector<std::string>{"music_loading"});
    EXPECT_EQ(CloudSyncs(), 0) << "only a switch to the map synchronises the cloud save";

    // This second switch has a level to leave, so unlike the first one it must unload something:
    // the level scene goes once the map is active.
    window()->LoadMap();
    ASSERT_TRUE(WaitForActive("Scenes/Map"));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByPath("Scenes/Levels/Level_01_001").isLoaded());
    EXPECT_EQ(starts["Scenes/Map"], 1);
    EXPECT_EQ(CloudSyncs(), 1);
}

TEST_F(LoadingWindowTest, ANewPlayerStartsTheFirstMissionWithBombAndPotionEquippedAndItsReports) {
    Start("01_001_Mission");
    ASSERT_TRUE(WaitForActive("Scenes/Levels/Level_01_001"));
    const auto events = Reported();
    const auto names = Names(events);
    const auto start = std::find(names.begin(), names.end(), "mission_start");
    ASSERT_NE(start, names.end());
    // The distance from the start of the names is the index of the same event in the reported
    // list.
    const auto& mission = events[start - names.begin()];
    EXPECT_EQ(mission.Get<std::string>("MissionID"), "01_001_Mission");
    EXPECT_EQ(mission.Get<std::string>("MissionType"), "Story");
    EXPECT_EQ(mission.Get<std::int32_t>("Restart"), 0);
    EXPECT_EQ(mission.Get<std::int32_t>("Difficulty"), -1) << "no tournament mission";
    EXPECT_EQ(mission.Get<std::string>("Version"), "0.0.8");
    // The exact count makes the test fail when a parameter is added or dropped, even if the ones
    // read above stay correct.
    EXPECT_EQ(mission.parameters.size(), 17u);
    EXPECT_NE(std::find(names.begin(), names.end(), "tutorial_end_step"), names.end());
    const auto* record = globalData()->GetGameSettings();
    EXPECT_EQ(record->LevelID, "Level_01_001");
    EXPECT_EQ(record->MissionType, Metagame::MissionType::Story);
    const auto& reward = record->MissionRewardModel.RewardInfo;
    // Stops here on a null reward, since the next lines read through the pointer.
    ASSERT_NE(reward, nullptr);
    const auto* tables = globalData()->GetMetagameData();
    EXPECT_EQ(reward->TotalGold(), tables->StorylineMissions.at(0).GetRewardGold()) << "read from the mission row";
    EXPECT_EQ(record->MissionRewardModel.ChestItemID, tables->GetRewardData(0)->ChestItemID());
    EXPECT_EQ(record->MissionRewardModel.ChestCount, tables->GetRewardData(0)->ChestCount());
}

// With an id that matches no mission there is no level to open, so the switch falls back to the
// map instead of staying on the loading scene.
TEST_F(LoadingWindowTest, AMissingFirstMissionSendsTheNewPlayerToTheMap) {
    Start("no_such_mission");
    EXPECT_TRUE(WaitForActive("Scenes/Map"));
}

TEST_F(LoadingWindowTest, TheMapAfterADownloadFromTheContentServer) {
    ReturningWithExtraContent();
    // A single queued answer is enough because a successful download asks once and shows no
    // message.
    dialog->answers = {DialogResult::Ok};
    window()->CheckAssetBandlesAndLoadMap();
    // The content is waited for before the scene, with the wait that allows for the worker thread;
    // the map wait that follows then has just the scene switch left to cover.
    ASSERT_TRUE(
        scenario.DrainUntil([&] { return downloadController()->IsLoadedAssetBundles(); }, Halvo::Testing::ForWorker()));
    ASSERT_TRUE(WaitForActive("Scenes/Map"));
    EXPECT_EQ(dialog->asked.size(), 1u);
    EXPECT_TRUE(message->shown.empty());
    EXPECT_TRUE(downloadController()->IsLoadedAssetBundles());
    const auto names = Names(Reported());
    EXPECT_NE(std::find(names.begin(), names.end(), "download_done"), names.end());
}

TEST_F(LoadingWindowTest, WhenTheAppMustBeUpdatedTheMessageComesOncePerAttemptAndThePlayerCanLeave) {
    ReturningWithExtraContent();
    bucket.Put(std::string(Bucket) + "files.manifest", "forbidden", 403);
    // Each Ok starts one attempt and each failed attempt asks again. Ok, Ok, Cancel therefore
    // gives three questions, two manifest requests answered with 403 and two messages; the Cancel
    // makes no request and opens the map.
    dialog->answers = {DialogResult::Ok, DialogResult::Ok, DialogResult::Cancel};
    window()->CheckAssetBandlesAndLoadMap();
    ASSERT_TRUE(scenario.DrainUntil([&] { return message->shown.size() == 2; }, Halvo::Testing::ForWorker()));
    ASSERT_TRUE(WaitForActive("Scenes/Map"));
    EXPECT_EQ(dialog->asked.size(), 3u);
    EXPECT_EQ(message->shown, (std::vector<std::string>{"update_app", "update_app"}));
    EXPECT_EQ(bucket.Hits(std::string(Bucket) + "files.manifest"), 2);
    EXPECT_FALSE(downloadController()->IsLoadedAssetBundles());
    EXPECT_EQ(starts["Scenes/Map"], 1) << "the map opens with the shipped content";
}

TEST_F(LoadingWindowTest, OfflineTheRetryMessageComesOncePerAttemptAndThePlayerCanLeave) {
    ReturningWithExtraContent();
    // The same three answers as in the test above, but the connection is checked before the
    // request: two messages appear and the bucket sees zero requests.
    internet->reachable = false;
    dialog->answers = {DialogResult::Ok, DialogResult::Ok, DialogResult::Cancel};
    window()->CheckAssetBandlesAndLoadMap();
    ASSERT_TRUE(WaitForActive("Scenes/Map"));
    EXPECT_EQ(message->shown, (std::vector<std::string>{"no_internet", "no_internet"}));
    EXPECT_EQ(bucket.Requests(), 0);
    EXPECT_FALSE(window()->isSwitching());
}

} // namespace

namespace {

TEST_F(LoadingWindowTest, TheCloudControllersMapReloadGoesThroughTheWindow) {
    Start("01_001_Mission");
    ASSERT_TRUE(WaitForActive("Scenes/Levels/Level_01_001"));
    // The reload is asked of the cloud host, not of the window, so reaching the map with one start
    // shows that the host is wired to the window.
    globalData()->cloudHost().ReloadMap();
    ASSERT_TRUE(WaitForActive("Scenes/Map"));
    EXPECT_EQ(starts["Scenes/Map"], 1);
    EXPECT_TRUE(dialog->asked.empty()) << "the progress needs no more content";
}

} // namespace

namespace {

// The download question of the loading scene as the game ships it: the real question dialog and fader.
class ShippedDownloadQuestionTest : public LoadingFixture {
protected:
    // Gives null unless exactly one dialog exists, so a duplicate is treated like a missing one.
    // Button and Body read through the result unchecked, so a test must first assert that it is
    // not null.
    UI::Dialogs::DialogOkClose* Question() const {
        const auto found = Engine::Object::FindObjectsOfType<UI::Dialogs::DialogOkClose>();
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Matches the name of the button's scene object, not its label. A name that is not found
    // records a test failure and gives null.
    Engine::UI::Button* Button(const std::string& name) const {
        for (auto* button : Question()->sceneObject().GetComponentsInChildren<Engine::UI::Button>())
            if (button->sceneObject().name() == name)
                return button;
        ADD_FAILURE() << "the question has no " << name << " button";
        return nullptr;
    }
    // Gives an empty string when no child object is named Text, which then fails the comparison
    // with the expected wording.
    std::string Body() const {
        for (auto* text : Question()->sceneObject().GetComponentsInChildren<Engine::UI::Text>())
            if (text->sceneObject().name() == "Text")
                return text->text();
        return {};
    }
    // Counts as faded when there is exactly one fader and it is locked; no fader, or two of them,
    // reads as not faded.
    bool Faded() const {
        const auto faders = Engine::Object::FindObjectsOfType<UI::Dialogs::Fader>();
        return faders.size() == 1 && faders[0]->isLocked();
    }
};

} // namespace

// Each answer in a fresh fixture: after a download the content is no longer missing.
class ShippedDownloadAnswerTest : public ShippedDownloadQuestionTest,
                                  public testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(ShippedDownloadAnswerTest, OkStartsTheDownloadAndCloseDeclinesIt) {
    // The pair holds the name of the button to press and whether pressing it should lead to a
    // download.
    const auto& [button, downloads] = GetParam();
    ReturningWithExtraContent(true);
    ASSERT_NE(Question(), nullptr);
    window()->CheckAssetBandlesAndLoadMap();
    // The question opens some frames after the call, so its text, the fader and the buttons are
    // looked at once it is pending.
    ASSERT_TRUE(scenario.DrainUntil([&] { return Question()->isPending(); }, Halvo::Testing::ForWorker()));
    EXPECT_EQ(Body(), "This mission needs 0 MiB of content. Download it now?");
    EXPECT_TRUE(Faded());
    Button(button)->onClick().Invoke();
    // The download runs on a worker: the frames wait for its hand-overs instead of racing past them.
    ASSERT_TRUE(WaitForActive("Scenes/Map", Halvo::Testing::ForWorker()));
    // The flag decides three results together. Ok gives loaded content, one request for the
    // package and a download_done report; Close gives none of these. The map opens either way, and
    // the fader and question are released.
    EXPECT_EQ(downloadController()->IsLoadedAssetBundles(), downloads);
    EXPECT_EQ(bucket.Hits(std::string(Bucket) + "extra"), downloads ? 1 : 0);
    EXPECT_FALSE(Faded());
    EXPECT_FALSE(Question()->isPending());
    const auto names = Names(Reported());
    EXPECT_EQ(std::find(names.begin(), names.end(), "download_done") != names.end(), downloads);
}

INSTANTIATE_TEST_SUITE_P(Answers, ShippedDownloadAnswerTest,
                         testing::Values(std::pair<std::string, bool>{"Ok", true},
                                         std::pair<std::string, bool>{"Close", false}));
