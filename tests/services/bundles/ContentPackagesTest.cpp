/*
 * Tests the packer that sorts authored content into bundles, from the bookkeeping of single
 * references up to a build the broker can load. The builder is used in two steps: SetAssetBundles
 * decides which file goes where, then Write puts out the bundles, the manifest and the text
 * reports. What several packages use goes to the first of them, so the order of packages in the
 * configuration shapes the result. The fixture writes a small content folder in which scenes refer
 * to configs directly and through one another.
 */
#include "BundlesTestSupport.h"

#include "services/bundles/AssetBundleRuntimePathResolver.h"
#include "services/bundles/AssetBundlesBroker.h"
#include "services/bundles/ContentPackagesBuilder.h"

#include "platform/engine/SceneManager.h"

#include <fstream>
#include <sstream>

using namespace Halvo::ContentPackages;
using Halvo::Download::DownloadManifest;

namespace {

// A file that cannot be opened reads as empty text.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ContentPackageReferencesTest, AssetsSortIntoOwnAndSharedAndTheFirstPackageKeepsThem) {
    ContentPackage first, second;
    CustomAssetBundle custom;
    AssetReference own({"own.txt", "TextAsset"}), shared({"shared.txt", "TextAsset"}), inCustom({"c.txt", "TextAsset"});
    // Adding the same package twice counts once. Otherwise this asset would look shared and miss
    // the own list.
    own.AddPackage(&first);
    own.AddPackage(&first);
    for (AssetReference* reference : {&shared, &inCustom}) {
        reference->AddPackage(&first);
        reference->AddPackage(&second);
    }
    // Both packages use this asset too, but a custom bundle holds it already, which keeps it out
    // of the own and the shared lists.
    inCustom.AddBundle(&custom);
    shared.AddScene({"Assets/A.scene.json"});
    shared.AddScene({"Assets/A.scene.json"});
    EXPECT_EQ(own.usedInPackages().size(), 1u);
    EXPECT_EQ(shared.usedInScenes().size(), 1u);

    ContentPackageReferences a(&first), b(&second);
    a.assetReferences = {&own, &shared, &inCustom};
    b.assetReferences = {&shared, &inCustom};
    // Sorting comes before marking, as marking works on the sorted lists.
    for (auto* references : {&a, &b})
        references->SortAssets();
    EXPECT_EQ(a.ownReferences, std::vector<AssetReference*>{&own});
    EXPECT_EQ(a.sharedReferences, std::vector<AssetReference*>{&shared}) << "custom-bundle assets are neither";
    // Marking order decides ownership: "a" goes first and becomes the master of the shared asset,
    // and the later call for "b" does not take it over.
    a.MarkAssets();
    b.MarkAssets();
    EXPECT_EQ(shared.masterPackage(), &first);

    std::vector<AssetReference*> list;
    a.GetSharedList(list);
    EXPECT_EQ(list, std::vector<AssetReference*>{&shared});
    // The list still holds the answer for "a" and has to come back empty, so each call replaces
    // the contents.
    b.GetSharedList(list);
    EXPECT_TRUE(list.empty()) << "b uses it, a keeps it";

    std::vector<std::string> names{"stale"};
    a.SetScenesBundle("a_scenes", true);
    // Set with false, so the name stays out of the list below, while the two set with true are in
    // it.
    a.SetAssetsBundle("a_asset", false);
    a.SetSharedBundle("a_shared", true);
    a.GetAllAssetBundles(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a_scenes", "a_shared"}));
}

// A content folder of two remote level packages sharing a config, a shipped map package, custom bundles.
class PackerTest : public BundlesTest::BundlesTestBase {
protected:
    // Map and L1 both use Shared/Common, which in turn refers to Tables/Meta. L2 uses an asset of
    // its own, and Start, which is in no package, uses Tables/Meta directly. These links decide
    // the bundles expected below.
    PackerTest() {
        const auto content = data.path() / "authored";
        Put(content / "Levels/L1.scene.json", Scene("Level1", "Shared/Common"));
        Put(content / "Levels/L2.scene.json", Scene("Level2", "Levels/L2Own"));
        Put(content / "Map/Map.scene.json", Scene("Map", "Shared/Common"));
        Put(content / "Scenes/Start.scene.json", Scene("Start", "Tables/Meta"));
        Put(content / "Shared/Common.asset.json",
            R"({"$type": "SampleConfig", "_value": 1, "next": {"asset": "Tables/Meta"}})");
        Put(content / "Levels/L2Own.asset.json", R"({"$type": "SampleConfig", "_value": 2})");
        Put(content / "Tables/Meta.asset.json", R"({"$type": "SampleConfig", "_value": 3})");
        Put(content / "story_dialogs/Intro.txt", "Hi");
        Put(content / "Untyped.asset.json", "{}"); // no "$type": stays in the app's content, in no report
        // "map" stands before "levels" and so gets the config they share. "off" would match every
        // scene under Assets/, among them those of the other two, so it has to be skipped for
        // being disabled.
        Put(data.path() / "packages.asset.json", R"({"$type": "ContentPackagesConfig", "_packMode": 1,
            "_customBundles": [{"_name": "default", "_bundleType": 1}, {"_name": "story_dialogs", "_bundleType": 1}],
            "_contentPackages": [
                {"_name": "map", "_bundleType": 1, "_scenes": [{"path": "Assets/Map/Map.scene.json"}]},
                {"_name": "levels", "_bundleType": 2, "_filter": {"_enabled": true, "_startWith": "Assets/Levels/"}},
                {"_name": "off", "_enabled": false, "_bundleType": 2, "_filter": {"_enabled": true, "_startWith": "Assets/"}}]})");
        std::string error;
        EXPECT_TRUE(packages.LoadFile(data.path() / "packages.asset.json", error)) << error;
        contentFolder = content;
    }

