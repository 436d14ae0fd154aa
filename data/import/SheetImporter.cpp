/*
 * Holds the parts of the sheet import that don't depend on a row type: messages, the folder check,
 * the reading of a sheet and the parsed target paths. The constructor parses the paths once, and
 * the templates in the header search them for each field of the asset. Bad input travels back as a
 * status, whereas a path that doesn't fit the asset throws.
 */
#include "data/import/SheetImporter.h"

#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <system_error>

namespace Metagame::MetagameTablesData::Import {

namespace Detail {
namespace {} // namespace

Runtime::Status<ImportCode> DuplicateColumn(const SheetFile& sheet, std::string_view column) {
    return {ImportCode::BadHeader, sheet.Message("the header names the column " + std::string(column) + " twice")};
}

Runtime::Status<ImportCode> NoCellForm(const SheetFile& sheet, std::string_view column) {
    return {ImportCode::BadHeader,
            sheet.Message("the column " + std::string(column) + " fills a field that no cell can hold")};
}

Runtime::Status<ImportCode> BadCell(const SheetFile& sheet, int line, std::string_view column, std::string_view cell,
                                    std::string_view why) {
    return {ImportCode::BadCell, sheet.Message("'" + std::string(cell) + "': " + std::string(why), line, column)};
}

// The position counts from 0 and the message from 1: under three headers, a filled fourth cell
// comes in as 3 and is reported as cell 4.
Runtime::Status<ImportCode> ExtraCell(const SheetFile& sheet, int line, std::size_t position) {
    return {ImportCode::BadRow,
            sheet.Message("cell " + std::to_string(position + 1) + " has no column (the header names " +
                              std::to_string(sheet.headers().size()) + ")",
                          line)};
}

// The total is 64-bit so that the message can show the value that left the range: 2147483647 still
// passes, 2147483648 is refused.
Runtime::Status<ImportCode> TotalTooLarge(const SheetFile& sheet, int line, std::string_view column,
                                          std::int64_t total) {
    return {ImportCode::TotalTooLarge,
            sheet.Message("the running total of the column reaches " + std::to_string(total) +
                              ", beyond the 32-bit range the tables count in",
                          line, column)};
}

// The import goes on after this: MapHeaders leaves the position's binding null, and ReadRows skips
// its cells.
void UnknownColumn(const SheetFile& sheet, std::string_view column, ImportReport& report) {
    report.unknownColumns.push_back(sheet.name() + ": " + std::string(column));
    Runtime::Log::Warning("sheet " + sheet.name() + ": unknown column " + std::string(column) +
                          "; its cells are skipped");
}

// Lets ReadRows accept trailing separators: blank cells beyond the header are ignored, and only
// text there fails the row.
bool IsBlank(std::string_view cell) {
    return CSV::Detail::Trim(cell).empty();
}

// Descend has no return after its calls to this, so it must never come back.
void PathMismatch(const TablePath& path, std::string_view reason) {
    throw std::logic_error("table path '" + std::string(path.text) +
                           "' does not fit the asset: " + std::string(reason) + "; correct the sheet table");
}

} // namespace Detail

SheetImporter::SheetImporter(std::filesystem::path folder, std::span<const TableSheet> sheets)
    : _folder(std::move(folder)) {
    // Keeps the order of the sheet table, in which FillFromSheets fills a field; of two sheets
    // with the same path, the later one's rows replace the earlier one's.
    _paths.reserve(sheets.size());
    for (const TableSheet& sheet : sheets)
        _paths.emplace_back(sheet.tableType, TablePath::Parse(sheet.target));
}

Runtime::Status<ImportCode> SheetImporter::CheckFolder() const {
    std::error_code code;
    // With an error code the check gives false instead of throwing, so a folder that can't be
    // examined also ends as NoSheetsFolder.
    if (std::filesystem::is_directory(_folder, code))
        return {};
    Runtime::Status<ImportCode> failure{ImportCode::NoSheetsFolder, _folder.string() + ": no such sheets folder"};
    // Logged here because Fill returns at once on this failure, before its own call of Log.
    Log(failure);
    return failure;
}

std::string SheetImporter::SheetFileStem(TableType tableType) {
    return Runtime::EnumName(tableType);
}

Runtime::Result<std::optional<SheetFile>, ImportCode> SheetImporter::ReadSheet(TableType tableType,
                                                                               ImportReport& report) const {
    // Names come from the sheet kinds, so a sheet is always a file right inside the folder.
    const std::string name = Runtime::EnumName(tableType);
    const std::filesystem::path file = _folder / (SheetFileStem(tableType) + ".csv");
    auto sheet = SheetFile::Read(file, name);
    // Success without a value means that the file doesn't exist. It is returned as such, so that
    // FillTable still follows the path and assigns an empty table.
    if (sheet.Ok() && !sheet.value()) {
        report.missingSheets.push_back(tableType);
        Runtime::Log::Warning("sheet " + name + ": no file " + file.string() + "; its table is left empty");
    }
    return sheet;
}

bool SheetImporter::NamedBySheet(std::string_view field) const {
    // Compares only the first part of the path, so a field with a sheet anywhere below it is not
    // read from a rows file, even when that sheet is missing.
    return std::any_of(_paths.begin(), _paths.end(),
                       [&](const std::pair<TableType, TablePath>& path) { return path.second.field == field; });
}

void SheetImporter::Log(const Runtime::Status<ImportCode>& failure) {
    Runtime::Log::Error("sheets import failed: " + failure.message());
}

} // namespace Metagame::MetagameTablesData::Import
