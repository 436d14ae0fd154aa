/*
 * Runs the metagame tables against small packages written to disk for each fixture test. The proxy
 * reads the tables from the default package, InitBaseData then loads that package's icons, and
 * InitContent loads map content, some of it from other packages. The tests follow that order and
 * check what stays null, what becomes a wrapper over no sprite, and what a later InitContent or
 * UnloadContent changes. Asset loads that run as coroutines are covered at the end, with frames
 * pumped until their action has run.
 */
#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/render/SpriteAsset.h"
#include "platform/render/TextureAsset.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TablesTestJson.h"
#include "tests/common/TestWorld.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Metagame::MetagameTablesData {
namespace {

using TablesTest::SpriteFile;

// The tables as stored in the default package: rows whose icons live there and rows whose icons and skins live in
// other packages.
const char* const Tables = R"({"$type": "MetagameData",
    "Chests": [{"_id": "common", "_itemType": 24, "_icon": "Icons/chest", "_iconHUD": "Icons/hud"}],
    "LaboratoryItems": [{"_id": "bomb", "_itemType": 32, "_iconBig": "Icons/lab", "_iconSmall": "Icons/none",
                         "_iconLow": "Icons/lab", "_packInfo": "Icon:Icons/pack\nName:{0} bombs\nCount:3"}],
    "ResearchItems": [{"_id": "study", "_itemType": 10005, "_icon": "Icons/research"}],
    "LotteryRewards": [{"_reward": "owl_copies:1", "_icon": "Icons/prize", "_iconGlow": "Icons/none",
                        "_prefabName": "Owl"}],
    "PlayerHelpers": [{"_id": "owl", "_icon": "Helpers/owl", "_prefab": "Owl", "_assetBundle": "birds"}],
    "EquipingItems": [{"Equips": [{"Items": [
        {"_id": "sword", "_icon": "Icons/sword", "_skinID": "Skins/sword", "_assetBundle": "weapons"},
        {"_id": "sword", "_icon": "Icons/sword", "_skinID": "Skins/sword", "_assetBundle": ""},
        {"_id": "axe", "_icon": "Icons/axe", "_skinID": "Skins/axe", "_assetBundle": "far_weapons"},
        {"_id": "club", "_icon": "Icons/club", "_assetBundle": ""}]}]}],
    "Levels": [{"_id": "L1", "_startBattleIcon": "Icons/level"}, {"_id": "L2", "_startBattleIcon": "Icons/none"}],
    "StoreData": [{"_id": "pack", "_productPromotionType": 1, "_productID": "pack_sale", "_icon": "Icons/shop"},
                  {"_id": "pack", "_productID": "pack_full"},
                  {"_id": "lone", "_productPromotionType": 1, "_productID": "lone_sale"}]})";

