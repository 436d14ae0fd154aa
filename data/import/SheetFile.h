#pragma once

#include "data/import/ImportCode.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <optional>
#include <string>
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

    // Nothing when the file does not exist; UnreadableSheet when it can't be read.
    static Runtime::Result<std::optional<SheetFile>, ImportCode> Read(const std::filesystem::path& file,
                                                                      std::string name);
    // From text, for sheets that are not files.
    SheetFile(std::string name, std::string_view text);

    const std::string& name() const { return _name; }
    const std::vector<std::string>& headers() const { return _headers; }
    const std::vector<Record>& records() const { return _records; }

private:
    std::string _name;
    std::vector<std::string> _headers;
    std::vector<Record> _records;
};

} // namespace Metagame::MetagameTablesData::Import
