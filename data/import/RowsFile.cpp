/*
 * Reads a rows file whole, parses it and keeps the array's elements as JSON until Rows turns them
 * into typed rows. An absent file is a success without a value, while one that fails to read or
 * parse gives an error that names it.
 */
#include "data/import/RowsFile.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace Metagame::MetagameTablesData::Import {

RowsFile::RowsFile(std::filesystem::path file, std::vector<Runtime::Json> elements)
    : _file(std::move(file))
    , _elements(std::move(elements)) {}

Runtime::Result<std::optional<RowsFile>, ImportCode> RowsFile::Read(const std::filesystem::path& file) {
    std::error_code code;
    // An error of the check itself doesn't count as absence: it leaves the code set, which the
    // test below turns into UnreadableSheet.
    if (!std::filesystem::exists(file, code) && !code)
        return std::optional<RowsFile>();
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    if (stream)
        text << stream.rdbuf();
    // An empty file passes this test, since inserting nothing marks text as failed and not stream;
    // its empty text goes on to the parser.
    if (!stream || stream.bad() || code)
        return {ImportCode::UnreadableSheet, "rows file " + file.string() + " can't be read"};
    Runtime::Json document;
    if (const auto parsed = Runtime::ParseJson(text.str(), document); !parsed.Ok())
        return {ImportCode::BadRowsFile, "rows file " + file.string() + ": " + parsed.message()};
    if (!document.is_array())
        return {ImportCode::BadRowsFile, "rows file " + file.string() + ": expected an array of rows"};
    std::vector<Runtime::Json> elements(std::make_move_iterator(document.begin()),
                                        std::make_move_iterator(document.end()));
    return std::optional<RowsFile>(RowsFile(file, std::move(elements)));
}

std::string RowsFile::BadElement(std::size_t index, std::string_view why) const {
    return "rows file " + _file.string() + " element " + std::to_string(index) + ": " + std::string(why);
}

} // namespace Metagame::MetagameTablesData::Import