    // The asset reference sits in a field of a child object, so the packer has to search below the
    // root objects to find it.
    static std::string Scene(const std::string& name, const std::string& asset) {
        return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "Marker", "fields": {"value": 1}}],
                  "children": [{"name": "uses", "note": {"asset": ")" +
               asset + R"("}}]}]})";
    }

    static void Put(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the text byte for byte on each platform.
        std::ofstream(file, std::ios::binary) << text;
    }

    const Halvo::Download::DownloadFileDependencies& Entry(const DownloadManifest& manifest, const std::string& name) {
        for (const auto& entry : manifest.dependencies())
            if (entry.name() == name)
                return entry;
        // A wrong name in an expectation ends the test with that name instead of comparing against
        // some other entry.
        throw std::out_of_range(name);
    }

    ContentPackagesConfig packages;
    EmptyContentPackagesProgress progress;
    std::filesystem::path contentFolder;
};

TEST_F(PackerTest, PackagesTakeTheirScenesAndOwnAssetsAndShareTheRest) {
    ContentPackagesBuilder builder(packages, progress);
    std::string error;
    ASSERT_TRUE(builder.SetAssetBundles(contentFolder, error)) << error;
    ASSERT_TRUE(builder.Write(buildInFolder(), data.path() / "reports", {"1.0"}, error)) << error;

    const DownloadManifest& manifest = builder.manifest();
    std::vector<std::string> files;
    for (const auto& file : manifest.files())
        files.push_back(file.name());
    // Bundles without content are left out: "map" has no asset used by it alone, so there is no
    // map_asset, and "levels" keeps no shared asset, so there is no levels_shared.
    EXPECT_EQ(files, (std::vector<std::string>{"default", "story_dialogs", "map_shared", "map_scenes", "levels_asset",
                                               "levels_scenes"}));
    // The Map scene needs Shared/Common from map_shared, and that config needs Tables/Meta from
    // default.
    EXPECT_EQ(Entry(manifest, "map_scenes").directDependencies(), (std::vector<std::string>{"map_shared", "default"}));
    // L2 brings in levels_asset, L1 brings in map_shared and, through the shared config, default.
    // A downloadable bundle can thus depend on shipped ones.
    EXPECT_EQ(Entry(manifest, "levels_scenes").directDependencies(),
              (std::vector<std::string>{"levels_asset", "map_shared", "default"}));
    EXPECT_FALSE(Entry(manifest, "levels_scenes").isBuildIn());
    EXPECT_TRUE(Entry(manifest, "map_shared").isBuildIn());
    // One entry each for the map and the levels scenes, in package order, so index 1 is levels.
    // The Start scene is in neither.
    ASSERT_EQ(manifest.scenes().size(), 2u);
    EXPECT_EQ(manifest.scenes()[1].scenes(),
              (std::vector<std::string>{"Assets/Levels/L1.scene.json", "Assets/Levels/L2.scene.json"}));

    EXPECT_EQ(ReadText(data.path() / "reports/levels.txt"), "Levels/L2Own.asset.json\n");
    EXPECT_EQ(ReadText(data.path() / "reports/levels-shared.txt"), "") << "map took the shared config first";
    EXPECT_EQ(ReadText(data.path() / "reports/map-shared.txt"), "Shared/Common.asset.json\n");
    EXPECT_EQ(ReadText(data.path() / "reports/default.txt"), "Tables/Meta.asset.json\n")
        << "the unpacked start scene's asset, and the one the shared config refers to";
    EXPECT_EQ(ReadText(data.path() / "reports/story_dialogs.txt"), "story_dialogs/Intro.txt\n");

    // Reads the manifest back from disk, so the comparison covers what was saved and not just what
    // the builder holds in memory.
    const DownloadManifest saved = [&] {
        DownloadManifest read;
        EXPECT_TRUE(read.LoadFile(buildInFolder() / "files.manifest"));
        return read;
    }();
    EXPECT_TRUE(DownloadManifest::AreEquals(saved, manifest));
    EXPECT_TRUE(saved.ValidateFile(manifest.files()[0])) << "the MD5 and size are the written file's";
}

