/*
 * Builds a small but complete game content folder for the loading tests: JSON assets, a packed
 * bundle with its manifest, two target scenes and, in Start, the loading scene itself. A local
 * bucket plays the content server, and the fixture's config points the download controller at it.
 * A test calls Start, which loads the scene and puts in the doubles, and then waits with
 * WaitForActive while the scenario runs frames. Results are read from the active scene, the
 * counted scene starts, the played sounds, the log and the recorded analytics. Bundles, registered
 * types and the network worker are shared by the process, so the constructor and destructor reset
 * what a test could leave behind.
 */
#pragma once

#include "tests/common/BuildPaths.h"
#include "tests/data/startup/LocalBucket.h"
#include "tests/data/startup/StartupTestSupport.h"

#include "data/global/IMusicManager.h"
#include "data/loading/LoadingWindow.h"
#include "data/loading/Registration.h"
#include "data/root/GlobalData.h"
#include "data/startup/DownloadController.h"

#include "services/bundles/AssetBundleUtils.h"
#include "services/download/DownloadConfig.h"
#include "services/download/DownloadManifest.h"
#include "ui/dialogs/Registration.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Md5.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace LoadingTesting {

// The loading scene's music player.
class FakeMusic final : public Engine::Component, public Data::IMusicManager {
public:
    // Sounds are only noted, in the order they were requested.
    void Play(const std::string& soundId) override { played.push_back(soundId); }
    std::vector<std::string> played;
};

// The root of a map or level scene: sets the loading window's finish action when it is created.
class SceneStart final : public Engine::Component {
public:
    // Points at the running fixture's map and is null between fixtures; it is static because the
    // scene loader creates the components and passes them no map.
    static inline std::map<std::string, int>* starts = nullptr;

protected:
    void Awake() override {
        // The path is read now and copied into the action, which runs later, when the loading
        // window finishes.
        const std::string path = sceneObject().scene().path();
        if (auto* window = Data::LoadingWindow::instance())
            window->SetFinishLoadingAction([path] {
                // Checked when the action runs and not when it is set, since the fixture may have
                // cleared the pointer by then.
                if (starts)
                    ++(*starts)[path];
            });
    }
};

// Key prefix of the served files. Its version is the same 1.0.1 as in the manifest and in
// BuildInfo (1, 0, 1), so the three must be changed together.
constexpr const char* Bucket = "Release/Android/1.0.1/";

// The loading scene of a file in a fresh content folder, over the sample tables of the packed "default" package,
// with a content server whose manifest downloads one more bundle, "extra".
class LoadingFixture : public testing::Test {
protected:
    LoadingFixture() {
        // Starts from a state with no loaded bundles and no path resolver, whatever ran before in
        // the same process.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Data::Loading::RegisterTypes();
        UI::Dialogs::RegisterTypes();
        Engine::ComponentRegistry::Register<FakeMusic>("FakeMusic");
        Engine::ComponentRegistry::Register<SceneStart>("SceneStart");
        Engine::SceneFile::InstallSceneLoader();
        // Must be set before a scene with a SceneStart finishes loading, or its start would not be
        // counted.
        SceneStart::starts = &starts;
        WriteContent();
        // substr(7) drops "Scenes/", which the file name then gets back: "Scenes/Map" is written
        // to "Scenes/Map.scene.json". Both scenes hold just one root object that reports its
        // start.
        for (const std::string path : {"Scenes/Map", "Scenes/Levels/Level_01_001"})
            Write("Scenes/" + path.substr(7) + ".scene.json",
                  R"({"objects": [{"name": "Root", "components": [{"type": "SceneStart"}]}]})");
    }
    ~LoadingFixture() override {
        // The body of the destructor runs before the members are destroyed, so the pointer is
        // cleared while the map still exists.
        SceneStart::starts = nullptr;
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        // The worker is shut down while `bucket` is still alive, because members are destroyed
        // only after this body.
        Engine::Net::NetworkWorker::Instance().Shutdown();
    }

