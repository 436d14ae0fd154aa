/*
 * Tests the download controller from the question put to the player down to the file on disk and
 * the analytics events. The fixture writes the config and the shipped manifest to disk, publishes
 * the remote manifest and the "levels" file in a local bucket, and replaces the dialogs, the
 * fader, the internet check and the scenes manager with doubles. A test queues answers in the
 * doubles, starts an operation and drains the scenario until its task completes. It then inspects
 * the doubles, the server's hit counts and the recorded events, which arrive only after another
 * tick.
 */
#include "LocalBucket.h"
#include "StartupTestSupport.h"

#include "data/startup/DownloadController.h"
#include "data/startup/DownloadSliderView.h"
#include "data/startup/DownloadUI.h"
#include "data/startup/Registration.h"

#include "services/download/DownloadConfig.h"
#include "services/download/DownloadManifest.h"

#include "core/asyncs/TaskExtension.h"
#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Md5.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <memory>
#include <string>
#include <vector>

using namespace StartupTesting;
using Halvo::Download::DownloadFileDependencies;
using Halvo::Download::DownloadFileInfo;
using Halvo::Download::DownloadManifest;
using Halvo::Download::LoadingAssetsStatus;

namespace {

// The folder the controller derives from the build set in SetUp: build type Release, then major 1,
// minor 4 and build index 27 as "1.4.27". If that build changes, this path and the manifest's
// version must follow. The trailing slash is needed because file names are appended directly.
constexpr const char* Bucket = "Release/Android/1.4.27/";

std::vector<std::string> Names(const std::vector<Halvo::Testing::ReportedEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events)
        names.push_back(event.name);
    return names;
}

// A loading-scene download controller over a local bucket whose manifest ships "core" and downloads "levels"
// (holding the level scene "Scenes/Levels/Level_2"); its dialogs are doubles.
class DownloadControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Data::Startup::RegisterTypes();
        // The address comes from the running server, so the asset is written at run time, and
        // before Load reads it.
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(
            Engine::Application::contentPath() / "Halvo.Download" / "DownloadConfig.asset.json",
            R"({"_bundlesUri": ")" + server.baseUrl() + R"(", "bufferCapacity": 1})"));
        config = Engine::Resources::Load<Halvo::Download::DownloadConfig>("Halvo.Download/DownloadConfig");
        ASSERT_NE(config, nullptr);
        auto* object = Engine::SceneObject::Create("Download");
        controller = object->AddComponent<Data::DownloadController>();
        controller->SetDownloadConfig(config);
        controller->SetDialogs(fader, message, dialog);
        Halvo::Core::App::BuildInfo build;
        build.major = 1;
        build.minor = 4;
        build.internalBuildIndex = 27;
        build.buildType = Halvo::Core::App::BuildType::Release;
        config->SetBuildInfo(build);
        config->SetInternetCheck(internet);
        // The shipped and the remote manifest are identical. "levels" is therefore missing because
        // it was never downloaded, not because a newer version was published.
        ASSERT_TRUE(Manifest(levels.size())
                        .SaveFile(Engine::Application::streamingAssetsPath() / "bundles" / "files.manifest"));
        server.Put(std::string(Bucket) + "files.manifest", Manifest(levels.size()).ToString());
        server.Put(std::string(Bucket) + "levels", levels);
        // Level_1 counts as present and Level_2 doesn't, which decides whether PrepareRunScene has
        // to ask the player.
        Utils::SceneManagerProxy::SetDefaultInstance(
            std::make_unique<FakeScenesManager>(std::set<std::string>{"Scenes/Levels/Level_1"}));
    }

    // The scenes manager is a process-wide default, so the fake has to be replaced or later tests
    // would get it. The worker is stopped while the server member still exists.
    void TearDown() override {
        Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::DefaultScenesManager>());
        Engine::Net::NetworkWorker::Instance().Shutdown();
    }

    // The size of "levels" also determines its hash, taken over that many 'l' characters. Called
    // with levels.size(), it describes exactly the 3000 bytes the bucket serves; changing the
    // content of the levels member alone would break that match. The scene is listed by its asset
    // path, "Assets/Scenes/Levels/Level_2.scene.json", while the tests ask for
    // "Scenes/Levels/Level_2".
    static DownloadManifest Manifest(std::size_t levelsSize) {
        const std::string core = "core bytes";
        return DownloadManifest(
            {"1.4.27"},
            {DownloadFileInfo("core", Runtime::Md5::HashBase64(core), "h-core", 1,
                              static_cast<std::int64_t>(core.size())),
             DownloadFileInfo("levels", Runtime::Md5::HashBase64(std::string(levelsSize, 'l')), "h-levels", 1,
                              static_cast<std::int64_t>(levelsSize))},
            {DownloadFileDependencies("core", true, {}, {}), DownloadFileDependencies("levels", false, {}, {})},
            {Halvo::Download::DownloadFileScenes("levels", {"Assets/Scenes/Levels/Level_2.scene.json"})});
    }

    // Uses EXPECT because a fatal ASSERT can only be used in a function returning void, and this
    // one hands back the task's result.
    template <class T> T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(scenario.DrainUntil([&] { return task.IsCompleted(); }, Halvo::Testing::ForWorker()));
        return task.GetResult();
    }
    // Runs frames, dispatching the queued analytics, and answers what was reported.
    std::vector<std::string> Reported() {
        // The recorded list isn't cleared, so the answer holds the names of the whole test so far,
        // in order.
        scenario.Tick();
        return Names(*events);
    }

    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events = Halvo::Testing::RecordingBackEnd::Install();
    StartupTesting::LocalBucket server;
    std::string levels = std::string(3000, 'l');
    // The doubles are shared with the controller or its config, so a test can change their state
    // while a download is running.
    std::shared_ptr<FakeInternetCheck> internet = std::make_shared<FakeInternetCheck>();
    std::shared_ptr<FakeFader> fader = std::make_shared<FakeFader>();
    std::shared_ptr<FakeMessage> message = std::make_shared<FakeMessage>();
    std::shared_ptr<FakeDialogText> dialog = std::make_shared<FakeDialogText>();
    Halvo::Download::DownloadConfig* config = nullptr;
    Data::DownloadController* controller = nullptr;
    int finished = 0;
};

