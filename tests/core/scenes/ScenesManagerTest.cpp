/*
 * Runs the plain and the bundle-based scene managers against registered scenes and a clock that
 * moves only with the frames. A test starts a task, steps frames or releases a step of FakeBroker,
 * then checks which scenes are loaded and how the task ended. The plain manager honours the load
 * mode and frees unused assets after a single load; the bundle manager waits for its broker first
 * and leaves that clean-up out. The last test covers the process-wide default manager, which has
 * to be put back afterwards.
 */
#include "core/scenes/AssetsBundlesScenesManager.h"
#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"

#include "core/asyncs/AsyncOperationExtension.h"
#include "core/scenes/SceneManagerLoadListener.h"
#include "core/scenes/SceneOperationError.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Utils {
namespace {

using Engine::LoadSceneMode;
using Engine::SceneManager;

// Loads additively as the bundle broker does; the bundle and unload steps wait until the test releases them.
class FakeBroker final : public IAssetBundlesBroker {
public:
    // Knows only the map, so both answers can be seen coming through the manager.
    bool IsSceneAvailable(const std::string& scenePath) override {
        calls.push_back("IsSceneAvailable " + scenePath);
        return scenePath == "Scenes/Map";
    }
    Engine::Task<> LoadBundles(std::string scenePath) override {
        calls.push_back("LoadBundles " + scenePath);
        // Every call hands out a task of the same source, so a single SetResult or SetException
        // ends all loads that are waiting.
        return bundles.Task();
    }
    // A coroutine, so path and callback are taken by value: references could dangle once it has
    // been suspended.
    Engine::Task<Engine::Scene> LoadAsync(std::string scenePath, std::function<void(float)> progress) override {
        calls.push_back("LoadAsync " + scenePath);
        // Created before the load starts so that the loaded event cannot be missed, even if it is
        // raised before the operation's task is resumed.
        SceneManagerLoadListener listener;
        auto operation = SceneManager::LoadSceneAsync(scenePath, LoadSceneMode::Additive);
        co_await Halvo::Core::Asyncs::AsyncOperationExtension::ToTask(operation, progress);
        co_return co_await listener.WaitEvent();
    }
    Engine::Task<> UnLoad(std::string scenePath) override {
        calls.push_back("UnLoad " + scenePath);
        return unload.Task();
    }
    void Collect() override { calls.push_back("Collect"); }

    // Records calls in order, which lets tests prove that one step came before another.
    std::vector<std::string> calls;
    Engine::TaskCompletionSource<> bundles;
    Engine::TaskCompletionSource<> unload;
};

// Three scenes, the loading one loaded; the scenario's real clock moves with the frames for the managers' pauses.
class ScenesManagerTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* path : {"Scenes/Loading", "Scenes/Map", "Scenes/Level"})
            SceneManager::RegisterScene(path, [](Engine::Scene& scene) { scene.CreateObject("root"); });
        SceneManager::LoadScene("Scenes/Loading");
        // Gives the load of the first scene a frame to finish, so each test begins with "Loading"
        // present.
        Frame();
    }

    // One frame is 20 ms, so four frames stay just below a 100 ms pause and ten go well past it.
    void Frame() { scenario.Tick(0.02); }
    template <class T> void FramesUntilDone(const Engine::Task<T>& task) {
        Halvo::Testing::Frames frames;
        frames.limit = 50;
        // The limit turns a task that never completes into a failure instead of an endless loop.
        // ASSERT_TRUE leaves only this helper, so the calling test carries on.
        ASSERT_TRUE(scenario.DrainUntil([&] { return task.IsCompleted(); }, frames));
    }
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }
    // The instance id of a cached asset that nothing refers to: a new id once unused assets were freed.
    int UnreferencedAssetId() {
        // The file is written once per content folder, and later calls find it there. It is then
        // loaded by its name without the extension.
        const auto path = Engine::Application::contentPath() / "note.txt";
        if (!std::filesystem::exists(path)) {
            std::filesystem::create_directories(path.parent_path());
            EXPECT_TRUE(Runtime::AtomicFile::WriteAll(path, "note"));
        }
        return Engine::Resources::Load<Engine::TextAsset>("note")->GetInstanceID();
    }

    Halvo::Testing::Scenario scenario;
    Runtime::LogCapture log;
    std::vector<float> progress;
    std::function<void(float)> recordProgress = [this](float value) { progress.push_back(value); };
};