// Gives each test fresh packages and a proxy that has not loaded its tables yet. The package
// far_weapons is named by the axe row but deliberately not written here, so a test can start
// without it and add it later.
class MetagameDataContentTest : public testing::Test {
protected:
    MetagameDataContentTest() {
        // Types are registered before anything is read, since the asset files and the proxy depend
        // on them.
        RegisterTypes();
        // Loaded bundles and the path resolver are static state shared by the whole process, so
        // both are reset before new packages are written. Otherwise a bundle left loaded by an
        // earlier test could stand in for the files below.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        // No package holds Icons/none, though several rows name it. Those rows cover an asset that
        // is absent from a package that is present.
        TablesTest::WritePackage("default", {{"Tables/MetagameData.asset.json", Tables},
                                             {"Icons/chest.asset.json", SpriteFile(64, 64)},
                                             {"Icons/hud.asset.json", SpriteFile(16, 16)},
                                             {"Icons/lab.asset.json", SpriteFile(32, 32)},
                                             {"Icons/pack.asset.json", SpriteFile(32, 32)},
                                             {"Icons/research.asset.json", SpriteFile(32, 32)},
                                             {"Icons/prize.asset.json", SpriteFile(32, 32)},
                                             {"Icons/level.asset.json", SpriteFile(128, 64)},
                                             {"Icons/shop.asset.json", SpriteFile(32, 32)},
                                             {"Dialogs/intro.txt", "Once upon a time"}});
        TablesTest::WritePackage("weapons", {{"Icons/sword.asset.json", SpriteFile(32, 32)},
                                             {"Skins/sword.asset.json", TablesTest::TextureFile(256)}});
        TablesTest::WritePackage("birds", {{"Helpers/owl.asset.json", SpriteFile(32, 32)}});
        // Only the asset name is given, so the package has to come from the proxy itself. The
        // tables are not read until a test calls value().
        proxy = TablesTest::ReadAsset<MetagameAssetBundleProxy>(R"({"_assetName": "Tables/MetagameData"})");
    }
    // A destructor body runs before the members are destroyed, so bundles are unloaded while the
    // world, the log and the data root still exist.
    ~MetagameDataContentTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    // The name of the sprite a wrapper serves; none for no wrapper or a wrapper over nothing.
    template <typename Wrapper> static std::optional<std::string> Shown(const std::shared_ptr<Wrapper>& wrapper) {
        // Both cases give the same result here. A test that must tell a missing wrapper from a
        // wrapper over nothing also checks the pointer itself, as is done for IconSmallSprite.
        if (!wrapper || !wrapper->GetSprite()) {
            return std::nullopt;
        }
        return wrapper->GetSprite()->name();
    }

    // Members are built in this order and destroyed in reverse, so the root outlives the rest and
    // the proxy goes first.
    Engine::TestDataRoot root;
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    TablesTest::PriceParserStandIn prices;
    std::unique_ptr<MetagameAssetBundleProxy> proxy;
};

TEST(MetagameDataRegistrationTest, ContentFilesNameTheTablesTheirProxyAndTheRowAssetsByType) {
    RegisterTypes();
    EXPECT_NO_THROW(RegisterTypes()) << "a second start-up registers nothing new";
    const std::pair<std::string_view, std::type_index> named[] = {
        {"MetagameData", typeid(MetagameData)},
        {"MetagameAssetBundleProxy", typeid(MetagameAssetBundleProxy)},
        {"Sprite", typeid(Engine::Render::SpriteAsset)},
        {"Texture2D", typeid(Engine::Render::TextureAsset)},
    };
    for (const auto& [name, type] : named) {
        const Engine::AssetType* byName = Engine::Resources::FindType(name);
        // Stops here on null, because two failed lookups would compare equal in the next check and
        // pass.
        ASSERT_NE(byName, nullptr) << name;
        EXPECT_EQ(byName, Engine::Resources::FindType(type)) << name;
    }
}

TEST_F(MetagameDataContentTest, TheProxyLoadsTheTablesFromTheDefaultPackageOnceAndKeepsThem) {
    MetagameData* data = proxy->value();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(proxy->assetBindleName(), "default");
    EXPECT_EQ(data->Chests.size(), 1u);
    // The same pointer on the second call shows that the tables were kept and not read again.
    EXPECT_EQ(proxy->value(), data);
}

