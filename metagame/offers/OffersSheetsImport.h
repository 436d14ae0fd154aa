#pragma once

#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/OffersConfig.h"
#include "metagame/offers/OffersItemsConfig.h"

#include "data/import/ImportCode.h"
#include "data/import/ImportReport.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::Offers {

// The offer, offer items and product tables built from their sheets, "<folder>/<AssetName>.csv", through the rows'
// text forms (flag, list and key:value columns), and written as data asset files. Every sheet must exist; a sheet
// that does not import fails the whole import, naming sheet, row and column.
class OffersSheetsImport {
public:
    // The folder the table assets take in the content, as "<AssetFolder>/<AssetName>".
    static constexpr std::string_view AssetFolder = "Offers";

    struct Imported {
        std::unique_ptr<OffersConfig> offers;
        std::unique_ptr<OffersItemsConfig> items;
        std::unique_ptr<BillingProductsConfig> products;
        MetagameTablesData::Import::ImportReport report;
    };

    static Runtime::Result<Imported, MetagameTablesData::Import::ImportCode>
    Import(const std::filesystem::path& sheetsFolder);

    // The three asset files as {path in the content, text}: their fields as stored, under a leading "$type".
    static std::vector<std::pair<std::string, std::string>> AssetFiles(const Imported& imported);
};

} // namespace Metagame::Offers
