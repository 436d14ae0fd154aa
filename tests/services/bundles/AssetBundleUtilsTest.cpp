/*
 * Exercises the static lookup functions that turn a package name, and an asset name in it, into
 * loaded objects. The fixture writes one shipped package with a config and two prefabs, and some
 * tests swap in a manifest resolver to get packages that count as missing. The path resolver and
 * the loaded packages are shared state, which the base fixture resets around each test. The tests
 * separate three outcomes that are easy to mix up: a package that is absent, a load that failed,
 * and a load that was not tried.
 */
#include "BundlesTestSupport.h"

#include "platform/engine/AssetRegistration.h"
#include "services/bundles/AssetBundleProxy.h"
#include "services/bundles/AssetBundleRuntimePathResolver.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"

using AssetBundles::AssetBundleUtils;
using BundlesTest::Marker;
using BundlesTest::SampleConfig;

namespace {

// The wrapper a table row keeps its loaded asset in.
struct Wrapper {
    // The lookup hands over the result of the load, which may be null, so a wrapper can exist
    // without an asset.
    explicit Wrapper(SampleConfig* asset)
        : asset(asset) {}
    SampleConfig* asset;
};

class AssetBundleUtilsTest : public BundlesTest::BundlesTestBase {
protected:
    AssetBundleUtilsTest() {
        Write({"default",
               true,
               {},
               {{"Configs/Sample.asset.json", R"({"$type": "SampleConfig", "_value": 5})"},
                {"Units/Hero.prefab.json",
                 R"({"objects": [{"name": "Hero", "transform": {"localPosition": [2, 3]},
                                          "components": [{"type": "Marker", "fields": {"value": 9}}]}]})"},
                {"Units/Plain.prefab.json", R"({"objects": [{"name": "Plain"}]})"}}});
    }

    // "far" has its file in the download folder but no local manifest beside it, so the resolver
    // treats it as missing. The resolver set here stays in place until the base destructor clears
    // it.
    void InstallManifestResolver() {
        Write({"far", false, {}, {{"a.txt", "a"}}});
        const auto manifest = Manifest({{"default", true}, {"far", false}});
        AssetBundleUtils::SetPathResolver(
            std::make_shared<Halvo::Download::AssetBundleRuntime::AssetBundleRuntimePathResolver>(
                manifest, config, buildInFolder(), downloadFolder()));
    }
};

TEST_F(AssetBundleUtilsTest, BeforeAManifestPackagesComeFromTheShippedFolderAndLoadOnce) {
    Engine::AssetBundle* bundle = AssetBundleUtils::GetDefaultAssetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->file(), Engine::Application::streamingAssetsPath() / "bundles" / "default");
    EXPECT_EQ(AssetBundleUtils::GetAssetBundle("default"), bundle) << "the loaded one, not a second load";
    EXPECT_EQ(Engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    EXPECT_EQ(AssetBundleUtils::GetAssetBundle("Default"), nullptr) << "names are case-sensitive";
    // The resolver in use before a manifest says yes to every name, so the load is tried and the
    // missing file ends up in the log as an error.
    EXPECT_EQ(AssetBundleUtils::GetStoryDialogAssetBundle(), nullptr) << "no such file";
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no such file"));
}

TEST_F(AssetBundleUtilsTest, TheManifestResolverHidesMissingDownloads) {
    InstallManifestResolver();
    EXPECT_TRUE(AssetBundleUtils::ExistAssetBundle("default"));
    EXPECT_FALSE(AssetBundleUtils::ExistAssetBundle("far")) << "no local manifest: not a complete download";
    // The lookup asks the resolver first and returns null for an absent package without touching
    // the engine, so no error is logged.
    EXPECT_EQ(AssetBundleUtils::GetAssetBundle("far"), nullptr);
    EXPECT_EQ(AssetBundleUtils::GetAssetBundle("unknown"), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u) << "absent packages are not tried";

    // The resolver throws when asked for the path of a name outside the manifest. The caller sees
    // that as a faulted task and not as a null result.
    auto unknown = AssetBundleUtils::GetAssetBundleAsync("unknown");
    EXPECT_TRUE(unknown.IsFaulted()) << "the async form does not ask first";
}

TEST_F(AssetBundleUtilsTest, TheAsyncLookupLoadsOnALaterFrameAndReturnsLoadedOnesAtOnce) {
    auto load = AssetBundleUtils::GetAssetBundleAsync("default");
    // The task is still open right after the call; frames have to be ticked before the result may
    // be read.
    EXPECT_FALSE(load.IsCompleted());
    TickUntil(load);
    ASSERT_NE(load.GetResult(), nullptr);
    auto again = AssetBundleUtils::GetAssetBundleAsync("default");
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), load.GetResult());

    // Here the resolver does give a path, but no file lies there. The task completes with null,
    // unlike the fault for a name the manifest does not know.
    auto broken = AssetBundleUtils::GetAssetBundleAsync("missing");
    TickUntil(broken);
    EXPECT_EQ(broken.GetResult(), nullptr);
}

