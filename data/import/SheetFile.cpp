#include "data/import/SheetFile.h"

#include "core/csv/CSVStringReader.h"
#include "core/csv/ConvertFieldValue.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Metagame::MetagameTablesData::Import {
namespace {

// The first line of every piece the reader cuts at line feeds outside quotes, in the same quote state it keeps.
std::vector<int> PieceStartLines(std::string_view text) {
    std::vector<int> starts{1};
    bool insideQuotes = false;
    int line = 1;
    for (const char c : text) {
        if (c == '"')
            insideQuotes = !insideQuotes;
        if (c == '\n') {
            ++line;
            if (!insideQuotes)
                starts.push_back(line);
        }
    }
    return starts;
}

std::string HeaderName(std::string_view cell) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (cell.starts_with(ByteOrderMark))
        cell.remove_prefix(ByteOrderMark.size());
    cell = CSV::Detail::Trim(cell);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = CSV::Detail::Trim(cell.substr(1, cell.size() - 2));
    return std::string(cell);
}

} // namespace

SheetFile::SheetFile(std::string name, std::string_view text)
    : _name(std::move(name)) {
    CSV::CSVStringReader reader(text);
    for (const std::string& cell : reader.FieldHeaders)
        _headers.push_back(HeaderName(cell));
    const std::vector<int> lines = PieceStartLines(text);
    for (std::size_t i = 0; i < reader.Records.size(); ++i) {
        // Empty lines give records without cells: they hold no row.
        if (reader.Records[i].empty())
            continue;
        _records.push_back({i + 1 < lines.size() ? lines[i + 1] : 0, std::move(reader.Records[i])});
    }
}

Runtime::Result<std::optional<SheetFile>, ImportCode> SheetFile::Read(const std::filesystem::path& file,
                                                                      std::string name) {
    std::error_code code;
    if (!std::filesystem::exists(file, code) && !code)
        return std::optional<SheetFile>();
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    if (stream)
        text << stream.rdbuf();
    if (!stream || stream.bad() || code)
        return {ImportCode::UnreadableSheet, "sheet " + name + ": " + file.string() + " can't be read"};
    return std::optional<SheetFile>(SheetFile(std::move(name), text.str()));
}

} // namespace Metagame::MetagameTablesData::Import
