/*
 * Checks how content files become cached assets: a path and a type together select a file, which
 * is read on first load and shared afterwards. Failed loads return null, log one error naming the
 * cause and leave nothing in the cache, so several tests repair or reroute a load and try again.
 * References between assets go through a resolver, which the package test replaces. Assets live
 * until an unload finds no handle on them; raw pointers from Load do not keep them.
 */
#include "ContentSupport.h"

using namespace Engine;
using EngineTest::AdsConfig;

namespace {

class ResourcesTest : public EngineTest::ContentTest {
protected:
    // Counts messages of any level that contain the text, where log.Contains only tells whether
    // there is one.
    static std::size_t Lines(const Runtime::LogCapture& capture, const std::string& text) {
        auto messages = capture.Messages();
        return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
};

TEST_F(ResourcesTest, ADataAssetLoadsItsFieldsOnceAndIsCachedPerPathAndType) {
    Write("Halvo.Ads/HalvoAdsConfig.asset.json", R"({"_appKey": "abc", "_unknown": 1})");
    Write("Units/Hero.prefab.json", R"({"objects": [{"name": "Hero"}]})");
    auto* config = Resources::Load<AdsConfig>("Halvo.Ads/HalvoAdsConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->appKey, "abc");
    EXPECT_EQ(config->timeout, 5) << "fields missing from the file keep their defaults";
    EXPECT_EQ(config->name(), "HalvoAdsConfig");
    EXPECT_EQ(Resources::Load<AdsConfig>("Halvo.Ads/HalvoAdsConfig"), config);

    // The same path as another type is another asset, from its own file.
    Write("Halvo.Ads/HalvoAdsConfig.txt", "plain");
    // TextAsset reads the .txt file and AdsConfig the .asset.json, so the cached config does not
    // get in the way of this load.
    auto* text = Resources::Load<TextAsset>("Halvo.Ads/HalvoAdsConfig");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "plain");
    // The unknown field in the config was skipped without an error.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, AMissingAssetIsNullWithOneErrorNamingPathAndType) {
    // A missing file is reported by asset path and type, the way the caller asked for it, since
    // there is no file to name.
    EXPECT_EQ(Resources::Load<AdsConfig>("Halvo.Ads/HalvoAdsConfig"), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error,
                             "Resources.Load: no asset 'Halvo.Ads/HalvoAdsConfig' of type AdsConfig"));
    EXPECT_EQ(Resources::Load<Template>("Units/Hero"), nullptr);
    EXPECT_TRUE(log.Contains("no asset 'Units/Hero' of type Template"));
}

TEST_F(ResourcesTest, ABrokenFileIsNullLoggedOnceAndNotCached) {
    struct Case {
        const char* path;
        const char* file;
        const char* text;
        const char* reason;
        // Selects the type to load, and with it which file suffix is looked up.
        bool isTemplate;
    };
    const Case cases[] = {
        {"Cfg/Syntax", "Cfg/Syntax.asset.json", R"({"_appKey": )", "malformed JSON", false},
        {"Cfg/Array", "Cfg/Array.asset.json", R"([1])", "expected an object of fields, got array", false},
        {"Cfg/Field", "Cfg/Field.asset.json", R"({"_timeout": "soon"})", "_timeout: expected integer, got string",
         false},
        {"Cfg/Ref", "Cfg/Ref.asset.json", R"({"_activation": {"ref": 1}})",
         "_activation: a {\"ref\": id} reference needs a scene or template file", false},
        {"Units/Two", "Units/Two.prefab.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})",
         "objects: a template holds exactly one root object, not 2", true},
        {"Units/Typo", "Units/Typo.prefab.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "objects[0].components[0]: unknown component type 'Nope'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The log is shared by the whole loop, so it is emptied to make the count of 1 belong to
        // this case.
        log.Clear();
        auto file = Write(c.file, c.text);
        // The cast gives both branches the common type Object*; Template* and AdsConfig* alone
        // would not combine.
        Object* loaded =
            c.isTemplate ? static_cast<Object*>(Resources::Load<Template>(c.path)) : Resources::Load<AdsConfig>(c.path);
        EXPECT_EQ(loaded, nullptr);
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
        // The message starts with the file, followed by the place inside it, so a mistake in a
        // long file can be found.
        EXPECT_EQ(Lines(log, file.string() + ": " + c.reason), 1u) << ::testing::PrintToString(log.Messages());
    }

    // Nothing was cached: the fixed file loads.
    Write("Cfg/Field.asset.json", R"({"_timeout": 9})");
    // The same path failed in the loop above. It loads now only because that failure was not
    // remembered.
    auto* fixed = Resources::Load<AdsConfig>("Cfg/Field");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->timeout, 9);
}

TEST_F(ResourcesTest, AssetReferencesGoThroughTheResolver) {
    Write("Units/Activation.prefab.json", R"({"objects": [{"name": "Activation"}]})");
    Write("Cfg/Default.asset.json", R"({"_activation": {"asset": "Units/Activation"}})");
    Write("Cfg/Typed.asset.json",
          R"({"_activation": {"package": "default", "asset": "Units/Activation", "type": "Template"}})");
    Write("Cfg/Dlc.asset.json", R"({"_activation": {"package": "dlc", "asset": "Units/Activation"}})");
    Write("Cfg/Wrong.asset.json", R"({"_activation": {"asset": "Cfg/Default", "type": "AdsConfig"}})");

    auto* activation = Resources::Load<Template>("Units/Activation");
    ASSERT_NE(activation, nullptr);
    // Leaving out the package means "default", and a stated type changes nothing when it fits the
    // field. Both configs end up with the very template that Load returned, through the shared
    // cache.
    for (const char* path : {"Cfg/Default", "Cfg/Typed"}) {
        auto* config = Resources::Load<AdsConfig>(path);
        ASSERT_NE(config, nullptr) << path;
        EXPECT_EQ(config->activation.Get(), activation) << path;
    }
    EXPECT_EQ(Resources::Load<AdsConfig>("Cfg/Dlc"), nullptr);
    EXPECT_TRUE(log.Contains("_activation: no content package 'dlc' for asset 'Units/Activation'"));
    // The target exists and loads as an AdsConfig, but the field holds a Template, so the stated
    // type is refused.
    EXPECT_EQ(Resources::Load<AdsConfig>("Cfg/Wrong"), nullptr);
    EXPECT_TRUE(log.Contains("_activation: the reference is a AdsConfig, expected Template"));

    // A resolver for the package layer: it sees the address and the wanted type.
    std::vector<std::string> asked;
    auto dlcActivation = std::unique_ptr<Template>();
    {
        // Read from text, not through Resources, so the test owns this template and the cache does
        // not know it.
        auto result = Template::Read(R"({"objects": [{"name": "FromDlc"}]})", "dlc/Activation");
        ASSERT_TRUE(result.Ok()) << result.message();
        dlcActivation = std::move(result).value();
    }
    // The lambda refers to locals and returns a pointer it does not give away, so the resolver
    // must be removed while they are still alive.
    Resources::SetAssetResolver([&](const AssetAddress& address, const AssetType& type, std::string&) -> Object* {
        asked.push_back(address.package + ":" + address.name + ":" + type.name);
        return dlcActivation.get();
    });
    // This path failed earlier for want of a package. As that was not cached, the file is read
    // again and the new resolver is asked, once.
    auto* dlc = Resources::Load<AdsConfig>("Cfg/Dlc");
    ASSERT_NE(dlc, nullptr);
    EXPECT_EQ(dlc->activation.Get(), dlcActivation.get());
    EXPECT_EQ(asked, (std::vector<std::string>{"dlc:Units/Activation:Template"}));
    Resources::ResetForTests(); // drops the resolver before the template it returns goes away
}

TEST_F(ResourcesTest, PathsAndReferencesOutsideTheContentFolderAreRefused) {
    // A template beside the content folder, where "../Outside" would find it.
    const auto outside = Application::contentPath().parent_path() / "Outside";
    // The file really exists, so a null result means the path was refused and not that nothing was
    // found.
    Write("../Outside.prefab.json", R"({"objects": [{"name": "Outside"}]})");
    Write("Units/Inside.prefab.json", R"({"objects": [{"name": "Inside"}]})");
    // Any ".." step is refused, even in "Units/../Units/Inside", which would end at an existing
    // asset. An absolute path and backslash separators are covered as well.
    for (const std::string& path :
         std::vector<std::string>{"../Outside", "Units/../../Outside", "Units/../Units/Inside", outside.string(), "..",
                                  "Units\\..\\..\\Outside"}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_EQ(Resources::Load<Template>(path), nullptr);
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error,
                                 "asset '" + path + "' of type Template is not a path inside the content folder"));

