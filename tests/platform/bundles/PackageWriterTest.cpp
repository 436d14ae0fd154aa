/*
 * Covers the way from loose files to a package that loads: PackageWriter turns paths into asset or
 * scene names as files are added, Write stores them as one file, and AssetBundle::LoadFromFile
 * gives the names back. The first two tests look only at the writer in memory, while the folder
 * test goes through the disk. PackageIndex is also tested alone, by reading back its own text and
 * by feeding it bad layouts. Failures arrive as a false return plus an error string, so the tests
 * compare that text too.
 */
#include "BundleSupport.h"

using namespace Engine;
using BundlesTest::Bytes;
using Halvo::Testing::TestWorld;

namespace {

TEST(PackageWriterTest, FilesAreNamedAndTypedByTheirSuffix) {
    struct Case {
        const char* path;
        const char* text;
        const char* name;
        const char* type; // nullptr: a scene
    };
    // A known double suffix is cut whole, so "Levels/Level1.scene.json" becomes "Levels/Level1";
    // otherwise only the last extension goes and the type is TextAsset. The dots in "a.b/.hidden"
    // start no suffix, because one belongs to a folder and the other leads the file name. A data
    // asset takes its type from "$type" in its text, not from its path.
    const Case cases[] = {
        {"Levels/Level1.scene.json", "{}", "Levels/Level1", nullptr},
        {"Units/Hero.prefab.json", "{}", "Units/Hero", "Template"},
        {"Configs/Shop.asset.json", R"({"$type": "ShopConfig"})", "Configs/Shop", "ShopConfig"},
        {"Dialogs/intro.txt", "Hi", "Dialogs/intro", "TextAsset"},
        {"Icons/coin.png", "\x89PNG", "Icons/coin", "TextAsset"},
        {"Notes/README", "plain", "Notes/README", "TextAsset"},
        {"a.b/.hidden", "x", "a.b/.hidden", "TextAsset"},
    };
    PackageWriter writer("content");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        ASSERT_TRUE(writer.AddFile(c.path, Bytes(c.text), error)) << error;
        if (c.type) {
            ASSERT_TRUE(writer.index().assets.contains(c.name));
            EXPECT_EQ(writer.index().assets.at(c.name).type, c.type);
            // The name is only the lookup key; the entry keeps the full path with its suffix.
            EXPECT_EQ(writer.index().assets.at(c.name).entry, c.path) << "stored as authored";
        } else {
            ASSERT_TRUE(writer.index().scenes.contains(c.name));
            EXPECT_EQ(writer.index().scenes.at(c.name), c.path);
        }
    }
}

TEST(PackageWriterTest, ClashingOrUntypedFilesAreRefusedWithTheReason) {
    struct Case {
        const char* path;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"Dialogs/intro.md", "again", "Dialogs/intro.md: the asset name 'Dialogs/intro' is taken by Dialogs/intro.txt"},
        {"Configs/Shop.asset.json", R"({"_title": "x"})",
         "Configs/Shop.asset.json: a data asset names its type in a top-level \"$type\" text"},
        {"Configs/Bad.asset.json", "{", "Configs/Bad.asset.json: malformed JSON"},
        {"index.json", "{}", "index.json: the entry name is reserved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new writer for each case holds just Dialogs/intro.txt, so a refusal can't come from an
        // earlier case. "Dialogs/intro.md" clashes because both files shorten to "Dialogs/intro".
        PackageWriter writer("content");
        std::string error;
        ASSERT_TRUE(writer.AddFile("Dialogs/intro.txt", Bytes("Hi"), error));
        EXPECT_FALSE(writer.AddFile(c.path, Bytes(c.text), error));
        // rfind with position 0 matches only at the start, so this is a prefix test and further
        // detail may follow the reason.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

TEST(PackageWriterTest, AFolderIsPackedWithItsIndexAndLoads) {
    TestDataRoot data;
    TestWorld world;
    const auto folder = data.path() / "source";
    std::filesystem::create_directories(folder / "Levels");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // AddFolder reads it.
    std::ofstream(folder / "Levels" / "Level1.scene.json") << R"({"objects": [{"name": "L"}]})";
    std::ofstream(folder / "intro.txt") << "Hi";

    PackageWriter writer("levels");
    writer.AddDependency("shared");
    // Added twice, yet the loaded package must list "shared" once.
    writer.AddDependency("shared");
    std::string error;
    ASSERT_TRUE(writer.AddFolder(folder, error)) << error;
    // Nothing here creates "out", so Write has to make the parent folder itself.
    ASSERT_TRUE(writer.Write(data.path() / "out" / "levels.zip", error)) << error;

    AssetBundle* levels = AssetBundle::LoadFromFile(data.path() / "out" / "levels.zip");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->name(), "levels");
    EXPECT_EQ(levels->dependencies(), std::vector<std::string>{"shared"});
    EXPECT_EQ(levels->GetAllScenePaths(), std::vector<std::string>{"Levels/Level1"});
    EXPECT_EQ(levels->GetAllAssetNames(), std::vector<std::string>{"intro"});
    // There is no fixture to unload packages here, and a loaded one would stay visible to later
    // tests in the process.
    AssetBundle::UnloadAllAssetBundles(true);

    EXPECT_FALSE(PackageWriter("x").AddFolder(data.path() / "none", error));
    EXPECT_EQ(error, (data.path() / "none").string() + ": no such folder");
}

TEST(PackageIndexTest, TheIndexReadsBackWhatItWritesAndRefusesBadLayouts) {
    PackageIndex index;
    index.name = "shop";
    // Not in alphabetical order, so an index that sorted its dependencies would fail the
    // comparison.
    index.dependencies = {"shared", "default"};
    index.assets["Configs/Shop"] = {"ShopConfig", "Configs/Shop.asset.json"};
    index.scenes["Levels/Shop"] = "Levels/Shop.scene.json";
    PackageIndex read;
    std::string error;
    ASSERT_TRUE(PackageIndex::Read(index.Write(), read, error)) << error;
    EXPECT_EQ(read.name, "shop");
    EXPECT_EQ(read.dependencies, index.dependencies) << "dependencies keep their order";
    EXPECT_EQ(read.assets.at("Configs/Shop").entry, "Configs/Shop.asset.json");
    EXPECT_EQ(read.scenes, index.scenes);

    // Each reason starts with the path to the faulty value, such as "dependencies[0]" for the
    // first element. A missing "entry" is reported like a null one.
    const std::pair<const char*, const char*> bad[] = {
        {"[]", "expected an object, got array"},
        {R"({"name": ""})", "name: is empty"},
        {R"({"name": "a", "dependencies": "b"})", "dependencies: expected array, got string"},
        {R"({"name": "a", "dependencies": [1]})", "dependencies[0]: expected string, got number"},
        {R"({"name": "a", "assets": {"x": "y"}})", "assets.x: expected object, got string"},
        {R"({"name": "a", "assets": {"x": {"type": "T"}}})", "assets.x.entry: expected string, got null"},
        {R"({"name": "a", "scenes": {"L": null}})", "scenes.L: expected string, got null"},
    };
    for (const auto& [text, reason] : bad) {
        SCOPED_TRACE(text);
        // The target still holds the "shop" index from above. Had a refused text been stored in
        // part, its name "a" would show in the check after the loop.
        EXPECT_FALSE(PackageIndex::Read(text, read, error));
        EXPECT_EQ(error, reason);
    }
    EXPECT_EQ(read.name, "shop") << "a failed read leaves the index as it was";
}

} // namespace
