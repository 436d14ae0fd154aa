/*
 * Packs small content packages into files, loads them and checks what they list, how their assets
 * are read and cached, and what unloading leaves alive. Synchronous loads answer at once, while
 * asynchronous ones complete on a later world tick, so those tests tick between asking and
 * checking. Expected failures are matched by status, message and number of logged errors. The
 * later tests write zip files directly, some with altered size fields, to reach the index checks
 * and the limits of the zip reader underneath.
 */
#include "BundleSupport.h"

#include "platform/bundles/ZipReader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"

#include <zip.h>

#include <cstdint>
#include <fstream>
#include <iterator>

using namespace Engine;
using BundlesTest::ShopConfig;

namespace {

// The length is given because the text contains zero bytes; without it the string would end at the
// first of them.
const std::string PngBytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Runs a callback in its Update.
class Asker : public Component {
public:
    // Called on each frame's Update, so a callback that should act once must check that for
    // itself.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
};

class AssetBundleTest : public BundlesTest::BundleTest {
protected:
    // Packs one entry of each kind the tests use and returns the file. The suffix chooses the kind
    // and is dropped from the name: "Configs/Shop.asset.json" is listed as "Configs/Shop". The
    // package is named "shop", and just one package of that name can be loaded at a time.
    std::filesystem::path PackShop() const {
        return Pack("shop", {{"Configs/Shop.asset.json", R"({"$type": "ShopConfig", "_title": "Deals", "_price": 7})"},
                             {"Units/Hero.prefab.json", R"({"objects": [{"name": "Hero"}]})"},
                             {"Dialogs/intro.txt", "Hello"},
                             {"Icons/coin.png", PngBytes},
                             {"Levels/Shop.scene.json", R"({"objects": [{"name": "Counter"}]})"}});
    }
};

TEST_F(AssetBundleTest, ALoadedPackageListsItsAssetsAndScenesAndIsAmongTheLoaded) {
    AssetBundle* shop = AssetBundle::LoadFromFile(PackShop());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name(), "shop");
    // The list is in name order, which differs from the order in PackShop, and the scene is left
    // out because scenes are listed by path on their own.
    EXPECT_EQ(shop->GetAllAssetNames(),
              (std::vector<std::string>{"Configs/Shop", "Dialogs/intro", "Icons/coin", "Units/Hero"}));
    EXPECT_EQ(shop->GetAllScenePaths(), std::vector<std::string>{"Levels/Shop"});
    EXPECT_TRUE(shop->isStreamedSceneAssetBundle());
    EXPECT_TRUE(shop->Contains("Dialogs/intro"));
    EXPECT_FALSE(shop->Contains("intro")) << "names are whole paths";
    EXPECT_FALSE(shop->Contains("Levels/Shop")) << "scenes are not assets";