TEST_F(PackerTest, APackageBuiltByThePackerIsFoundAndLoadedByTheBroker) {
    ContentPackagesBuilder builder(packages, progress);
    std::string error;
    ASSERT_TRUE(builder.SetAssetBundles(contentFolder, error)) << error;
    ASSERT_TRUE(builder.Write(buildInFolder(), data.path() / "reports", {"1.0"}, error)) << error;

    // The broker gets the saved manifest and not the builder's own, as a running game would.
    DownloadManifest manifest;
    ASSERT_TRUE(manifest.LoadFile(buildInFolder() / "files.manifest"));
    auto resolver = std::make_shared<Halvo::Download::AssetBundleRuntime::AssetBundleRuntimePathResolver>(
        manifest, config, buildInFolder(), downloadFolder());
    Halvo::Download::AssetBundleRuntime::AssetBundlesBroker broker(manifest, resolver);
    EXPECT_TRUE(broker.IsSceneAvailable("Map/Map"));
    // The scene is in the manifest, but its bundle is not build-in and no local manifest of a
    // download exists.
    EXPECT_FALSE(broker.IsSceneAvailable("Levels/L1")) << "remote: not downloaded";

    auto bundles = broker.LoadBundles("Map/Map");
    TickUntil(bundles);
    ASSERT_TRUE(bundles.IsCompletedSuccessfully());
    // map_scenes goes on the stack first, then map_shared and default. Taken from the back,
    // default loads first and the scenes last.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"default", "map_shared", "map_scenes"}));
    auto scene = broker.LoadAsync("Map/Map");
    TickUntil(scene);
    ASSERT_TRUE(scene.IsCompletedSuccessfully());
    EXPECT_EQ(scene.GetResult().GetRootGameObjects().at(0)->name(), "Map");
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(PackerTest, AGeneratedFileIsPackedAsIfItLayInTheContent) {
    ContentPackagesBuilder builder(packages, progress);
    // Has to come before SetAssetBundles, which assigns the files to bundles. No scene or config
    // refers to this one, yet the report lists it under default.
    builder.AddGeneratedFile("Tables/Built.asset.json", R"({"$type": "SampleConfig", "_value": 4})");
    std::string error;
    ASSERT_TRUE(builder.SetAssetBundles(contentFolder, error)) << error;
    ASSERT_TRUE(builder.Write(buildInFolder(), data.path() / "reports", {"1.0"}, error)) << error;
    EXPECT_EQ(ReadText(data.path() / "reports/default.txt"), "Tables/Built.asset.json\nTables/Meta.asset.json\n");

    // One the content holds already would replace an authored file.
    ContentPackagesBuilder clashing(packages, progress);
    clashing.AddGeneratedFile("Tables/Meta.asset.json", R"({"$type": "SampleConfig", "_value": 5})");
    // Adding the file reports nothing; the clash with the authored file comes out here, with its
    // path in the error.
    EXPECT_FALSE(clashing.SetAssetBundles(contentFolder, error));
    EXPECT_NE(error.find("Tables/Meta.asset.json"), std::string::npos) << error;
}

TEST_F(PackerTest, ConfigurationErrorsStopThePacker) {
    struct Case {
        const char* title;
        const char* config;
    };
    // In the last case package "p" would put its scenes into a bundle called p_scenes, the name a
    // custom bundle has already taken.
    const Case cases[] = {
        {"no pack mode", R"({"_packMode": 0})"},
        {"a listed scene the content lacks",
         R"({"_contentPackages": [{"_name": "p", "_bundleType": 1, "_scenes": [{"path": "Assets/No.scene.json"}]}]})"},
        {"a scene in two packages",
         R"({"_contentPackages": [{"_name": "p", "_bundleType": 1, "_scenes": [{"path": "Assets/Map/Map.scene.json"}]},
                                  {"_name": "q", "_bundleType": 1, "_scenes": [{"path": "Assets/Map/Map.scene.json"}]}]})"},
        {"a bundle without a type", R"({"_customBundles": [{"_name": "default"}]})"},
        {"two bundles of one name",
         R"({"_customBundles": [{"_name": "p_scenes", "_bundleType": 1}],
             "_contentPackages": [{"_name": "p", "_bundleType": 1, "_scenes": [{"path": "Assets/Map/Map.scene.json"}]}]})"},
    };
    for (const auto& c : cases) {
        Put(data.path() / "bad.asset.json", c.config);
        ContentPackagesConfig bad;
        std::string error;
        // Each configuration has to load without an error: these mistakes are found when the
        // bundles are set against the content, not when the file is read.
        ASSERT_TRUE(bad.LoadFile(data.path() / "bad.asset.json", error)) << error;
        ContentPackagesBuilder builder(bad, progress);
        EXPECT_FALSE(builder.SetAssetBundles(contentFolder, error)) << c.title;
        EXPECT_FALSE(error.empty()) << c.title;
    }
}

} // namespace
