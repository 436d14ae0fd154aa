/*
 * Reads three CSV sheets into config tables and, as a separate step, turns such tables into JSON
 * asset text. Import runs ReadTable for each table in turn with one shared report and gives up at
 * the first failure; the ColumnProperties lists tie column names to row setters for cells held as
 * text. AssetFiles only returns paths and text and leaves writing them to the caller.
 */
#include "metagame/offers/OffersSheetsImport.h"

#include "data/import/ColumnProperty.h"
#include "data/import/SheetFile.h"
#include "data/import/SheetImporter.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <optional>

namespace Metagame::MetagameTablesData::Import {

// The offer rows' cells that the sheet holds in their text forms.
template <> struct ColumnProperties<Offers::OfferModel> {
    using Row = Offers::OfferModel;
    static std::vector<ColumnProperty<Row>> Get() {
        return {
            {"activeFlag", [](Row& row, std::string_view text) { row.SetActiveFlag(Flag(text)); }},
            {"autoOpenFlag", [](Row& row, std::string_view text) { row.SetAutoOpenFlag(Flag(text)); }},
            {"itemsIdsString", [](Row& row, std::string_view text) { row.SetItemsIdsString(text); }},
            {"configString", [](Row& row, std::string_view text) { row.SetConfigString(text); }},
            {"conditionsString", [](Row& row, std::string_view text) { row.SetConditionsString(text); }},
        };
    }
    // A flag cell that is no number stores false.
    static int Flag(std::string_view text) { return Runtime::ParseInt(text).value_or(0); }
};

template <> struct ColumnProperties<Offers::OfferItemsModel> {
    using Row = Offers::OfferItemsModel;
    // The cell text goes to the row's setter whole, without being split here.
    static std::vector<ColumnProperty<Row>> Get() {
        return {{"itemsString", [](Row& row, std::string_view text) { row.SetItemsString(text); }}};
    }
};

} // namespace Metagame::MetagameTablesData::Import

namespace Metagame::Offers {

namespace {

using MetagameTablesData::Import::ImportCode;
using MetagameTablesData::Import::ImportReport;
using MetagameTablesData::Import::SheetFile;

// Table needs an AssetName, which names the sheet file, and a data vector, whose element type
// picks the row type to read. The data is replaced only after ReadRows has succeeded, so a failure
// leaves it as it was.
template <class Table>
Runtime::Status<ImportCode> ReadTable(const std::filesystem::path& folder, Table& table, ImportReport& report) {
    const std::string name(Table::AssetName);
    const std::filesystem::path file = folder / (name + ".csv");
    auto sheet = SheetFile::Read(file, name);
    if (!sheet.Ok())
        return Runtime::Status<ImportCode>::FailureOf(sheet);
    // Read can succeed and still hold no sheet; here that case becomes an error that gives the
    // expected path.
    if (!sheet.value())
        return {ImportCode::UnreadableSheet, "sheet " + name + ": no sheet file (file " + file.string() + ")"};
    using Row = typename decltype(table.data)::value_type;
    auto rows = MetagameTablesData::Import::Detail::ReadRows<Row>(*sheet.value(), report);
    if (!rows.Ok())
        return Runtime::Status<ImportCode>::FailureOf(rows);
    table.data = std::move(rows).value();
    return {};
}

template <class Table> std::pair<std::string, std::string> AssetFile(const Table& table) {
    Runtime::Json fields;
    Runtime::WriteValue(fields, table);
    Runtime::Json document = Runtime::Json::object();
    document["$type"] = std::string(Table::AssetName);
    // The fields are moved in after the type name, so a field with the key "$type" would replace
    // it.
    for (auto& [key, value] : fields.items())
        document[key] = std::move(value);
    return {std::string(OffersSheetsImport::AssetFolder) + "/" + std::string(Table::AssetName) + ".asset.json",
            Runtime::DumpJson(document)};
}

} // namespace

Runtime::Result<OffersSheetsImport::Imported, ImportCode>
OffersSheetsImport::Import(const std::filesystem::path& sheetsFolder) {
    // Holds the invariant culture until the function returns, so that the machine's locale can't
    // change how culture-dependent values in any of the three sheets are read.
    const Runtime::Culture::Scope invariant(Runtime::Culture::Invariant());
    Imported imported{std::make_unique<OffersConfig>(),
                      std::make_unique<OffersItemsConfig>(),
                      std::make_unique<BillingProductsConfig>(),
                      {}};
    Runtime::Status<ImportCode> status = ReadTable(sheetsFolder, *imported.offers, imported.report);
    // Skipping the later tables keeps the first failure's code and message in status.
    if (status.Ok())
        status = ReadTable(sheetsFolder, *imported.items, imported.report);
    if (status.Ok())
        status = ReadTable(sheetsFolder, *imported.products, imported.report);
    if (!status.Ok()) {
        Runtime::Log::Error("offer sheets import failed: " + status.message());
        return Runtime::Result<Imported, ImportCode>::FailureOf(status);
    }
    return imported;
}

// All three table pointers must be set, as they are after a successful Import.
std::vector<std::pair<std::string, std::string>> OffersSheetsImport::AssetFiles(const Imported& imported) {
    return {AssetFile(*imported.offers), AssetFile(*imported.items), AssetFile(*imported.products)};
}

} // namespace Metagame::Offers
