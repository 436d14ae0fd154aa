#pragma once

#include <optional>
#include <string>

namespace CSV {

// Where one sheet is read from: the web address of its CSV export when set, else a local snapshot file.
struct ConfigSnapshotTableInstance {
    // Names the table in log lines.
    std::string TableName;
    std::string TableCsv;
    std::optional<std::string> TableUrl;
};

} // namespace CSV