TEST_F(MetagameDataContentTest, StartUpLoadsTheIconsOfTheDefaultPackage) {
    MetagameData& data = *proxy->value();
    data.InitBaseData(nullptr);

    const Chests::ChestData& chest = data.Chests[0];
    EXPECT_EQ(Shown(chest.IconSprite()), "chest");
    ASSERT_NE(chest.IconHUDSprite(), nullptr);
    // This getter returns the sprite itself and not a wrapper, so Shown does not apply. The same
    // holds for IconLowSprite below.
    EXPECT_EQ(chest.IconHUDSprite()->name(), "hud");
    // The game item points at the row inside the table, not at a copy. Anything that moves the
    // rows, such as growing the vector, would leave that pointer dangling.
    EXPECT_EQ(data.GetGameItem("common")->GetItemData(), &chest);

    const InventoryItems::LaboratoryItem& bomb = data.LaboratoryItems[0];
    EXPECT_EQ(Shown(bomb.IconBigSprite()), "lab");
    EXPECT_EQ(Shown(bomb.IconSmallSprite()), std::nullopt) << "a name the package lacks gives a wrapper over none";
    EXPECT_NE(bomb.IconSmallSprite(), nullptr);
    EXPECT_EQ(bomb.IconLowSprite()->name(), "lab");
    EXPECT_EQ(Shown(bomb.SpritePack()), "pack");
    // The pack text holds one key and value per line. Its Name is "{0} bombs" and its Count is 3,
    // so the count fills the placeholder and gives "3 bombs".
    EXPECT_EQ(bomb.NamePack(), "3 bombs");

    EXPECT_EQ(Shown(data.ResearchItems[0].IconSprite()), "research");
    EXPECT_EQ(Shown(data.LotteryRewards[0].IconSprite()), "prize");
    // The lottery row names no package. Only the owl helper's row holds "birds", so the value is
    // taken from there.
    EXPECT_EQ(data.LotteryRewards[0].AssetBundle(), "birds");
    EXPECT_EQ(data.LotteryRewards[0].RewardItemType(), ItemType::PlayerHelperItem);

    EXPECT_EQ(data.PlayerHelpers[0].IconSprite(), nullptr) << "helper icons wait for the map";
    EXPECT_EQ(data.Levels[0].StartBattleIconSprite(), nullptr);
    // Base data alone does not satisfy this flag; map content is still to be loaded by
    // InitContent.
    EXPECT_TRUE(data.NeedLoadContent());
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Error, "")) << "absent icons are not errors";
}

TEST_F(MetagameDataContentTest, MapContentLoadsWhatIsPresentAndRecordsAMissingPackage) {
    MetagameData& data = *proxy->value();
    data.InitBaseData(nullptr);
    data.InitContent(nullptr);

    // A reference into the tables, so the checks after the second InitContent and after
    // UnloadContent see the updated rows.
    const auto& items = data.EquipingItems[0].Equips[0].Items;
    EXPECT_EQ(Shown(items[0].IconSprite()), "sword");
    ASSERT_NE(items[0].SkinTexture(), nullptr);
    EXPECT_EQ(items[0].SkinTexture()->GetSprite()->name(), "sword");
    // This row's own package is empty. It shares the id "sword" with the row before it and so uses
    // "weapons", while "club" has no such sibling and stays without an icon.
    EXPECT_EQ(Shown(items[1].IconSprite()), "sword") << "the level took its item's package at start-up";
    EXPECT_EQ(items[2].IconSprite(), nullptr) << "its package is not present";
    EXPECT_EQ(items[2].SkinTexture(), nullptr);
    EXPECT_EQ(items[3].IconSprite(), nullptr) << "no package named: nothing to load";
    EXPECT_EQ(Shown(data.PlayerHelpers[0].IconSprite()), "owl");
    EXPECT_EQ(Shown(data.Levels[0].StartBattleIconSprite()), "level");
    // The package was found but lacks the asset, unlike the axe above, whose whole package is
    // absent and which gets no wrapper at all.
    EXPECT_EQ(Shown(data.Levels[1].StartBattleIconSprite()), std::nullopt);
    EXPECT_EQ(Shown(data.StoreData[0].IconSprite()), "shop");
    EXPECT_EQ(data.StoreData[1].IconSprite(), nullptr) << "a row without an icon is left as it is";
    // Rows 0 and 1 share the id "pack", and only row 0 has a promotion type. Its base product is
    // therefore row 1's "pack_full" and not its own "pack_sale".
    EXPECT_EQ(data.StoreData[0].BaseProductID(), "pack_full") << "a first sale sells at its twin's product";
    EXPECT_EQ(data.StoreData[2].BaseProductID(), "lone_sale") << "without a twin it keeps its own";

    // The missing far_weapons package alone keeps both flags set, although the other rows have
    // loaded.
    EXPECT_TRUE(data.NeedLoadContent());
    EXPECT_TRUE(data.IsNotFullInitContent());

    // The package now appears with the axe icon but without Skins/axe. One more InitContent must
    // clear the flag even so: an absent asset does not count as unfinished loading, an absent
    // package does.
    TablesTest::WritePackage("far_weapons", {{"Icons/axe.asset.json", SpriteFile(32, 32)}});
    data.InitContent(nullptr);
    EXPECT_FALSE(data.NeedLoadContent()) << "the next map start loads what was missing";
    EXPECT_EQ(Shown(items[2].IconSprite()), "axe");
    EXPECT_EQ(Shown(items[2].SkinTexture()), std::nullopt) << "the package lacks the skin: a wrapper over none";

    // Drops what InitContent loaded and sets the flag again, so a later map start would load it
    // anew. Icons from InitBaseData are not touched.
    data.UnloadContent();
    EXPECT_TRUE(data.NeedLoadContent());
    EXPECT_EQ(items[0].IconSprite(), nullptr);
    EXPECT_EQ(items[0].SkinTexture(), nullptr);
    EXPECT_EQ(data.PlayerHelpers[0].IconSprite(), nullptr);
    EXPECT_EQ(data.Levels[0].StartBattleIconSprite(), nullptr);
    EXPECT_EQ(data.StoreData[0].IconSprite(), nullptr);
    EXPECT_EQ(Shown(data.Chests[0].IconSprite()), "chest") << "default-package icons stay";
}

