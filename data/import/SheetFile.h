#pragma once

#include "data/import/ImportCode.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData::Import {

// One sheet file read with the core CSV reader: header cells (trimmed of blanks, quotes and a byte-order mark) and
// the records that hold cells, each with the line of the file it starts on.
class SheetFile {
public:
    struct Record {
        // 1-based line of the file; a quoted cell may span lines, so records and lines need not match.
        int line = 0;
        std::vector<std::string> cells;
    };

    // A sheet of no file, without headers or records.
    SheetFile() = default;

    // Nothing when the file does not exist; UnreadableSheet when it can't be read; otherwise as Parse.
    static Runtime::Result<std::optional<SheetFile>, ImportCode> Read(const std::filesystem::path& file,
                                                                      std::string name);
    // The sheet of a text that came from `file`. MalformedSheet, naming the row (and the column of a cell), when a
    // quote never closes (its cell would take the rest of the sheet) or a header or cell is no UTF-8 (its text
    // would change when the tables are written).
    static Runtime::Result<SheetFile, ImportCode> Parse(std::string name, std::filesystem::path file,
                                                        std::string_view text);

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }
    const std::vector<std::string>& headers() const { return _headers; }
    const std::vector<Record>& records() const { return _records; }

    // A message about the sheet: "sheet <name>", " row <line>" for a line above 0, " column <column>" for a column,
    // ": <what>", then " (file <file>)".
    std::string Message(std::string_view what, int line = 0, std::string_view column = {}) const;

private:
    SheetFile(std::string name, std::filesystem::path file);

    std::string _name;
    std::filesystem::path _file;
    std::vector<std::string> _headers;
    std::vector<Record> _records;
};

} // namespace Metagame::MetagameTablesData::Import