        // Each round overwrites this file, which works because a failed load is not cached. dump()
        // quotes the path and escapes its backslashes, keeping the JSON valid.
        Write("Cfg/Hostile.asset.json", R"({"_activation": {"asset": )" + Runtime::Json(path).dump() + "}}");
        EXPECT_EQ(Resources::Load<AdsConfig>("Cfg/Hostile"), nullptr);
        EXPECT_TRUE(
            log.Contains("_activation: asset '" + path + "' of type Template is not a path inside the content folder"));
        // One error comes from the direct load and one from the reference, so both routes apply
        // the same rule.
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u);
    }
    // No path needs a step up, so none is taken; "." steps and names that only begin with dots are content paths.
    Write("..Units/Dots.prefab.json", R"({"objects": [{"name": "Dots"}]})");
    for (const std::string path : {"Units/./Inside", "..Units/Dots"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(Resources::Load<Template>(path), nullptr);
    }
    // The log was last cleared in the final round above, so these are its 2 errors and the two
    // good loads added none.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u) << ::testing::PrintToString(log.Messages());
}

TEST_F(ResourcesTest, UnloadUnusedAssetsFreesWhatNoHandleHoldsAndKeepsOverrides) {
    Write("Units/Activation.prefab.json", R"({"objects": [{"name": "Activation"}]})");
    Write("Cfg/Held.asset.json", R"({"_activation": {"asset": "Units/Activation"}})");
    Write("Cfg/Loose.asset.json", R"({"_appKey": "loose"})");
    // Resources takes ownership; the raw pointer is kept only to compare with later loads.
    auto* injected = Resources::AddOverride("Halvo.Ads/HalvoAdsConfig", std::make_unique<AdsConfig>());
    // This handle is what keeps the config alive. The loads below keep only an id, so nothing
    // holds those assets directly.
    ObjectRef<AdsConfig> held = Resources::Load<AdsConfig>("Cfg/Held");
    // Instance ids are never reused: a new id means the asset was freed and read again.
    auto id = [](const Object* asset) { return asset ? asset->GetInstanceID() : 0; };
    const int loose = id(Resources::Load<AdsConfig>("Cfg/Loose"));
    const int activation = id(Resources::Load<Template>("Units/Activation"));

    Resources::UnloadUnusedAssets();
    EXPECT_NE(held, nullptr);
    // The template has no handle in this test, but the held config's activation field refers to
    // it.
    EXPECT_EQ(id(Resources::Load<Template>("Units/Activation")), activation) << "held through the kept config";
    EXPECT_NE(id(Resources::Load<AdsConfig>("Cfg/Loose")), loose);
    EXPECT_EQ(Resources::Load<AdsConfig>("Halvo.Ads/HalvoAdsConfig"), injected);

    // One unload frees both: the config loses its last handle, and the template goes with the
    // config's reference to it.
    held.Reset();
    Resources::UnloadUnusedAssets();
    EXPECT_NE(id(Resources::Load<Template>("Units/Activation")), activation) << "freed with the config holding it";
    EXPECT_EQ(Resources::Load<AdsConfig>("Halvo.Ads/HalvoAdsConfig"), injected);

    // No file stands behind the override's path, so once it is gone the load finds nothing.
    Resources::ResetForTests();
    EXPECT_EQ(Resources::Load<AdsConfig>("Halvo.Ads/HalvoAdsConfig"), nullptr) << "overrides go with a reset";
}

} // namespace
