/*
 * Follows scenes through the broker: load the packages a scene needs, load the scene, unload it,
 * then collect the packages nobody needs any more. The fixture writes small packages with a shared
 * dependency and a cycle, and builds the broker from a manifest of them. A loaded scene is locked,
 * and locked scenes are what keeps packages alive in Collect. The engine's list of loaded packages
 * is the main evidence, as it shows both the order of the loads and who is left.
 */
#include "BundlesTestSupport.h"

#include "services/bundles/AssetBundleRuntimePathResolver.h"
#include "services/bundles/AssetBundlesBroker.h"
#include "services/bundles/DefaultAssetBundleRuntimePathResolver.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

using namespace Halvo::Download;
using namespace Halvo::Download::AssetBundleRuntime;
using BundlesTest::PackageSpec;

namespace {

// The name is pasted into the JSON without escaping, so it has to be plain text. The value 7 is
// what a test later reads back from the loaded root object.
std::string SceneFile(const std::string& name) {
    return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "Marker", "fields": {"value": 7}}]}]})";
}

// Scenes A and B in their own packages, both needing the shared package D; X and Y need each other.
class BrokerTest : public BundlesTest::BundlesTestBase {
protected:
    BrokerTest() {
        specs = {{"a", true, {"d"}, {{"Levels/A.scene.json", SceneFile("RootA")}}},
                 {"b", true, {"d"}, {{"Levels/B.scene.json", SceneFile("RootB")}}},
                 {"d", true, {}, {{"Shared/config.asset.json", R"({"$type": "SampleConfig", "_value": 3})"}}},
                 {"x", true, {"y"}, {{"Loops/X.scene.json", SceneFile("RootX")}}},
                 {"y", true, {"x"}, {}},
                 {"remote", false, {}, {{"Levels/Far.scene.json", SceneFile("RootFar")}}}};
        // "remote" gets no file but stays in the manifest below, which makes it a known package
        // that has not been downloaded.
        for (const auto& spec : specs)
            if (spec.isBuildIn)
                Write(spec);
        const auto manifest = Manifest(specs);
        // The broker and its resolver get the same manifest, so a package the broker finds for a
        // scene is also one the resolver can answer for.
        broker = std::make_unique<AssetBundlesBroker>(
            manifest,
            std::make_shared<AssetBundleRuntimePathResolver>(manifest, config, buildInFolder(), downloadFolder()));
    }

    // Packages come first and the scene second, each ticked to its end. An ASSERT in here leaves
    // this helper and not the calling test.
    void LoadScene(const std::string& path) {
        auto bundles = broker->LoadBundles(path);
        TickUntil(bundles);
        ASSERT_TRUE(bundles.IsCompletedSuccessfully());
        auto scene = broker->LoadAsync(path);
        TickUntil(scene);
        ASSERT_TRUE(scene.IsCompletedSuccessfully());
        EXPECT_TRUE(scene.GetResult().isLoaded());
    }

    void UnloadScene(const std::string& path) {
        auto unload = broker->UnLoad(path);
        TickUntil(unload);
        ASSERT_TRUE(unload.IsCompletedSuccessfully());
    }

    std::vector<PackageSpec> specs;
    std::unique_ptr<AssetBundlesBroker> broker;
};

TEST(AssetBundlesBrokerFormatTest, SceneFilesTakeTheManifestsForm) {
    // The short form gets the "Assets/" prefix, the ".scene.json" ending and forward slashes. A
    // path given in full comes back unchanged, its backslashes too.
    const std::pair<const char*, const char*> cases[] = {
        {"Levels/A", "Assets/Levels/A.scene.json"},
        {"Levels\\Sub\\A", "Assets/Levels/Sub/A.scene.json"},
        {"Assets/Levels/A.scene.json", "Assets/Levels/A.scene.json"},
        {"Assets\\Levels\\A.scene.json", "Assets\\Levels\\A.scene.json"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(AssetBundlesBroker::FormatSceneFile(given), expected) << given;
}

TEST_F(BrokerTest, ASceneLoadsAdditivelyFromItsPackageAndCollectReleasesItsBundles) {
    LoadScene("Levels/A");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"d", "a"})) << "the dependency first";
    const auto scene = Engine::SceneManager::GetSceneByPath("Levels/A");
    ASSERT_TRUE(scene.isLoaded());
    ASSERT_EQ(scene.rootCount(), 1u);
    EXPECT_EQ(scene.GetRootGameObjects()[0]->GetComponent<BundlesTest::Marker>()->value, 7);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2) << "added beside the first scene";
    // The scene was loaded by its short path and is asked for by its full one; both mean the same
    // lock.
    EXPECT_TRUE(broker->IsSceneLocked("Assets/Levels/A.scene.json"));

    // Unloading ends the scene and its lock but leaves the packages loaded. They go in Collect, so
    // a scene loaded again before that finds them ready.
    UnloadScene("Levels/A");
    EXPECT_FALSE(Engine::SceneManager::GetSceneByPath("Levels/A").IsValid());
    EXPECT_FALSE(broker->IsSceneLocked("Levels/A"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"d", "a"})) << "packages stay until Collect";
    broker->Collect();
    EXPECT_TRUE(LoadedNames().empty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(BrokerTest, ASharedDependencyLoadsOnceAndStaysWhileAnotherSceneNeedsIt) {
    LoadScene("Levels/A");
    LoadScene("Levels/B");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"d", "a", "b"})) << "d is not loaded again";
    UnloadScene("Levels/A");
    // Only B is locked now. It needs "b" and through it "d", so "a" is the one package to go.
    broker->Collect();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"d", "b"}));
    EXPECT_TRUE(broker->FindBundle("d")->isLoaded());
    EXPECT_FALSE(broker->FindBundle("a")->isLoaded());
}