TEST_F(ScenesManagerTest, PlainLoadUsesTheAskedModeAndReportsProgress) {
    struct Case {
        LoadSceneMode mode;
        std::vector<std::string> loaded;
    } cases[] = {{LoadSceneMode::Additive, {"Loading", "Map"}}, {LoadSceneMode::Single, {"Map"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The progress list is shared by both cases, so it is emptied to compare each load's
        // values alone.
        progress.clear();
        DefaultScenesManager manager;
        EXPECT_TRUE(manager.IsSceneAvailable("Scenes/Anything"));
        const auto task = manager.LoadAsync(LoadSceneArgs("Scenes/Map", c.mode, recordProgress));
        FramesUntilDone(task);
        EXPECT_EQ(task.GetResult().name(), "Map");
        EXPECT_TRUE(task.GetResult().isLoaded());
        EXPECT_EQ(LoadedScenes(), c.loaded);
        EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.9f, 1.0f}));

        // Unloading the map puts the scenes back to "Loading" alone for the next case. After a
        // single load the map is the only scene, so it is left in place.
        if (c.mode == LoadSceneMode::Additive) {
            const auto unload = manager.UnloadAsync("Scenes/Map");
            FramesUntilDone(unload);
            EXPECT_TRUE(unload.IsCompletedSuccessfully());
            EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Loading"});
        }
    }
}