TEST_F(DownloadControllerTest, AnAvailableSceneNeedsNoQuestion) {
    // The scene is in the fake manager's set, so the answer is true without a dialog and without
    // so much as a manifest request.
    auto prepared = Halvo::Core::Asyncs::TaskExtension::ToTask(controller->PrepareRunScene("Scenes/Levels/Level_1"));
    EXPECT_TRUE(Await(prepared));
    EXPECT_TRUE(dialog->asked.empty());
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(DownloadControllerTest, AcceptingTheQuestionDownloadsThenRunsTheFinishActionOnce) {
    controller->SetMessages({"", "download_content"}, {}, {}, {});
    controller->SetAssetBundleFinishLoadAction([this] { ++finished; });
    // One Ok is queued. A second question would be answered with Cancel and would also appear in
    // the asked list.
    dialog->answers = {DialogResult::Ok};
    auto prepared = Halvo::Core::Asyncs::TaskExtension::ToTask(controller->PrepareRunScene("Scenes/Levels/Level_2"));

    EXPECT_TRUE(Await(prepared));
    EXPECT_EQ(dialog->asked, std::vector<std::string>{"download_content:0"}) << "3000 bytes are announced as 0 MiB";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fader->locks, 0) << "the fader closes with the question";
    EXPECT_TRUE(message->shown.empty());
    EXPECT_EQ(Runtime::AtomicFile::ReadAll(Halvo::Download::DownloadConfig::bundlesDownloadPath() / "levels"), levels);
    // Reported() has to come before events->at(1): the events wait in a queue until it ticks a
    // frame.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"download_start", "download_status", "download_done"}));
    EXPECT_EQ(events->at(1).Get<std::string>("response_status"), "Ok");
}

