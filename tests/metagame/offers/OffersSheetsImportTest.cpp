/*
 * Checks the import of the offers sheets into tables, from the sample sheets in the source tree
 * and from small sheets written for a test. The samples are imported and inspected, written back
 * as sheet text and imported again, and turned into asset text that the engine's readers load;
 * both results are compared with the first import. Broken or absent sheets must fail with a
 * message that names the place. Tests check that an import succeeded before they touch its value,
 * since the tables are reached through it.
 */
#include "metagame/offers/OffersSheetsImport.h"
#include "metagame/offers/Registration.h"

#include "tests/common/BuildPaths.h"
#include "tests/metagame/offers/OfferSheets.h"

#include "platform/engine/Resources.h"
#include "platform/runtime/Bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Metagame::MetagameTablesData::Import::ImportCode;
using Metagame::Offers::CreatorType;
using Metagame::Offers::OfferItem;
using Metagame::Offers::OfferItemsModel;
using Metagame::Offers::OfferModel;
using Metagame::Offers::OffersSheetsImport;

std::filesystem::path SampleSheets() {
    return std::filesystem::path(BuildPaths::SourceDir) / "tables/Offers";
}

// A sheet cell as the sheets write one: quoted when it spans lines or is empty.
std::string Cell(const std::string& text) {
    // Commas need the quotes too, or the cell would split in two. An empty text comes out as a
    // pair of quotes.
    return text.empty() || text.find('\n') != std::string::npos || text.find(',') != std::string::npos
               ? "\"" + text + "\""
               : text;
}

TEST(OffersSheetsImportTest, TheSampleSheetsImport) {
    auto imported = OffersSheetsImport::Import(SampleSheets());
    ASSERT_TRUE(imported.Ok()) << imported.message();
    const auto& offers = imported.value().offers->data;
    EXPECT_TRUE(imported.value().report.unknownColumns.empty());

    // Filled from active offers only. The weights are a set per category, so offers of equal
    // weight in a category count once.
    std::map<std::string, std::set<int>> weights;
    std::map<std::string, int> prefabs;
    bool timedMission = false, freePlayer = false, autoOpen = false, forced = false, helper = false;
    for (const OfferModel& offer : offers) {
        SCOPED_TRACE(offer.id());
        if (!offer.active())
            continue;
        weights[offer.category()].insert(offer.weight());
        ++prefabs[offer.prefabName()];
        // Each flag turns true once a single active offer fits and then stays true. Both halves of
        // a pair must hold on the same offer, such as a FinishedMission condition on an offer
        // lasting 24 hours.
        for (const auto& condition : offer.conditions()) {
            timedMission |= condition.conditionName == "FinishedMission" && offer.durationHours() == 24;
            freePlayer |= condition.conditionName == "PayingPlayer" && condition.conditionValue == "0";
            helper |= condition.conditionName == "CheckTournamentPlayerHelper" &&
                      offer.creatorType() == CreatorType::PlayerHelper;
        }
        autoOpen |= offer.autoOpen();
        forced |= offer.ForceShowRightSide();
        // The chests-for-adverts and cross-promotion pages name their chests in their settings; the rating page
        // grants nothing.
        if (offer.prefabName() != "ChestsByAdsOfferPage" && offer.prefabName() != "GlimwickPromoPage" &&
            offer.prefabName() != "RateUsOfferPage") {
            EXPECT_FALSE(imported.value().items->GetAllItems(offer).empty()) << "every granting offer names items rows";
        }
    }
    // The size is read before the lookup below, because operator[] adds an empty entry for a
    // missing key, which would count as a category.
    EXPECT_GE(weights.size(), 3u);
    // An exact match: a third weight among the active Gems offers would fail here just as a
    // missing one would.
    EXPECT_EQ(weights["Gems"], (std::set<int>{30, 40}));
    EXPECT_GE(prefabs["GemsOfferPage"], 2);
    EXPECT_TRUE(timedMission && freePlayer && autoOpen && forced && helper);

    std::set<int> discounts;
    for (const OfferItemsModel& row : imported.value().items->data) {
        SCOPED_TRACE(row.id());
        discounts.insert(row.discount());
        // The fast-start gift is granted for an advert and sold for nothing.
        if (!row.billingProductId().empty()) {
            EXPECT_NE(imported.value().products->GetProduct(row), nullptr) << "every sold row names a known product";
        }
        EXPECT_FALSE(row.items().empty());
    }
    EXPECT_TRUE(discounts.contains(0) && discounts.contains(20));
}