TEST_F(AssetBundleUtilsTest, CheckAndLoadTellsAMissingPackageFromAnAttemptedLoad) {
    // Without the manifest resolver "far" and "unknown" would count as present, and no case could
    // be missing.
    InstallManifestResolver();
    SampleConfig untouched;
    // `missing` is the expected return value, `loaded` tells whether an asset comes back, and
    // `untouched` whether the out pointer keeps the value it had before the call.
    struct Case {
        const char* bundle;
        const char* asset;
        bool missing;
        bool loaded;
        bool untouched;
    };
    // A false return does not mean success: an empty package name gives false and leaves the
    // pointer alone, and "Configs/Nothing" gives false and sets it to null.
    const Case cases[] = {
        {"", "Configs/Sample", false, false, true},        {"far", "Configs/Sample", true, false, true},
        {"unknown", "Configs/Sample", true, false, true},  {"default", "Configs/Nothing", false, false, false},
        {"default", "Configs/Sample", false, true, false},
    };
    for (const auto& c : cases) {
        // Starting from a real address keeps "left alone" apart from "set to null".
        SampleConfig* asset = &untouched;
        EXPECT_EQ(AssetBundleUtils::CheckAndLoadAsset(c.bundle, c.asset, asset), c.missing) << c.bundle << c.asset;
        EXPECT_EQ(asset == &untouched, c.untouched) << c.bundle << c.asset;
        if (c.loaded) {
            EXPECT_EQ(asset->value, 5);
        } else if (!c.untouched) {
            EXPECT_EQ(asset, nullptr);
        }

        // For "Configs/Nothing" a wrapper is made and holds null, which tells a failed load from
        // one that was never tried.
        std::unique_ptr<Wrapper> wrapper;
        EXPECT_EQ(AssetBundleUtils::CheckAndLoadLoaderWrapper<SampleConfig>(c.bundle, c.asset, wrapper), c.missing);
        EXPECT_EQ(wrapper != nullptr, !c.untouched) << "a wrapper exactly when the load was tried";
        if (wrapper) {
            EXPECT_EQ(wrapper->asset != nullptr, c.loaded);
        }
    }
}

TEST_F(AssetBundleUtilsTest, AComponentTemplateIsCopiedUnderItsParentInLocalSpace) {
    Engine::AssetBundle* bundle = AssetBundleUtils::GetDefaultAssetBundle();
    ASSERT_NE(bundle, nullptr);
    auto* parent = Engine::SceneObject::Create("Parent");
    // The offset parent tells local from world placement: the template's (2, 3) has to stay the
    // local position, whereas keeping it as a world position would give a local x of 2 - 10 = -8.
    parent->transform().SetPosition({10, 0, 0});

    Marker* copy = AssetBundleUtils::LoadComponentProto<Marker>(bundle, "Units/Hero", &parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 9);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().localPosition(), Engine::Vector3(2, 3, 0));

    // In turn: a prefab without the component, an asset that is not in the package, no parent and
    // no package. Each gives null, and the child count below shows that none left an object under
    // the parent.
    EXPECT_EQ(AssetBundleUtils::LoadComponentProto<Marker>(bundle, "Units/Plain", &parent->transform()), nullptr);
    EXPECT_EQ(AssetBundleUtils::LoadComponentProto<Marker>(bundle, "Units/None", &parent->transform()), nullptr);
    EXPECT_EQ(AssetBundleUtils::LoadComponentProto<Marker>(bundle, "Units/Hero", nullptr), nullptr);
    EXPECT_EQ(AssetBundleUtils::LoadComponentProto<Marker>(nullptr, "Units/Hero", &parent->transform()), nullptr);
    EXPECT_EQ(parent->transform().childCount(), 1) << "only the one copy";
}

TEST_F(AssetBundleUtilsTest, TheProxyLoadsOnceAndAgainAfterThePackageWasUnloaded) {
    Engine::Resources::RegisterType<AssetBundles::AssetBundleProxy<SampleConfig>>("SampleConfigProxy");
    // Names the asset but no package; the check below shows that the package then is "default".
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / "Proxy.asset.json",
                                              R"({"_assetName": "Configs/Sample"})"));
    auto* proxy = Engine::Resources::Load<AssetBundles::AssetBundleProxy<SampleConfig>>("Proxy");
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->assetBindleName(), "default");
    SampleConfig* first = proxy->value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(proxy->value(), first);

    // After this the proxy may not hand out its kept pointer. The new one is not compared with
    // `first`, since an equal address would not prove that the old object is still there.
    AssetBundleUtils::GetDefaultAssetBundle()->Unload(true);
    SampleConfig* second = proxy->value();
    ASSERT_NE(second, nullptr) << "loaded again from a fresh load of the package";
    EXPECT_EQ(second->value, 5);
}

} // namespace