TEST_F(BrokerTest, LoadingAgainAwaitsNoEngineLoadAndACycleLoadsEachOnce) {
    auto first = broker->LoadBundles("Loops/X");
    TickUntil(first);
    // The walk from "x" meets "y", whose dependency "x" has been visited, and stops there. Taken
    // from the back of the stack, "y" loads before "x".
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"y", "x"}));
    auto again = broker->LoadBundles("Loops/X");
    // Read without ticking a frame: the task is complete when the call returns.
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "every package is loaded: nothing to wait for";
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(BrokerTest, CollectWithoutLockedScenesUnloadsOnlyWhatTheBrokerLoaded) {
    LoadScene("Levels/B");
    // Loaded past the broker, directly through the engine, so the broker has no claim on it.
    ASSERT_NE(Engine::AssetBundle::LoadFromFile(buildInFolder() / "x"), nullptr);
    UnloadScene("Levels/B");
    broker->Collect();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"x"}) << "a package loaded by someone else stays";
}

TEST_F(BrokerTest, APackageSomeoneElseLoadedIsUsedAndLeftToItsOwner) {
    // "d" is in the engine before the broker needs it. The broker has to notice this by itself,
    // and must not count the package as its own when it collects.
    ASSERT_NE(Engine::AssetBundle::LoadFromFile(buildInFolder() / "d"), nullptr);
    LoadScene("Levels/A");
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u) << "no second load of d was tried";
    UnloadScene("Levels/A");
    broker->Collect();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"d"});
}

TEST_F(BrokerTest, AvailabilityAsksOnlyTheScenesOwnPackage) {
    EXPECT_TRUE(broker->IsSceneAvailable("Levels/A")) << "shipped with the app";
    EXPECT_FALSE(broker->IsSceneAvailable("Levels/Far")) << "downloadable, not downloaded";
    // An unknown scene gives false and a log entry here, whereas LoadBundles turns it into a
    // fault.
    EXPECT_FALSE(broker->IsSceneAvailable("Levels/Unknown"));
    EXPECT_TRUE(log.Contains("no scene Assets/Levels/Unknown.scene.json in scenes map"));
}

TEST_F(BrokerTest, UnknownScenesFailToLoadAndAreIgnoredOnUnload) {
    auto load = broker->LoadBundles("Levels/Unknown");
    // The fault is there without a tick, and reading the result throws it.
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.GetResult(), std::out_of_range);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no scene Assets/Levels/Unknown.scene.json in scenes map"));
    // Loading has already logged the same sentence; without clearing, the check after UnLoad would
    // pass on the old entry.
    log.Clear();
    auto unload = broker->UnLoad("Levels/Unknown");
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("no scene Assets/Levels/Unknown.scene.json in scenes map"));
    EXPECT_TRUE(LoadedNames().empty());
}

TEST_F(BrokerTest, LoadAsyncReportsProgressAndUnloadAllReleasesEveryLockedScene) {
    auto bundles = broker->LoadBundles("Levels/A");
    TickUntil(bundles);
    // The callback holds a reference to this list, so it is declared before the task and outlives
    // it.
    std::vector<float> progress;
    auto scene = broker->LoadAsync("Levels/A", [&](float value) { progress.push_back(value); });
    TickUntil(scene);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Sorted values ending in 1 mean that progress never falls back on the way.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    LoadScene("Levels/B");
    // Without a path the call covers every locked scene, here A and B. The scene count of 1 is the
    // first scene, which the broker did not load.
    auto all = broker->UnLoad();
    TickUntil(all);
    EXPECT_FALSE(broker->IsSceneLocked("Levels/A"));
    EXPECT_FALSE(broker->IsSceneLocked("Levels/B"));
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
}

TEST_F(BrokerTest, AnUnknownSceneFailsLoadAsync) {
    auto scene = broker->LoadAsync("Levels/Nowhere");
    TickUntil(scene);
    EXPECT_TRUE(scene.IsFaulted());
}

TEST(AssetBundlesBrokerManifestTest, ManifestErrorsFailTheConstructor) {
    // The lists are versions, files, dependencies and scenes, in that order. Each manifest carries
    // a single error, so a throw points to the rule in the title.
    const std::vector<std::pair<const char*, DownloadManifest>> cases = {
        {"a scene entry names an unknown package", DownloadManifest({}, {{"a", "", "", 0, 0}}, {}, {{"b", {"S"}}})},
        {"a dependency names an unknown package",
         DownloadManifest({}, {{"a", "", "", 0, 0}}, {{"a", true, {"b"}, {}}}, {})},
        {"a file is listed twice", DownloadManifest({}, {{"a", "", "", 0, 0}, {"a", "", "", 0, 0}}, {}, {})},
        {"a scene is listed twice",
         DownloadManifest({}, {{"a", "", "", 0, 0}, {"b", "", "", 0, 0}}, {}, {{"a", {"S"}}, {"b", {"S"}}})},
    };
    // No package file is needed: the constructor has to refuse these manifests from their lists
    // alone.
    auto resolver = std::make_shared<AssetBundles::DefaultAssetBundleRuntimePathResolver>();
    for (const auto& [title, manifest] : cases)
        EXPECT_THROW(AssetBundlesBroker(manifest, resolver), std::invalid_argument) << title;
}

} // namespace
