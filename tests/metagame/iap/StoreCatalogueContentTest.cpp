/*
 * Holds the shipped billing catalogue against the sample sheets in both directions. Column reads
 * the product IDs out of a CSV sheet in the source tree, and the test looks each of them up in the
 * catalogue loaded from the content directory, checking its type and price. A final comparison of
 * totals catches catalogue products that no sheet sells.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/billing/BillingCatalogue.h"
#include "platform/sdk/billing/Registration.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"

#include "core/csv/CSVStringReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Engine::Sdk::Billing;

// The non-empty cells of one column of a sample sheet.
std::vector<std::string> Column(const std::string& sheet, const std::string& header) {
    // A file that cannot be opened raises nothing here and leaves the text empty.
    std::ifstream file(std::filesystem::path(BuildPaths::SourceDir) / "tables" / "MetagameData" / (sheet + ".csv"));
    std::stringstream text;
    text << file.rdbuf();
    const CSV::CSVStringReader reader(text.str());
    const auto column = std::find(reader.FieldHeaders.begin(), reader.FieldHeaders.end(), header);
    // ASSERT needs a function returning void, so the failure is recorded with EXPECT and the early
    // return below keeps the end iterator from being used as a column.
    EXPECT_NE(column, reader.FieldHeaders.end()) << sheet << " has no column " << header;
    std::vector<std::string> cells;
    if (column == reader.FieldHeaders.end())
        return cells;
    // Records may be shorter than the header: for column 2 a record needs at least 3 cells, and
    // shorter ones are skipped like empty cells.
    const auto index = static_cast<std::size_t>(column - reader.FieldHeaders.begin());
    for (const std::vector<std::string>& record : reader.Records)
        if (index < record.size() && !record[index].empty())
            cells.push_back(record[index]);
    return cells;
}

TEST(StoreCatalogueContentTest, TheShippedCatalogueSellsEveryProductTheSampleSheetsName) {
    Halvo::Testing::TestWorld world;
    RegisterTypes();
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    const auto* catalogue = Engine::Resources::Load<BillingCatalogue>(std::string(BillingCatalogue::resourcePath));
    // Put back before the assertion, so a failed load does not leave the content path set for
    // later tests.
    Engine::Application::SetContentPath({});
    ASSERT_NE(catalogue, nullptr);

    struct Sheet {
        const char* name;
        const char* column;
        BillingProductType type;
    };
    // Each sheet sells one kind of product, so the type is fixed per sheet and not read from it.
    const std::vector<Sheet> sheets = {
        {"Store", "_productID", BillingProductType::Consumable},
        {"Subscriptions", "ProductID", BillingProductType::Subscription},
        {"MiningBuildingItems", "_upgradeIAPProductID", BillingProductType::NonConsumable},
        {"Events", "_premiumAccessIAPProductID", BillingProductType::NonConsumable}};
    std::size_t named = 0;
    for (const Sheet& sheet : sheets) {
        const std::vector<std::string> ids = Column(sheet.name, sheet.column);
        // An empty column would let the loop below pass without checking anything.
        EXPECT_FALSE(ids.empty()) << sheet.name;
        for (const std::string& id : ids) {
            const BillingCatalogueProduct* product = catalogue->Find(id);
            ASSERT_NE(product, nullptr) << sheet.name << " sells " << id << ", which the catalogue lacks";
            EXPECT_EQ(product->_type, sheet.type) << id;
            EXPECT_TRUE(product->amount()) << id;
            EXPECT_FALSE(product->_priceText.empty()) << id;
            ++named;
        }
    }
    // Every ID found so far adds one, so with 9 IDs named and 10 products listed this fails. An ID
    // named twice would count twice, so the sheets must not share products.
    EXPECT_EQ(named, catalogue->_products.size()) << "the catalogue lists only what the sheets sell";
}

} // namespace
