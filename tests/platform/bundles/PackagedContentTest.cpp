/*
 * Checks that scenes and assets inside loaded packages are found by the ordinary scene and asset
 * lookups, and when files in the content folder are used instead. The base fixture installs the
 * scene loader and asset resolver; a test then packs files, loads the package, and loads a scene
 * or resolves an address. Scene loads are asynchronous, so they go through a helper that runs
 * frames. Lookups depend on which packages are loaded at that moment, so the order of loading,
 * unloading and looking up matters.
 */
#include "BundleSupport.h"

#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/DrainUntil.h"

using namespace Engine;
using BundlesTest::ShopConfig;
using BundlesTest::ShopView;

namespace {

class PackagedContentTest : public BundlesTest::BundleTest {
protected:
    // Loads a scene additively and runs the frames until it is done.
    AsyncOperationHandle LoadAdditive(const std::string& path) {
        // Additive mode keeps the scenes already open, so one test can load several in a row and
        // count them.
        auto operation = SceneManager::LoadSceneAsync(path, LoadSceneMode::Additive);
        Halvo::Testing::Frames frames;
        frames.limit = 3;
        // Done doesn't mean loaded: a failed load is reported by failed() on the returned handle,
        // which callers check themselves.
        Halvo::Testing::DrainUntil([&] { return operation->isDone(); }, frames);
        return operation;
    }

    // Only writes the package; the caller must still load it. The root object is called "Packed"
    // so that its name shows whether a scene came from here or from a scene file.
    std::filesystem::path PackLevels() const {
        return Pack("levels", {{"Levels/Level1.scene.json", R"({"objects": [{"name": "Packed"}]})"}});
    }

    std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (SceneObject* root : scene.GetRootGameObjects())
            names.push_back(root->name());
        return names;
    }
};

TEST_F(PackagedContentTest, APackagedSceneLoadsAdditivelyByItsPathOrItsAssetPath) {
    ASSERT_NE(AssetBundle::LoadFromFile(PackLevels()), nullptr);
    // Both spellings lead to the same entry: without "Assets/" and ".scene.json" the second is
    // "Levels/Level1" too.
    for (const std::string path : {"Levels/Level1", "Assets/Levels/Level1.scene.json"}) {
        SCOPED_TRACE(path);
        auto operation = LoadAdditive(path);
        ASSERT_FALSE(operation->failed());
        EXPECT_EQ(RootNames(operation->scene()), std::vector<std::string>{"Packed"});
    }
    // Loading the same scene again opens a second copy, hence 1 + 2 = 3.
    EXPECT_EQ(SceneManager::sceneCount(), 3) << "the start scene and the two additive loads";
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(PackagedContentTest, PackagedScenesComeBeforeSceneFilesWhichStillLoad) {
    // Level1 exists both here and in the package, with different root names; Menu exists only as a
    // file.
    WriteFile(SceneFile::PathOf("Levels/Level1"), R"({"objects": [{"name": "FromFile"}]})");
    WriteFile(SceneFile::PathOf("Levels/Menu"), R"({"objects": [{"name": "Menu"}]})");
    AssetBundle* levels = AssetBundle::LoadFromFile(PackLevels());
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(RootNames(LoadAdditive("Levels/Level1")->scene()), std::vector<std::string>{"Packed"});
    EXPECT_EQ(RootNames(LoadAdditive("Levels/Menu")->scene()), std::vector<std::string>{"Menu"});

    // The lookup follows the packages loaded now, so the path that gave "Packed" before gives
    // "FromFile" after this. The levels pointer must not be used any more.
    levels->Unload(true);
    EXPECT_EQ(RootNames(LoadAdditive("Levels/Level1")->scene()), std::vector<std::string>{"FromFile"});
    EXPECT_TRUE(LoadAdditive("Levels/Nowhere")->failed());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "scene 'Levels/Nowhere' couldn't be loaded"));
}

TEST_F(PackagedContentTest, ABrokenPackagedSceneFailsItsLoadWithTheEntryNamed) {
    // The number 3 stands where a text belongs. Packing and loading the package still succeed, as
    // the scene's content is first checked when the scene is loaded.
    AssetBundle* bad = AssetBundle::LoadFromFile(Pack("bad", {{"Broken.scene.json", R"({"objects": [{"name": 3}]})"}}));
    ASSERT_NE(bad, nullptr);
    auto operation = LoadAdditive("Broken");
    EXPECT_TRUE(operation->failed());
    // The message joins the package file, the entry with its full suffix and the place in the
    // JSON, although the load asked only for "Broken".
    EXPECT_TRUE(log.Contains(bad->file().string() + ":Broken.scene.json: objects[0].name: expected string"))
        << ::testing::PrintToString(log.Messages());
}

