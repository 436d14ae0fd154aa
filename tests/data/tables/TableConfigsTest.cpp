/*
 * Checks the generic table asset and two configuration assets that are read from JSON. A table
 * replaces its rows only from a source of the same row type. The configurations are read through
 * their registered asset type, and their references to other assets are looked up in
 * Engine::Resources, where the tests place overrides first. Those overrides are static state, so
 * the tests that use them reset the resources at the start and at the end.
 */
#include "data/tables/TableConfigs.h"
#include "data/tables/DocConfig.h"
#include "data/tables/GoogleTableConfig.h"
#include "data/tables/GoogleTablesUrlConfig.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Metagame::MetagameTablesData {
namespace {

// This row and ItemSetRow have identical fields, so a reload between their tables can be refused
// on the type alone and not because of the contents.
struct OfferRow {
    std::string _id;
    HALVO_FIELDS(OfferRow, HALVO_FIELD(_id, "_id"))
};

struct ItemSetRow {
    std::string _id;
    HALVO_FIELDS(ItemSetRow, HALVO_FIELD(_id, "_id"))
};

std::unique_ptr<GoogleTableConfig<OfferRow>> Offers(std::initializer_list<const char*> ids) {
    auto table = std::make_unique<GoogleTableConfig<OfferRow>>();
    for (const char* id : ids)
        table->data.push_back({id});
    return table;
}

TEST(GoogleTableConfigTest, ReloadTakesOnlyRowsOfTheSameType) {
    auto table = Offers({"a", "b"});
    const auto sameType = Offers({"c"});
    auto otherType = std::make_unique<GoogleTableConfig<ItemSetRow>>();
    otherType->data.push_back({"x"});

    table->Reload(otherType.get());
    // Neither a table of another row type nor a null source may clear or change the rows already
    // held.
    table->Reload(nullptr);
    ASSERT_EQ(table->data.size(), 2u);
    EXPECT_EQ(table->data[1]._id, "b");

    table->Reload(sameType.get());
    ASSERT_EQ(table->data.size(), 1u);
    EXPECT_EQ(table->data[0]._id, "c");
    Halvo::Download::IReloadAsset& reloadable = *table;
    // The table is its own source here, called through the interface. Clearing the rows before
    // copying would leave none.
    reloadable.Reload(table.get());
    EXPECT_EQ(table->data.size(), 1u);
}

TEST(TableConfigsTest, ReadsFromItsAssetFileWithTheDocumentItRefersTo) {
    Engine::Resources::ResetForTests();
    // Registered under the path that "_tablesUrl" names below; BaseUrl takes its address from this
    // document.
    Engine::Resources::AddOverride("Tables/Document", std::make_unique<GoogleTablesUrlConfig>());
    const std::string text = R"({"_itoreAllTables":true,"_tablesUrl":{"asset":"Tables/Document"},
        "TableCfgs":[{"_tableType":38,"_tableUrl":"123","_ignore":true},{"_tableType":9,"_tableUrl":"7"}]})";
    std::string error;
    const auto asset = Engine::AssetTypeOf<TableConfigs>().read(Runtime::Bytes(text.begin(), text.end()), "", error);
    ASSERT_NE(asset, nullptr) << error;
    auto& configs = dynamic_cast<TableConfigs&>(*asset);

    EXPECT_EQ(configs.BaseUrl(), GoogleTablesUrlConfig::DefaultUrl);
    EXPECT_TRUE(configs.BaseUrl().ends_with("/export?format=csv&id=document-id&gid="));
    ASSERT_EQ(configs.TableCfgs.size(), 2u);
    EXPECT_EQ(configs.TableCfgs[0].GetTableType(), TableType::Researchs);
    EXPECT_EQ(configs.TableCfgs[0].GetTableUrl(), "123");
    EXPECT_TRUE(configs.TableCfgs[0].IsIgnore());
    // The second entry has no "_ignore" key, so a missing flag reads as false.
    EXPECT_FALSE(configs.TableCfgs[1].IsIgnore());
    configs.TableCfgs[1].SetIgnore(true);
    EXPECT_TRUE(configs.TableCfgs[1].IsIgnore());

    EXPECT_EQ(TableConfigs().BaseUrl(), "") << "no document, no address";
    Engine::Resources::ResetForTests();
}

TEST(DocConfigTest, ReadsItsSheetsAndTagsAndStartsWithoutTags) {
    EXPECT_TRUE(DocConfig().ReplacementTextTags.empty());
    EXPECT_TRUE(DocConfig().PostProcessReplacementTextTags.empty());

    Engine::Resources::ResetForTests();
    // Ownership passes to the resources; the returned pointer is kept to check that the reference
    // leads to this very object and not to a copy.
    auto* source = Engine::Resources::AddOverride(
        "Dialogs/StorylineValues", std::make_unique<Engine::TextAsset>("StorylineValues", Runtime::Bytes{}));
    const std::string text = R"({"DialogScriptPath":"Dialogs/Scripts","TableUrl":"https://sheets.example.com/d",
        "DialogSheetInfos":[{"SheetName":"Intro","SheetID":"12","Mute":true}],
        "ReplacementTextTags":[{"OldTag":"<b>","NewTag":"<strong>"}],
        "StorylineValues":{"asset":"Dialogs/StorylineValues","type":"TextAsset"}})";
    std::string error;
    const auto asset = Engine::AssetTypeOf<DocConfig>().read(Runtime::Bytes(text.begin(), text.end()), "", error);
    ASSERT_NE(asset, nullptr) << error;
    const auto& config = dynamic_cast<const DocConfig&>(*asset);
    EXPECT_EQ(config.DialogScriptPath, "Dialogs/Scripts");
    ASSERT_EQ(config.DialogSheetInfos.size(), 1u);
    EXPECT_EQ(config.DialogSheetInfos[0].SheetID, "12");
    EXPECT_TRUE(config.DialogSheetInfos[0].Mute);
    ASSERT_EQ(config.ReplacementTextTags.size(), 1u);
    EXPECT_EQ(config.ReplacementTextTags[0].NewTag, "<strong>");
    // This list has no key in the JSON and stays empty, so the tags of the other list do not spill
    // into it.
    EXPECT_TRUE(config.PostProcessReplacementTextTags.empty());
    EXPECT_EQ(config.StorylineValues.Get(), source);
    Engine::Resources::ResetForTests();
}

} // namespace
} // namespace Metagame::MetagameTablesData