    static void Write(const std::string& path, const std::string& text) {
        // The path is relative to the content folder. The assertion ends only this helper, but it
        // marks the test as failed.
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / path, text));
    }

    void WriteContent() {
        const auto shipped = Engine::Application::streamingAssetsPath() / "bundles";
        std::filesystem::create_directories(shipped);
        // The real packed bundle is copied, because the sample tables are loaded from it.
        std::filesystem::copy_file(std::filesystem::path(BuildPaths::StreamingDir) / "bundles" / "default",
                                   shipped / "default", std::filesystem::copy_options::overwrite_existing);
        // The manifest needs the hash and size of exactly these bytes, so they are read from the
        // copy and not written down as constants.
        const auto defaultBytes = Runtime::AtomicFile::ReadAll(shipped / "default").value_or("");
        using Halvo::Download::DownloadFileDependencies;
        using Halvo::Download::DownloadFileInfo;
        // `extra` is plain text and no real bundle; for the download only its bytes, hash and size
        // have to agree.
        const Halvo::Download::DownloadManifest manifest(
            {"1.0.1"},
            {DownloadFileInfo("default", Runtime::Md5::HashBase64(defaultBytes), "h-default", 1,
                              static_cast<std::int64_t>(defaultBytes.size())),
             DownloadFileInfo("extra", Runtime::Md5::HashBase64(extra), "h-extra", 1,
                              static_cast<std::int64_t>(extra.size()))},
            {DownloadFileDependencies("default", true, {}, {}), DownloadFileDependencies("extra", false, {}, {})}, {});
        // The same manifest is shipped and served, so both sides list the same files. What differs
        // is the content: `extra` is in the bucket but not in the shipped folder.
        ASSERT_TRUE(manifest.SaveFile(shipped / "files.manifest"));
        // `default` is not put in the bucket, so it can only come from the shipped folder.
        bucket.Put(std::string(Bucket) + "files.manifest", manifest.ToString());
        bucket.Put(std::string(Bucket) + "extra", extra);

        Write("BuildInfo.asset.json", R"({"major": 1, "minor": 0, "internalBuildIndex": 1, "buildType": 1})");
        // The address is that of the running local bucket, so this asset can only be written once
        // `bucket` exists. Only `default` is in the loading order.
        Write("Halvo.Download/DownloadConfig.asset.json",
              R"({"_bundlesUri": ")" + bucket.baseUrl() + R"(", "_loadingOrder": ["default"], "bufferCapacity": 1})");
        Write("Data/StartSceneConfig.asset.json",
              R"({"_startScene": "Scenes/Loading/Loading", "_mapScreen": "Scenes/Map"})");
        Write("Data/MetagameData.asset.json", R"({"_assetName": "MetagameData"})");
        Write("Data/MissionProgressModel.asset.json", "{}");
        Write("Data/IntroStatisticsModel.asset.json", "{}");
    }

    // Loads the loading scene as the only one; its window sends a new player to the mission `firstMissionID`.
    // With `shippedDialogs` the download controller asks through the dialogs, fader and messages of the game's own
    // loading scene; else through the doubles.
    void Start(const std::string& firstMissionID, bool shippedDialogs = false) {
        // In the scene, a "ref" names the component with that "id": 1 is the global data, 2 the
        // animator, 3 the download controller and 4 the music. The mission id is pasted into the
        // JSON as it is, so it must not contain quotes or backslashes.
        std::string scene = R"({"objects": [
  {"name": "GlobalData", "components": [{"type": "GlobalData", "id": 1, "fields": {
     "_metagameProxy": {"asset": "Data/MetagameData"},
     "_gameSettingsModel": {"asset": "Data/MissionProgressModel"},
     "_introStatisticsModel": {"asset": "Data/IntroStatisticsModel"}}}]},
  {"name": "LoadingWindow", "components": [
    {"type": "LoadingWindow", "fields": {
       "_visibleAnimator": {"ref": 2}, "_startSceneConfig": {"asset": "Data/StartSceneConfig"},
       "_firstMissionID": ")" +
                            firstMissionID + R"(", "_globalData": {"ref": 1},
       "_missionProgress": {"asset": "Data/MissionProgressModel"}, "_buildInfo": {"asset": "BuildInfo"},
       "_musicManager": {"ref": 4}, "_downloadController": {"ref": 3}}},
    {"type": "LoadingWindowVisibleAnimator", "id": 2},
    {"type": "DownloadController", "id": 3, "fields": {
       "_downloadConfig": {"asset": "Halvo.Download/DownloadConfig"},
       "_downloadContent": {"title": "", "text": "download_content"},
       "_noInternet": {"title": "", "text": "no_internet"},
       "_updateApp": {"title": "", "text": "update_app"},
       "_downloadError": {"title": "", "text": "download_error"}}},
    {"type": "FakeMusic", "id": 4}]}]})";
        if (shippedDialogs)
            scene = WithShippedDialogs(scene);
        // The dialogs are merged into the text before this, since the scene is read from the
        // written file.
        Write("Scenes/Loading/Loading.scene.json", scene);
        Engine::SceneManager::LoadScene("Scenes/Loading/Loading", Engine::LoadSceneMode::Single);
        // One frame lets the loaded scene come up, so that the window can be found below.
        scenario.Tick();
        ASSERT_NE(window(), nullptr);
        music = window()->sceneObject().GetComponent<FakeMusic>();
        // With the shipped dialogs the controller keeps the ones its scene fields refer to. The
        // internet check is replaced in both cases, so a test decides whether there is a
        // connection.
        if (!shippedDialogs)
            downloadController()->SetDialogs(fader, message, dialog);
        downloadController()->downloadConfig()->SetInternetCheck(internet);
    }

    // The scene with the dialogs object of the game's loading scene, and its download controller's dialogs and
    // messages; their animator copied into the content folder and the game's terms loaded.
    static std::string WithShippedDialogs(const std::string& scene) {
        const std::filesystem::path shipped = std::filesystem::path(BuildPaths::SourceDir) / "content";
        Runtime::Json game, own;
        EXPECT_TRUE(Runtime::ParseJson(
                        Runtime::AtomicFile::ReadAll(shipped / "Scenes/Loading/Loading.scene.json").value_or(""), game)
                        .Ok());
        EXPECT_TRUE(Runtime::ParseJson(scene, own).Ok());
        // The dialogs object is taken over whole; from the window object only the controller's
        // dialog and message fields are copied, so the bundle address and the other test settings
        // stay.
        for (const auto& object : game["objects"]) {
            if (object["name"] == "DialogsCanvas")
                own["objects"].push_back(object);
            if (object["name"] != "LoadingWindow")
                continue;
            for (const auto& component : object["components"])
                if (component["type"] == "DownloadController")
                    for (const char* field : {"_fader", "_message", "_dialogText", "_downloadContent", "_noInternet",
                                              "_updateApp", "_downloadError"})
                        own["objects"][1]["components"][2]["fields"][field] = component["fields"][field];
        }
        // The copied dialogs need their animator and texts as well, and the test's content folder
        // has neither.
        Write("UI/Dialogs/DialogAnimator.json",
              Runtime::AtomicFile::ReadAll(shipped / "UI/Dialogs/DialogAnimator.json").value_or(""));
        Engine::Localization::LocalizationManager::LoadTermsFromJson(
            Runtime::AtomicFile::ReadAll(shipped / "Localization/Terms.json").value_or(""), "Terms.json");
        return Runtime::DumpJson(own);
    }

    // The first switch done, a player past the shipped story missions whose downloaded content is missing.
    void ReturningWithExtraContent(bool shippedDialogs = false) {
        // The new player's first switch has to end in the level before progress is added, so that
        // the next switch is that of a returning player.
        Start("01_001_Mission", shippedDialogs);
        ASSERT_TRUE(WaitForActive("Scenes/Levels/Level_01_001"));
        auto* progress = globalData()->GetGameProgress();
        // Sixteen different ids, mission_0 to mission_15, because finished missions are stored by
        // id.
        for (int i = 0; i < 16; ++i)
            progress->AddFinishedMission("mission_" + std::to_string(i));
        // Drops the reports of the first switch, so a test sees only those of the switch it starts
        // itself.
        events->clear();
    }

    bool WaitForActive(const std::string& path, Halvo::Testing::Frames frames = {}) {
        // Raises the limit to at least 400 frames; a larger limit from the caller is kept.
        frames.limit = std::max(frames.limit, 400);
        // Both conditions are needed: the target scene can already be active while the window is
        // still finishing the switch. The window must exist, so Start has to come first.
        return scenario.DrainUntil(
            [&] { return Engine::SceneManager::GetActiveScene().path() == path && !window()->isSwitching(); }, frames);
    }
    int CloudSyncs() const {
        // Counts exact log lines, so the text here must follow the loading window's message.
        const auto messages = quiet.Messages();
        return static_cast<int>(
            std::count(messages.begin(), messages.end(), "LoadingWindow: synchronising the cloud save"));
    }
    std::vector<Halvo::Testing::ReportedEvent> Reported() {
        // A tick first, so that reports still waiting are dispatched. The result is a copy and the
        // recorded list keeps growing, so later calls return the earlier events again.
        scenario.Tick();
        return *events;
    }

    // Looked up on each call and not stored, so the helpers follow the current instance; it is
    // null until Start has loaded the scene.
    Data::LoadingWindow* window() const { return Data::LoadingWindow::instance(); }
    Data::GlobalData* globalData() const { return Data::GlobalData::instance(); }
    Data::DownloadController* downloadController() const {
        return window()->sceneObject().GetComponent<Data::DownloadController>();
    }

    // The log capture comes first, so it also covers the building of the other members and
    // outlives them.
    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;
    TablesTest::PriceParserStandIn prices;
    // Installed while the members are built, so it already records when the constructor body and
    // Start run.
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events = Halvo::Testing::RecordingBackEnd::Install();
    // The constructor body writes the content from `bucket` and `extra`, so both have to be
    // members that are ready by then.
    StartupTesting::LocalBucket bucket;
    const std::string extra = std::string(4000, 'x');
    std::map<std::string, int> starts;
    // Belongs to the loading scene and is set by Start; the fixture does not own it.
    FakeMusic* music = nullptr;
    // The doubles are shared with the download controller, so a test can inspect and steer them
    // while the controller uses them.
    std::shared_ptr<StartupTesting::FakeFader> fader = std::make_shared<StartupTesting::FakeFader>();
    std::shared_ptr<StartupTesting::FakeMessage> message = std::make_shared<StartupTesting::FakeMessage>();
    std::shared_ptr<StartupTesting::FakeDialogText> dialog = std::make_shared<StartupTesting::FakeDialogText>();
    std::shared_ptr<StartupTesting::FakeInternetCheck> internet = std::make_shared<StartupTesting::FakeInternetCheck>();
};

} // namespace LoadingTesting