TEST_F(PackagedContentTest, ASceneFileRefersToAPackagedAssetByPackageAndName) {
    ASSERT_NE(AssetBundle::LoadFromFile(
                  Pack("shop", {{"Configs/Shop.asset.json", R"({"$type": "ShopConfig", "_title": "Deals"})"}})),
              nullptr);
    // The scene is a plain file, so the reference has to cross from the content folder into the
    // package.
    WriteFile(SceneFile::PathOf("Shop"),
              R"({"objects": [{"name": "View", "components": [{"type": "ShopView",
                  "fields": {"config": {"package": "shop", "asset": "Configs/Shop"}}}]}]})");
    auto operation = LoadAdditive("Shop");
    ASSERT_FALSE(operation->failed()) << ::testing::PrintToString(log.Messages());
    auto* view = operation->scene().GetRootGameObjects().at(0)->GetComponent<ShopView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->config, nullptr);
    EXPECT_EQ(view->config->title, "Deals");
    // Compares pointers: the reference and a direct LoadAsset must give the same object, not two
    // equal copies. Index 0 is the shop package because the fixture starts with none loaded.
    EXPECT_EQ(view->config.Get(), AssetBundle::GetAllLoadedAssetBundles().at(0)->LoadAsset<ShopConfig>("Configs/Shop"));
}

TEST_F(PackagedContentTest, APackagedSceneReferringOutsideTheContentFolderLoadsNothingFromThere) {
    const auto outside = Application::contentPath().parent_path() / "Stolen";
    // The file really exists beside the content folder, so the refusal can't be mistaken for a
    // missing file.
    WriteFile(outside.string() + ".asset.json", R"({"_title": "stolen"})");
    // Three ways out of the folder: a direct step up, a climb behind a normal folder name
    // ("Configs/../../Stolen" comes down to "../Stolen"), and an absolute path.
    for (const std::string& name : std::vector<std::string>{"../Stolen", "Configs/../../Stolen", outside.string()}) {
        SCOPED_TRACE(name);
        // Without this a message from an earlier round could satisfy the check below.
        log.Clear();
        // dump() yields the name with its JSON quotes and escapes, which is why the text around it
        // adds none. Every round reuses the same package and scene names, so the package is
        // unloaded at the end of the round.
        AssetBundle* package = AssetBundle::LoadFromFile(
            Pack("hostile", {{"Shop.scene.json", R"({"objects": [{"name": "View", "components": [{"type": "ShopView",
                 "fields": {"config": {"asset": )" + Runtime::Json(name).dump() +
                                                     "}}}]}]}"}}));
        ASSERT_NE(package, nullptr);
        auto operation = LoadAdditive("Shop");
        EXPECT_TRUE(operation->failed());
        EXPECT_TRUE(log.Contains("fields.config: asset '" + name +
                                 "' of type ShopConfig is not a path inside the content folder"))
            << ::testing::PrintToString(log.Messages());
        // One refused reference fails the whole load, and the object that held it must not be left
        // behind.
        EXPECT_TRUE(Object::FindObjectsOfType<ShopView>(true).empty());
        package->Unload(true);
    }
}

TEST_F(PackagedContentTest, TheDefaultPackageIsTheLoadedOneWhenItHasTheAssetElseTheContentFolder) {
    WriteFile(Application::contentPath() / "Configs/Local.asset.json", R"({"_title": "local"})");
    ASSERT_NE(AssetBundle::LoadFromFile(
                  Pack("default", {{"Configs/Shop.asset.json", R"({"$type": "ShopConfig", "_title": "packed"})"}})),
              nullptr);
    struct Case {
        AssetAddress address;
        const char* title; // nullptr: not found
        const char* reason;
    };
    // An empty package name means "default", and falls back to the content folder if that package
    // lacks the asset. A named package has no such fallback: "ui" fails although the default
    // package has "Configs/Shop".
    const Case cases[] = {
        {{"", "Configs/Shop"}, "packed", ""},
        {{"default", "Configs/Shop"}, "packed", ""},
        {{"", "Configs/Local"}, "local", ""},
        {{"ui", "Configs/Shop"}, nullptr, "content package 'ui' is not loaded (asset 'Configs/Shop')"},
        {{"", "Configs/None"}, nullptr, "no asset 'Configs/None' of type ShopConfig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.package + "/" + c.address.name);
        std::string error;
        // The cast also gives null for an object of another type, so the error text is compared as
        // well when nothing should be found.
        auto* found = dynamic_cast<ShopConfig*>(Resources::Resolve(c.address, AssetTypeOf<ShopConfig>(), error));
        if (c.title) {
            ASSERT_NE(found, nullptr) << error;
            EXPECT_EQ(found->title, c.title);
        } else {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(error, c.reason);
        }
    }
}

} // namespace