TEST_F(ScenesManagerTest, PlainSingleLoadWaitsFirstAndFreesUnusedAssetsAfter) {
    const int assetId = UnreferencedAssetId();
    // Two loads in a row giving the same id show that the asset is cached. Without this, the
    // changed id at the end would prove nothing.
    ASSERT_EQ(UnreferencedAssetId(), assetId);
    DefaultScenesManager manager;
    const auto task = manager.LoadSingle("Scenes/Level");
    for (int i = 0; i < 4; ++i)
        Frame(); // 80 ms
    // After 80 ms the load has not begun, so the pause comes before it.
    EXPECT_FALSE(SceneManager::GetSceneByPath("Scenes/Level").IsValid());
    FramesUntilDone(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Level"});
    // The new id means the cached asset was freed and loaded again.
    EXPECT_NE(UnreferencedAssetId(), assetId);
}

TEST_F(ScenesManagerTest, PlainManagerFailsForAnUnknownSceneAndStopsListening) {
    // Taken before any load, to show later that the failed ones removed their listeners from the
    // static event.
    const std::size_t listeners = SceneManager::sceneLoaded().listenerCount();
    DefaultScenesManager manager;
    const auto load = manager.LoadAsync(LoadSceneArgs("Scenes/Nowhere", LoadSceneMode::Additive));
    const auto single = manager.LoadSingle("Scenes/Nowhere");
    // All three operations are started before any frame runs, so they fail side by side, and each
    // must report its own error through its task.
    const auto unload = manager.UnloadAsync("Scenes/Map"); // not loaded
    FramesUntilDone(load);
    FramesUntilDone(single);
    FramesUntilDone(unload);
    EXPECT_THROW(load.GetResult(), SceneOperationError);
    EXPECT_THROW(single.GetResult(), SceneOperationError);
    EXPECT_THROW(unload.GetResult(), SceneOperationError);
    EXPECT_EQ(SceneManager::sceneLoaded().listenerCount(), listeners);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Loading"});
}

class BundlesScenesManagerTest : public ScenesManagerTest {
protected:
    // Must stand before manager, whose initialiser uses it. The test keeps its share of the broker
    // to release steps and read the calls.
    std::shared_ptr<FakeBroker> broker = std::make_shared<FakeBroker>();
    AssetsBundlesScenesManager manager{broker};
};

TEST_F(BundlesScenesManagerTest, LoadsTheBundlesFirstAndTheSceneAlwaysAdditively) {
    EXPECT_TRUE(manager.IsSceneAvailable("Scenes/Map"));
    EXPECT_FALSE(manager.IsSceneAvailable("Scenes/Level"));

    const auto task = manager.LoadAsync(LoadSceneArgs("Scenes/Map", LoadSceneMode::Single, recordProgress));
    Frame();
    EXPECT_EQ(broker->calls.back(), "LoadBundles Scenes/Map");
    broker->bundles.SetResult();
    // No frame is run after SetResult: completing the source resumes the manager at once, and it
    // goes straight on to the scene.
    EXPECT_EQ(broker->calls.back(), "LoadAsync Scenes/Map");
    FramesUntilDone(task);
    EXPECT_EQ(task.GetResult().name(), "Map");
    // Single was asked for, yet "Loading" is still there because the broker's load is additive.
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Loading", "Map"}));
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(BundlesScenesManagerTest, SingleLoadWaitsForBundlesThenPausesAndLogsProgress) {
    const int assetId = UnreferencedAssetId();
    const auto task = manager.LoadSingle("Scenes/Level");
    // Ten frames are 200 ms, longer than the pause, so only the unreleased bundles can be holding
    // the load back.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(SceneManager::GetSceneByPath("Scenes/Level").IsValid());
    broker->bundles.SetResult();
    for (int i = 0; i < 4; ++i)
        Frame(); // the 100 ms pause starts only now
    EXPECT_FALSE(SceneManager::GetSceneByPath("Scenes/Level").IsValid());
    FramesUntilDone(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Level"});
    EXPECT_TRUE(log.Contains("progress:0.9"));
    EXPECT_TRUE(log.Contains("progress:1"));
    EXPECT_EQ(UnreferencedAssetId(), assetId); // no clean-up of its own
}

TEST_F(BundlesScenesManagerTest, UnloadCollectsBundlesOnceTheSceneIsGone) {
    const auto task = manager.UnloadAsync("Scenes/Map");
    // The list is compared whole, so a Collect made before the scene is gone would fail here.
    EXPECT_EQ(broker->calls, std::vector<std::string>{"UnLoad Scenes/Map"});
    broker->unload.SetResult();
    EXPECT_EQ(broker->calls, (std::vector<std::string>{"UnLoad Scenes/Map", "Collect"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(BundlesScenesManagerTest, ABrokerFailureFaultsTheTask) {
    const auto load = manager.LoadAsync(LoadSceneArgs("Scenes/Map", LoadSceneMode::Additive));
    const auto single = manager.LoadSingle("Scenes/Map");
    // Both loads wait on the same source, so this one exception faults them both and reaches each
    // caller with its type intact.
    broker->bundles.SetException(std::make_exception_ptr(std::runtime_error("no scene in scenes map")));
    EXPECT_THROW(load.GetResult(), std::runtime_error);
    EXPECT_THROW(single.GetResult(), std::runtime_error);
    // Neither load went on to LoadAsync after its bundles failed.
    EXPECT_EQ(broker->calls, (std::vector<std::string>{"LoadBundles Scenes/Map", "LoadBundles Scenes/Map"}));
    EXPECT_THROW(AssetsBundlesScenesManager(nullptr), std::invalid_argument);
}

TEST(SceneManagerProxy, StartsPlainAndIsReplacedWhole) {
    EXPECT_NE(dynamic_cast<DefaultScenesManager*>(&SceneManagerProxy::defaultInstance()), nullptr);
    EXPECT_THROW(SceneManagerProxy::SetDefaultInstance(nullptr), std::invalid_argument);
    auto bundles = std::make_unique<AssetsBundlesScenesManager>(std::make_shared<FakeBroker>());
    // The raw pointer is taken before the move, since bundles is empty afterwards.
    IScenesManager* installed = bundles.get();
    SceneManagerProxy::SetDefaultInstance(std::move(bundles));
    EXPECT_EQ(&SceneManagerProxy::defaultInstance(), installed);
    // The default instance outlives the test, so a plain manager is put back for whatever runs
    // next.
    SceneManagerProxy::SetDefaultInstance(std::make_unique<DefaultScenesManager>());
}

} // namespace
} // namespace Utils
