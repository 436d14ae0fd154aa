/*
 * Turns the bytes of a CSV file into header names and records, leaving the cells as text for the
 * importer to convert. Read deals with the file and hands its text to Parse, which refuses
 * unclosed quotes and invalid UTF-8 before a sheet is given out.
 */
#include "data/import/SheetFile.h"

#include "core/csv/CSVStringReader.h"
#include "core/csv/ConvertFieldValue.h"
#include "platform/runtime/Encoding.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace Metagame::MetagameTablesData::Import {
namespace {

// The order of the steps matters: a byte-order mark stands before everything else and would hide
// an opening quote, and blanks outside the quotes have to go before the quotes can be seen at both
// ends. A mark followed by "LevelID " in quotes gives LevelID.
std::string HeaderName(std::string_view cell) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (cell.starts_with(ByteOrderMark))
        cell.remove_prefix(ByteOrderMark.size());
    cell = CSV::Detail::Trim(cell);
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = CSV::Detail::Trim(cell.substr(1, cell.size() - 2));
    return std::string(cell);
}

} // namespace

SheetFile::SheetFile(std::string name, std::filesystem::path file)
    : _name(std::move(name))
    , _file(std::move(file)) {}

std::string SheetFile::Message(std::string_view what, int line, std::string_view column) const {
    std::string message = "sheet " + _name;
    if (line > 0)
        message += " row " + std::to_string(line);
    if (!column.empty())
        message += " column " + std::string(column);
    return message + ": " + std::string(what) + " (file " + _file.string() + ")";
}

Runtime::Result<SheetFile, ImportCode> SheetFile::Parse(std::string name, std::filesystem::path file,
                                                        std::string_view text) {
    SheetFile sheet(std::move(name), std::move(file));
    CSV::CSVStringReader reader(text);
    // Tested first, because cells read after a quote that stays open can't be told apart and later
    // messages would point to the wrong place.
    if (reader.UnclosedQuoteLine != 0)
        return {ImportCode::MalformedSheet,
                sheet.Message("a quote opens a cell that never closes, which would take the rest of the sheet",
                              static_cast<int>(reader.UnclosedQuoteLine))};
    for (std::size_t i = 0; i < reader.FieldHeaders.size(); ++i) {
        if (!Runtime::Utf8::IsValid(reader.FieldHeaders[i]))
            return {ImportCode::MalformedSheet,
                    sheet.Message("the header cell is no UTF-8 text", 1, "#" + std::to_string(i + 1))};
        // Empty names are kept too, so that a header's position stays that of its cells; the
        // importer skips such columns.
        sheet._headers.push_back(HeaderName(reader.FieldHeaders[i]));
    }
    for (std::size_t i = 0; i < reader.Records.size(); ++i) {
        // Empty lines give records without cells: they hold no row.
        if (reader.Records[i].empty())
            continue;
        // Takes the cells out of the reader, so this record of the reader must not be used again
        // below.
        Record record{static_cast<int>(reader.RecordLines[i]), std::move(reader.Records[i])};
        for (std::size_t cell = 0; cell < record.cells.size(); ++cell) {
            if (Runtime::Utf8::IsValid(record.cells[cell]))
                continue;
            // The message falls back to the 1-based position when the header is empty or too
            // short: the cell at index 4 is then named "#5".
            const std::string column = cell < sheet._headers.size() && !sheet._headers[cell].empty()
                                           ? sheet._headers[cell]
                                           : "#" + std::to_string(cell + 1);
            return {ImportCode::MalformedSheet, sheet.Message("the cell is no UTF-8 text", record.line, column)};
        }
        sheet._records.push_back(std::move(record));
    }
    return sheet;
}

Runtime::Result<std::optional<SheetFile>, ImportCode> SheetFile::Read(const std::filesystem::path& file,
                                                                      std::string name) {
    std::error_code code;
    // Only a check that ran without error may report the sheet as missing; otherwise a folder that
    // can't be searched would pass for an empty table.
    if (!std::filesystem::exists(file, code) && !code)
        return std::optional<SheetFile>();
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    if (stream)
        text << stream.rdbuf();
    if (!stream || stream.bad() || code)
        return {ImportCode::UnreadableSheet, "sheet " + name + ": " + file.string() + " can't be read"};
    // The temporary text lives until Parse returns, which is long enough because the sheet keeps
    // its cells as strings of its own.
    auto sheet = Parse(std::move(name), file, text.str());
    if (!sheet.Ok())
        return Runtime::Result<std::optional<SheetFile>, ImportCode>::FailureOf(sheet);
    return std::optional<SheetFile>(std::move(sheet).value());
}

} // namespace Metagame::MetagameTablesData::Import