    AssetBundle* other = AssetBundle::LoadFromFile(Pack("other", {{"a.txt", "a"}}));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->isStreamedSceneAssetBundle());
    // Loaded packages are listed in the order they were loaded.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), (std::vector<AssetBundle*>{shop, other}));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(AssetBundleTest, AssetsLoadThroughTheirTypesReadersOnceAndAreCached) {
    AssetBundle* shop = AssetBundle::LoadFromFile(PackShop());
    ASSERT_NE(shop, nullptr);

    auto* config = shop->LoadAsset<ShopConfig>("Configs/Shop");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->title, "Deals");
    EXPECT_EQ(config->price, 7);
    EXPECT_EQ(config->name(), "Shop");
    // The same pointer comes back, so the second call was answered from the cache and did not read
    // the entry again.
    EXPECT_EQ(shop->LoadAsset<ShopConfig>("Configs/Shop"), config);

    auto* hero = shop->LoadAsset<Template>("Units/Hero");
    ASSERT_NE(hero, nullptr);
    SceneObject* clone = Object::Instantiate(hero);
    ASSERT_NE(clone, nullptr);
    // An instantiated object takes the template's name with "(Clone)" added, which also shows that
    // it is a copy and not the template itself.
    EXPECT_EQ(clone->name(), "Hero(Clone)");

    auto* intro = shop->LoadAsset<TextAsset>("Dialogs/intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->text(), "Hello");
    auto* coin = shop->LoadAsset<TextAsset>("Icons/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->bytes(), BundlesTest::Bytes(PngBytes)) << "images are their PNG bytes";
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(AssetBundleTest, AnAssetThatIsMissingOrOfAnotherTypeIsNullWithOneError) {
    AssetBundle* shop = AssetBundle::LoadFromFile(PackShop());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->LoadAsset<ShopConfig>("Configs/None"), nullptr);
    EXPECT_TRUE(
        log.Contains(Runtime::LogLevel::Error, "AssetBundle.LoadAsset: package 'shop' has no asset 'Configs/None'"));
    // The error from the missing asset is dropped, so the count below covers just the wrong type.
    log.Clear();
    EXPECT_EQ(shop->LoadAsset<TextAsset>("Configs/Shop"), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(
        log.Contains("asset 'Configs/Shop' of type TextAsset in package 'shop': the package lists it as ShopConfig"));
}

TEST_F(AssetBundleTest, ABrokenDataAssetIsNullNamingTheEntryAndIsNotCached) {
    AssetBundle* bad =
        AssetBundle::LoadFromFile(Pack("bad", {{"Shop.asset.json", R"({"$type": "ShopConfig", "_price": "x"})"}}));
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->LoadAsset<ShopConfig>("Shop"), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    // The message joins the package file, the entry inside it and the field at fault, so a broken
    // value can be found without opening the package.
    EXPECT_TRUE(log.Contains("is broken: " + bad->file().string() + ":Shop.asset.json: _price: expected integer"))
        << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(bad->LoadAsset<ShopConfig>("Shop"), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u) << "a failure is tried again, not cached";
}

TEST_F(AssetBundleTest, UnloadingWithObjectsFreesTheAssetsWithoutKeepsThem) {
    struct Case {
        bool unloadAllLoadedObjects;
        bool assetAlive;
    };
    // The first pass unloads the package with its assets, the second without them. Both load under
    // the same name, so each pass has to leave nothing loaded.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.unloadAllLoadedObjects);
        AssetBundle* shop = AssetBundle::LoadFromFile(PackShop());
        ASSERT_NE(shop, nullptr);
        // These references read as null once their object is destroyed, so they can be checked
        // after the unload, when a plain pointer might dangle.
        ObjectRef<AssetBundle> handle(shop);
        ObjectRef<ShopConfig> config(shop->LoadAsset<ShopConfig>("Configs/Shop"));
        ASSERT_NE(config, nullptr);

        shop->Unload(c.unloadAllLoadedObjects);
        EXPECT_EQ(handle, nullptr);
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
        EXPECT_EQ(config != nullptr, c.assetAlive);
        if (c.assetAlive) {
            EXPECT_EQ(config->title, "Deals");
        }

        // The name is free again: the package loads anew, with a new asset.
        AssetBundle* again = AssetBundle::LoadFromFile(PackShop());
        ASSERT_NE(again, nullptr);
        // When the old asset was kept it still occupies its address, so a different pointer means
        // the new package made its own copy.
        EXPECT_NE(again->LoadAsset<ShopConfig>("Configs/Shop"), config.Get());
        // Clears the package just loaded, so the next pass can use its name, and frees the asset
        // that the earlier unload left without a package.
        AssetBundle::UnloadAllAssetBundles(true);
        EXPECT_EQ(config, nullptr) << "unloading all with objects also frees what was kept";
    }
}

TEST_F(AssetBundleTest, AnAsyncLoadCompletesInTheNextFrameWithThePackage) {
    auto file = PackShop();
    auto request = AssetBundle::LoadFromFileAsync(file);
    int completions = 0;
    auto subscription = request->OnCompleted([&](AssetBundleCreateRequest& done) {
        ++completions;
        EXPECT_NE(done.assetBundle(), nullptr);
    });
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty()) << "nothing is read before the next frame";

    world.Tick();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(request->assetBundle(), nullptr);
    EXPECT_EQ(request->assetBundle()->name(), "shop");
    // A further frame must not run the listener a second time.
    world.Tick();
    EXPECT_EQ(completions, 1);

    // Asked during a frame's Update, it completes in the next frame, not later in this one.
    std::shared_ptr<AssetBundleRequest> assetRequest;
    // The callback runs on every tick, and the check inside keeps it to one request; otherwise
    // each frame would replace the request being watched. It captures locals by reference, so it
    // may only run while this test's scope lasts.
    SceneObject::Create("Asker")->AddComponent<Asker>()->onUpdate = [&] {
        if (!assetRequest)
            assetRequest = request->assetBundle()->LoadAssetAsync<TextAsset>("Dialogs/intro");
    };
    // The request is made during this tick's Update, so it is still open when the tick returns and
    // is completed by the next one.
    world.Tick();
    ASSERT_NE(assetRequest, nullptr);
    EXPECT_FALSE(assetRequest->isDone());
    world.Tick();
    ASSERT_TRUE(assetRequest->isDone());
    // The request hands out its asset as a base type, so the cast is needed and also checks which
    // type was made.
    auto* intro = dynamic_cast<TextAsset*>(assetRequest->asset());
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->text(), "Hello");

    // A listener added after completion is called at once.
    bool late = false;
    auto lateSubscription = assetRequest->OnCompleted([&](AssetBundleRequest&) { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(AssetBundleTest, AnAsyncLoadThatFailsCompletesWithoutAPackageAndLogsOnce) {
    auto request = AssetBundle::LoadFromFileAsync(data.path() / "bundles" / "none");
    world.Tick();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->assetBundle(), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);

    AssetBundle* shop = AssetBundle::LoadFromFile(PackShop());
    auto assetRequest = shop->LoadAssetAsync<ShopConfig>("Configs/Shop");
    // The request is still pending here. It must complete all the same on the next tick, with a
    // null asset and an error, so that whoever waits for it isn't left hanging.
    shop->Unload(true);
    world.Tick();
    EXPECT_TRUE(assetRequest->isDone());
    EXPECT_EQ(assetRequest->asset(), nullptr);
    EXPECT_TRUE(log.Contains("the package was unloaded before asset 'Configs/Shop' was loaded"));
}

// A zip holding the given entries as they stand, for packages the writer wouldn't make.
std::filesystem::path WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(file.parent_path());
    int code = 0;
    // Truncating empties an archive that is already there, which lets a test write the same path
    // again with other entries.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(archive, nullptr);
    // The loop binds to the map's own strings by reference because libzip doesn't copy the
    // buffers. It reads them when zip_close writes the archive, so they have to live until then.
    for (const auto& [name, text] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    EXPECT_EQ(zip_close(archive), 0);
    return file;
}

TEST_F(AssetBundleTest, AFileThatIsNoPackageIsNullWithItsStatusAndOneError) {
    // The label is both the file's name in the folder and the trace text. The reason is what must
    // follow the file's path in the message.
    struct Case {
        const char* label;
        PackageStatus status;
        const char* reason;
    };
    const auto folder = data.path() / "bundles";
    WriteFile(folder / "text", "not a zip");
    WriteZip(folder / "noindex", {{"a.txt", "a"}});
    WriteZip(folder / "syntax", {{"index.json", "{"}});
    WriteZip(folder / "noname", {{"index.json", R"({"assets": {}})"}});
    WriteZip(folder / "badasset", {{"index.json", R"({"name": "b", "assets": {"a": {"type": 3, "entry": "a"}}})"}});
    WriteZip(folder / "noentry", {{"index.json", R"({"name": "b", "scenes": {"L": "L.scene.json"}})"}});
    // This package is sound and isn't among the cases; it is used at the end, for the test of a
    // name that is already taken.
    Pack("dup", {{"a.txt", "a"}});
    const Case cases[] = {
        {"missing", PackageStatus::NotFound, "no such file"},
        {"text", PackageStatus::NotAPackage, "not a zip file: "},
        {"noindex", PackageStatus::BadIndex, "no index.json"},
        {"syntax", PackageStatus::BadIndex, "index.json: malformed JSON"},
        {"noname", PackageStatus::BadIndex, "index.json: name is missing"},
        {"badasset", PackageStatus::BadIndex, "index.json: assets.a.type: expected string, got number"},
        {"noentry", PackageStatus::BadIndex, "index.json: scenes.L: no entry 'L.scene.json' in the package"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        // TryLoadFromFile reports through its result and logs nothing, while LoadFromFile on the
        // same file returns null and logs that same message once. Both are called so that the two
        // can't drift apart.
        Runtime::Result<AssetBundle*, PackageStatus> result = AssetBundle::TryLoadFromFile(folder / c.label);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.partial(), nullptr);
        EXPECT_EQ(result.code(), c.status);
        EXPECT_NE(result.message().find((folder / c.label).string() + ": " + c.reason), std::string::npos)
            << result.message();
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_EQ(AssetBundle::LoadFromFile(folder / c.label), nullptr);
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("AssetBundle.LoadFromFile: " + result.message()));
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

    // A second package of a loaded name is refused.
    ASSERT_NE(AssetBundle::LoadFromFile(folder / "dup"), nullptr);
    // The copy has another file name but the same index inside. It is refused as "dup", so the
    // name in the index counts and not that of the file.
    std::filesystem::copy_file(folder / "dup", folder / "dup-copy");
    Runtime::Result<AssetBundle*, PackageStatus> result = AssetBundle::TryLoadFromFile(folder / "dup-copy");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.partial(), nullptr);
    EXPECT_EQ(result.code(), PackageStatus::AlreadyLoaded);
    EXPECT_NE(result.message().find("a content package named 'dup' is already loaded"), std::string::npos);
}