TEST_F(DownloadControllerTest, DecliningTheQuestionAnswersFalseAndLeavesTheContentMissing) {
    controller->SetAssetBundleFinishLoadAction([this] { ++finished; });
    dialog->answers = {DialogResult::Cancel};
    auto prepared = Halvo::Core::Asyncs::TaskExtension::ToTask(controller->PrepareRunScene("Scenes/Levels/Level_2"));

    EXPECT_FALSE(Await(prepared));
    EXPECT_EQ(finished, 0) << "nothing was loaded, so the content must not be marked as loaded";
    // The fader was taken once and given back: taken stays at 1 while locks returns to 0, so the
    // screen isn't left covered after a refusal.
    EXPECT_EQ(fader->taken, 1);
    EXPECT_EQ(fader->locks, 0);
    // The question is answered from the manifest on disk; the remote manifest isn't requested
    // before the player agrees.
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(DownloadControllerTest, TheQuestionAnnouncesWholeMiB) {
    // One MiB is 1,048,576 bytes and the size is rounded down: 5,242,880 bytes are exactly 5 MiB,
    // and one byte less is announced as 4.
    for (const auto& [bytes, announced] :
         {std::pair<std::size_t, std::string>{0, "0"}, {5'242'879, "4"}, {5'242'880, "5"}}) {
        // Rewritten in each round, so the controller has to read the shipped manifest again for
        // every dialog; a size remembered from the first round would fail the second.
        ASSERT_TRUE(
            Manifest(bytes).SaveFile(Engine::Application::streamingAssetsPath() / "bundles" / "files.manifest"));
        dialog->asked.clear();
        auto asked = controller->ShowDownloadDialog();
        // No answer is queued, so the fake cancels. No message text was set either, which is why
        // the record is just a colon and the number.
        EXPECT_EQ(Await(asked), DialogResult::Cancel);
        EXPECT_EQ(dialog->asked, std::vector<std::string>{":" + announced}) << bytes << " bytes";
    }
}

TEST_F(DownloadControllerTest, AnAppUpdateIsAskedForOncePerAttemptAndThePlayerCanLeave) {
    // A 403 on the remote manifest is how the controller learns that the app itself must be
    // updated.
    server.Put(std::string(Bucket) + "files.manifest", "forbidden", 403);
    // The two addresses differ, so the opened URLs show that the Android one was chosen over the
    // default.
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / "AppUrls.asset.json",
                                              R"({"_androidUrl": "market://details?id=halvo", "_defaultUrl": "x"})"));
    controller->SetAppUrls(Engine::Resources::Load<Halvo::Core::App::AppUrlsConfig>("AppUrls"));
    // Two accepted questions lead to two refused manifests, two update messages and two opened
    // store pages. The third question finds the queue empty, gets Cancel and ends the loop.
    dialog->answers = {DialogResult::Ok, DialogResult::Ok};

    auto reload = controller->ReloadAssetBundles();
    EXPECT_EQ(Await(reload), DialogResult::Cancel) << "the third question is declined";

    EXPECT_EQ(dialog->asked.size(), 3u);
    EXPECT_EQ(server.Hits(std::string(Bucket) + "files.manifest"), 2) << "one request per accepted question";
    EXPECT_EQ(message->shown.size(), 2u) << "the update message once per attempt";
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{"market://details?id=halvo", "market://details?id=halvo"}));
    EXPECT_EQ(fader->locks, 0);
}

TEST_F(DownloadControllerTest, OfflineTheDownloadIsRetriedTwoSecondsAfterEachMessageUntilTheConnectionReturns) {
    internet->reachable = false;
    auto download = controller->LoadBundlesAsync(false);
    ASSERT_TRUE(scenario.DrainUntil([&] { return message->shown.size() == 1; }));
    // Three frames of 0.5 s make 1.5 s, still short of the two seconds. The two frames after the
    // check bring the wait to 2.5 s, so exactly one retry has happened by then.
    scenario.Tick(0.5, 3);
    EXPECT_EQ(message->shown.size(), 1u) << "no retry before 2 s";
    scenario.Tick(0.5, 2);
    EXPECT_EQ(message->shown.size(), 2u);
    // Set while the second wait is still running; the next attempt succeeds, so no third message
    // is shown.
    internet->reachable = true;
    EXPECT_EQ(Await(download).status(), LoadingAssetsStatus::Ok);
    EXPECT_EQ(message->shown.size(), 2u);
    const auto reported = Reported();
    // Every attempt reports its status: two offline ones and the successful one make 3.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "download_status"), 3);
    EXPECT_EQ(reported.back(), "download_done");
}

TEST_F(DownloadControllerTest, QuittingDuringADownloadReportsTheBreak) {
    auto download = controller->LoadBundlesAsync(true);
    ASSERT_FALSE(download.IsCompleted()) << "the manifest request is on its way";
    // Raised before any frame is drained, so the break is reported right after the first event,
    // ahead of any result. It doesn't stop the download, which still runs on to Ok.
    controller->quit.Raise();
    EXPECT_EQ(Await(download).status(), LoadingAssetsStatus::Ok);
    const auto reported = Reported();
    // Guards the indexes 1 and 2 used below.
    ASSERT_GE(reported.size(), 3u);
    EXPECT_EQ(reported[1], "download_break");
    EXPECT_EQ(events->at(2).Get<std::string>("response_status"), "exit application");
}

TEST_F(DownloadControllerTest, AnEntryDownloadAnswersOkOnlyForACompletedDownload) {
    auto* entry = controller->sceneObject().AddComponent<Data::DownloadUI>();
    entry->SetDownloadController(controller);
    auto done = entry->Download();
    EXPECT_EQ(Await(done), Data::DownloadUIStatus::Ok);
    // Publishing the same path again changes its answer, so the second call has to ask the server
    // anew; repeating the first result would give Ok.
    server.Put(std::string(Bucket) + "files.manifest", "forbidden", 403);
    auto refused = entry->Download();
    EXPECT_EQ(Await(refused), Data::DownloadUIStatus::Cancel) << "a refused app version is no success";
}

} // namespace