// Runs the asset loads of the tests.
class Loader : public Engine::Component {};

TEST_F(MetagameDataContentTest, AssetsOfTheDefaultPackageLoadOverFrames) {
    MetagameData& data = *proxy->value();
    auto* loader = Engine::SceneObject::Create("Loader")->AddComponent<Loader>();
    int finished = 0;
    std::string text = "unset";
    // The action captures finished and text by reference, so the test must not leave this scope
    // while the load is pending. The drain below waits for it.
    loader->StartCoroutine(
        data.LoadAssetAsyncFromAssetBandle<Engine::TextAsset>("Dialogs/intro", [&](Engine::TextAsset* asset) {
            ++finished;
            text = asset ? asset->text() : "none";
        }));
    EXPECT_EQ(finished, 0) << "the load completes on a later frame";
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return finished == 1; }));
    EXPECT_EQ(text, "Once upon a time");

    loader->StartCoroutine(
        data.LoadAssetAsyncFromAssetBandle<Engine::TextAsset>("Dialogs/missing", [&](Engine::TextAsset* asset) {
            ++finished;
            text = asset ? asset->text() : "none";
        }));
    // The counter carries on from the first load, so 2 means that the second action has run.
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return finished == 2; }));
    EXPECT_EQ(text, "none");
    // One extra frame gives a finished load the chance to call its action again, which the count
    // would reveal.
    world.Tick();
    EXPECT_EQ(finished, 2) << "each action runs once";
}

TEST_F(MetagameDataContentTest, WithoutTheDefaultPackageAssetsLoadAsNone) {
    // Must come before anything opens the package. The tables are then built directly, because the
    // proxy would have to read them from the file removed here.
    std::filesystem::remove(Engine::Application::streamingAssetsPath() / "bundles" / "default");
    MetagameData data;
    auto* loader = Engine::SceneObject::Create("Loader")->AddComponent<Loader>();
    bool called = false;
    // Already null before the load, so its final value alone proves nothing; called shows that the
    // action really ran.
    Engine::TextAsset* loaded = nullptr;
    loader->StartCoroutine(
        data.LoadAssetAsyncFromAssetBandle<Engine::TextAsset>("Dialogs/intro", [&](Engine::TextAsset* asset) {
            called = true;
            loaded = asset;
        }));
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return called; }));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "\"default\" is not available"));
}

} // namespace
} // namespace Metagame::MetagameTablesData