// Rewrites the uncompressed size every local and central header of the zip declares: a zip that lies about its
// sizes, as a hostile one does.
void DeclareSize(const std::filesystem::path& file, std::uint32_t size) {
    std::string bytes;
    {
        // The inner block closes the input stream before the same file is opened again for
        // writing.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Finds each place where the signature occurs and overwrites the four bytes at the given
    // offset from it, lowest byte first, as zip headers store numbers. A size of 16 becomes 10 00
    // 00 00 in hex. The search goes on past the signature, so it doesn't find the same one again.
    auto patch = [&](std::string_view signature, std::size_t offset) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4))
            for (int i = 0; i < 4; ++i)
                bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    };
    // The uncompressed size sits 22 bytes into a local header and 24 into a central one. Both are
    // changed so that the two agree, whichever one a reader looks at.
    patch(std::string_view("PK\x03\x04", 4), 22);
    patch(std::string_view("PK\x01\x02", 4), 24);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(AssetBundleTest, APackageDeclaringHugeEntriesIsRefusedWithoutReadingThem) {
    const auto file = WriteZip(data.path() / "bundles" / "huge", {{"index.json", R"({"name": "huge"})"}});
    DeclareSize(file, 0xFFFFFFF0u); // about 4 GiB, in a file of a few hundred bytes
    // The file itself is tiny, so the refusal below can only come from the size it declares.
    ASSERT_LT(std::filesystem::file_size(file), 1000u);
    Runtime::Result<AssetBundle*, PackageStatus> result = AssetBundle::TryLoadFromFile(file);
    EXPECT_EQ(result.code(), PackageStatus::NotAPackage);
    // 4294967280 is 0xFFFFFFF0 in decimal, so the message repeats the patched size and not the
    // real one.
    EXPECT_NE(result.message().find(file.string() + ": entry 'index.json' declares 4294967280 bytes, above the limit"),
              std::string::npos)
        << result.message();
}