TEST(OffersSheetsImportTest, TheTextFormsOfTheSampleRowsWriteWhatTheyRead) {
    auto imported = OffersSheetsImport::Import(SampleSheets());
    ASSERT_TRUE(imported.Ok()) << imported.message();
    // The rows are joined by hand in the column order of the header, so a column added or moved
    // there has to be added or moved here too. Flags and the creator type go out as numbers, while
    // the items config tests write the type as the name Default, so the import has to read both
    // forms.
    std::string offers = OffersTest::OffersHeader;
    for (const OfferModel& o : imported.value().offers->data)
        offers += std::to_string(o.activeFlag()) + "," + std::to_string(o.autoOpenFlag()) + "," + o.id() + "," +
                  o.category() + "," + o.title() + "," + Cell(o.icon()) + "," + o.prefabName() + "," +
                  std::to_string(o.durationHours()) + "," + std::to_string(o.weight()) + "," +
                  std::to_string(static_cast<int>(o.creatorType())) + "," +
                  (o.ForceShowRightSide() ? "true" : "false") + "," + Cell(o.itemsIdsString()) + "," +
                  Cell(o.configString()) + "," + Cell(o.conditionsString()) + "\n";
    std::string items = OffersTest::ItemsHeader;
    for (const OfferItemsModel& row : imported.value().items->data)
        items += row.id() + "," + row.billingProductId() + "," + std::to_string(row.discount()) + "," +
                 Cell(row.itemsString()) + "\n";

    OffersTest::OfferSheets sheets;
    auto again = sheets.Import(offers, items);
    ASSERT_NE(again.offers, nullptr);
    const auto& before = imported.value().offers->data;
    // The sizes must agree before rows are paired by position, or the index could run past the
    // shorter table.
    ASSERT_EQ(again.offers->data.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const OfferModel& a = before[i];
        const OfferModel& b = again.offers->data[i];
        SCOPED_TRACE(a.id());
        EXPECT_EQ(b.id(), a.id());
        EXPECT_EQ(b.active(), a.active());
        EXPECT_EQ(b.autoOpen(), a.autoOpen());
        EXPECT_EQ(b.creatorType(), a.creatorType());
        EXPECT_EQ(b.itemsIds(), a.itemsIds());
        EXPECT_EQ(b.config(), a.config());
        EXPECT_EQ(b.conditions(), a.conditions());
    }
    ASSERT_EQ(again.items->data.size(), imported.value().items->data.size());
    for (std::size_t i = 0; i < again.items->data.size(); ++i)
        EXPECT_EQ(again.items->data[i].items(), imported.value().items->data[i].items());
}

TEST(OffersSheetsImportTest, ASheetThatDoesNotImportFailsNamingSheetRowAndColumn) {
    // The row in a message counts the header as row 1: heavy stands in the second data row, which
    // is row 3. The last case asks only for the column's name.
    const struct {
        const char* offers;
        const char* message;
    } cases[] = {
        {"_id,_weight\nA,1\nB,heavy\n", "sheet OffersConfig row 3 column _weight"},
        {"_id,_creatorType\nA,Robot\n", "sheet OffersConfig row 2 column _creatorType"},
        {"_id,_itemsIds\nA,Items_A\n", "_itemsIds"},
    };
    for (const auto& c : cases) {
        // Fresh sheets for each case, so that none reads what an earlier one wrote.
        OffersTest::OfferSheets sheets;
        const auto imported = sheets.TryImport(c.offers);
        EXPECT_FALSE(imported.Ok()) << c.offers;
        EXPECT_NE(imported.message().find(c.message), std::string::npos) << imported.message();
    }
}

TEST(OffersSheetsImportTest, AMissingSheetFailsTheImport) {
    OffersTest::OfferSheets sheets;
    // The complete set imports first, even with no offer rows, which ties the failure below to the
    // one deleted sheet. This call also puts the files in the folder that the second import reads.
    ASSERT_TRUE(sheets.TryImport(OffersTest::OffersHeader).Ok());
    std::filesystem::remove(sheets.root.path() / "BillingProductsConfig.csv");
    const auto imported = OffersSheetsImport::Import(sheets.root.path());
    EXPECT_EQ(imported.code(), ImportCode::UnreadableSheet);
    EXPECT_NE(imported.message().find("BillingProductsConfig"), std::string::npos);
}

TEST(OffersSheetsImportTest, TheAssetFilesReadBackAsTheirTables) {
    // Registration comes before the engine is asked for the asset types further down.
    Metagame::Offers::RegisterTypes();
    auto imported = OffersSheetsImport::Import(SampleSheets());
    ASSERT_TRUE(imported.Ok()) << imported.message();
    const auto files = OffersSheetsImport::AssetFiles(imported.value());
    // A fatal check, as the entries are then read by position: offers, items, products.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].first, "Offers/OffersConfig.asset.json");
    EXPECT_EQ(files[1].first, "Offers/OffersItemsConfig.asset.json");
    EXPECT_EQ(files[2].first, std::string(Metagame::Offers::BillingProductsConfig::resourcePath) + ".asset.json")
        << "where the map root looks for it";

    std::string error;
    const std::string& text = files[1].second;
    const auto asset = Engine::AssetTypeOf<Metagame::Offers::OffersItemsConfig>().read(
        Runtime::Bytes(text.begin(), text.end()), files[1].first, error);
    ASSERT_NE(asset, nullptr) << error;
    // The cast to a reference throws if the reader made an asset of another type.
    const auto& items = dynamic_cast<const Metagame::Offers::OffersItemsConfig&>(*asset);
    ASSERT_EQ(items.data.size(), imported.value().items->data.size());
    EXPECT_EQ(items.data[0].items(), imported.value().items->data[0].items());

    const std::string& offersText = files[0].second;
    const auto offers = Engine::AssetTypeOf<Metagame::Offers::OffersConfig>().read(
        Runtime::Bytes(offersText.begin(), offersText.end()), files[0].first, error);
    ASSERT_NE(offers, nullptr) << error;
    const auto& rows = dynamic_cast<const Metagame::Offers::OffersConfig&>(*offers).data;
    // As with the items, the count covers the whole table while the contents are compared for the
    // first row only.
    ASSERT_EQ(rows.size(), imported.value().offers->data.size());
    EXPECT_EQ(rows[0].conditions(), imported.value().offers->data[0].conditions());
    EXPECT_EQ(rows[0].config(), imported.value().offers->data[0].config());
}

} // namespace
