/*
 * Holds the parts of the sheet loader that don't depend on the row type: the shared web loader,
 * the snapshot reader, the check of the text and the logging. The reading coroutine gets its text
 * from the web loader or from ReadSnapshot, cuts it with CSVStringReader and passes both to
 * IsMalformed before it maps a header or a row.
 */
#include "core/csv/GoogleSheetsLoader.h"

#include "core/csv/DefaultWebLoader.h"

#include "platform/runtime/Encoding.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace CSV {
namespace {

// Created at first use, so the order of static initialization doesn't matter. The reference lets
// SetWebLoader replace the very pointer that WebLoader copies out.
std::shared_ptr<IWebLoader>& TheWebLoader() {
    static std::shared_ptr<IWebLoader> loader = std::make_shared<DefaultWebLoader>();
    return loader;
}

} // namespace

std::shared_ptr<IWebLoader> GoogleSheetsLoader::WebLoader() {
    return TheWebLoader();
}

void GoogleSheetsLoader::SetWebLoader(std::shared_ptr<IWebLoader> loader) {
    if (!loader)
        throw std::invalid_argument("GoogleSheetsLoader: pass the web loader to use, not null");
    TheWebLoader() = std::move(loader);
}

Runtime::Result<std::string> GoogleSheetsLoader::ReadSnapshot(const std::string& path) {
    // Binary mode keeps the bytes as stored, without line-end translation on Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {Runtime::Failure::Failed, "cannot open table snapshot '" + path + "'"};
    std::ostringstream text;
    // An empty file inserts nothing, which sets failbit on `text` but not on `file`; the result is
    // then an empty text, not a failure.
    text << file.rdbuf();
    if (file.bad())
        return {Runtime::Failure::Failed, "cannot read table snapshot '" + path + "'"};
    return text.str();
}

bool GoogleSheetsLoader::IsMalformed(const ConfigSnapshotTableInstance& table, std::string_view text,
                                     const CSVStringReader& reader) {
    // Stays empty until a fault is found, which also ends the loop, so the log names the first bad
    // line. An encoding fault hides an unclosed quote.
    std::string why;
    // Line by line: a line feed is never part of a longer sequence.
    std::size_t line = 1;
    // The last piece ends at text.size(), which moves start one past it and ends the loop. An
    // empty text is checked once, as an empty line.
    for (std::size_t start = 0; start <= text.size() && why.empty(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!Runtime::Utf8::IsValid(text.substr(start, end - start)))
            why = "line " + std::to_string(line) + " is no UTF-8 text";
        start = end + 1;
    }
    if (why.empty() && reader.UnclosedQuoteLine != 0)
        why = "line " + std::to_string(reader.UnclosedQuoteLine) +
              " opens a quote that never closes, which would take the rest of the sheet";
    if (why.empty())
        return false;
    Runtime::Log::Error("table:" + table.TableName + ": " + (table.TableUrl ? *table.TableUrl : table.TableCsv) + ": " +
                        why + "; the sheet is not read");
    return true;
}

// ReadRow calls this from its catch block and goes on with the next column, so the row is kept
// with that member as the failed call left it.
void GoogleSheetsLoader::LogCellFailure(const std::string& tableName, const std::string& columnName,
                                        std::exception_ptr error) {
    Runtime::Log::Warning("table:" + tableName);
    Runtime::Log::Warning("property:" + columnName);
    Runtime::Log::Exception(error);
}

} // namespace CSV