TEST_F(AssetBundleTest, TheReaderStopsAtTheEntryAndPackageLimitsAndAtTheDeclaredSize) {
    const auto folder = data.path() / "bundles";
    // An entry may declare 1000 bytes and a package 2500. Two entries of 900 make 1800 and open; a
    // third makes 2700 and is refused at "c". The 1001-byte entry is one over its own limit,
    // although the package total of 1901 would fit.
    const Detail::ZipLimits limits{1000, 2500};
    const std::string fits(900, 'a');
    struct Case {
        const char* label;
        std::map<std::string, std::string> entries;
        const char* error; // empty: opens
    } cases[] = {
        {"within", {{"a", fits}, {"b", fits}}, ""},
        {"an entry above its limit",
         {{"a", fits}, {"big", std::string(1001, 'b')}},
         "entry 'big' declares 1001 bytes, above the limit of 1000 bytes per entry"},
        {"entries above the package limit",
         {{"a", fits}, {"b", fits}, {"c", fits}},
         "the entries declare more than the limit of 2500 bytes per package (reached at entry 'c')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        auto reader = Detail::ZipReader::Open(WriteZip(folder / "limits", c.entries), error, limits);
        // A reader is returned exactly when no error is expected. The error text is compared
        // whole, so it also has to stay empty on success.
        EXPECT_EQ(reader == nullptr, *c.error != '\0');
        EXPECT_EQ(error, c.error);
        if (reader) {
            Runtime::Bytes bytes;
            ASSERT_TRUE(reader->Read("a", bytes, error)) << error;
            EXPECT_EQ(bytes.size(), fits.size());
        }
    }

    // An entry that inflates past the size it declares is cut off at the first chunk beyond it.
    const auto lying = WriteZip(folder / "lying", {{"index.json", std::string(1 << 20, ' ')}});
    DeclareSize(lying, 16);
    std::string error;
    // Opening looks at declared sizes, and 16 bytes is within the limits, so this succeeds. The
    // mismatch shows only when the entry is inflated.
    auto reader = Detail::ZipReader::Open(lying, error);
    ASSERT_NE(reader, nullptr) << error;
    Runtime::Bytes bytes;
    EXPECT_FALSE(reader->Read("index.json", bytes, error));
    EXPECT_NE(error.find("entry 'index.json' inflates past its declared 16 bytes"), std::string::npos) << error;
    // A failed read leaves no partial data in the output, so a caller can't mistake the first
    // chunk for the entry.
    EXPECT_TRUE(bytes.empty());
    // Seen through AssetBundle, the zip opens and its index can't be read, hence BadIndex. The
    // huge package above fails earlier, at opening, and gives NotAPackage.
    EXPECT_EQ(AssetBundle::TryLoadFromFile(lying).code(), PackageStatus::BadIndex);
}

} // namespace
